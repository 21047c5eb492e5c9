// SPDX-License-Identifier: GPL-3.0-or-later
// The entry routine: start the application, create the main window, run the message loop.

#include <exception>

#include "app/qt/application.h"
#include "app/qt/main_window.h"

int main(int argc, char** argv) {
  try {
    Application->Initialize(argc, argv);
    Application->CreateForm(Form1);
    Application->Run();
  } catch (const std::exception& error) {
    Application->ShowException(error);
  }
  Application->Terminate();
  return 0;
}
