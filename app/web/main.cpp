// SPDX-License-Identifier: GPL-3.0-or-later
// The entry routine: start the application on the web page, create the main window, hand the
// page to the browser's loop. The application and its window stay after main returns, as long
// as the page is open; they are never terminated.

#include <exception>

#include "app/application.h"
#include "app/main_window.h"
#include "app/web/web_port.h"

int main() {
  try {
    Application->Initialize(StartWebPort());
    Application->CreateForm(Form1);
    Application->Run();
  } catch (const std::exception& error) {
    Application->ShowException(error);
  }
  return 0;
}
