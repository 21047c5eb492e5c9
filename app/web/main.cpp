// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a web page: the main window over the page's port. Both live as long as the
// page: the browser runs the loop after main returns.

#include "app/web/temporary_main_window.h"
#include "app/web/web_port.h"

int main() {
  static TWebPort port;
  static TTemporaryMainWindow window(port);
  return port.Run();
}
