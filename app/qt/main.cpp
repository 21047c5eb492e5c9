// SPDX-License-Identifier: GPL-3.0-or-later
// The entry routine: start the application on Qt, create the main window, run the message loop.

#include <exception>

#include "app/application.h"
#include "app/main_window.h"
#include "app/qt/qt_port.h"

int main(int argc, char** argv) {
  try {
    Application->Initialize(StartQtPort(argc, argv));
    Application->CreateForm(Form1);
    Application->Run();
  } catch (const std::exception& error) {
    Application->ShowException(error);
  }
  Application->Terminate();
  return 0;
}
