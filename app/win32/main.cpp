// SPDX-License-Identifier: GPL-3.0-or-later
// The entry routine: start the application, create the main window, run the message loop.

#include <windows.h>

#include <exception>

#include "app/win32/application.h"
#include "app/win32/main_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  try {
    Application->Initialize(instance);
    Application->CreateForm(Form1);
    Application->Run();
  } catch (const std::exception& error) {
    Application->ShowException(error);
  }
  Application->Terminate();
  return 0;
}
