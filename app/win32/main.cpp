// SPDX-License-Identifier: GPL-3.0-or-later
// The entry routine: start the application on Win32, create the main window, run the message
// loop. The loop's exit code is the program's.

#include "app/win32/windows_api.h"

#include <exception>

#include "app/application.h"
#include "app/main_window.h"
#include "app/win32/win32_port.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  int exitCode = 0;
  try {
    Application->Initialize(StartWin32Port(instance));
    Application->CreateForm(Form1);
    exitCode = Application->Run();
  } catch (const std::exception& error) {
    Application->ShowException(error);
  }
  Application->Terminate();
  return exitCode;
}
