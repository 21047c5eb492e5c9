// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the main window's layout table for scripts that click and type into the window: one
// line a component, "NAME LEFT TOP WIDTH HEIGHT", in pixels of the client area at 96 pixels
// per inch, after a first line "Form CLIENT-WIDTH CLIENT-HEIGHT". A window test takes its click
// positions from here, so that they follow the layout instead of copying its numbers.

#include <cstdio>

#include "app/window_layout.h"

int main() {
  const TWindowLayout& window = MainWindowLayout();
  std::printf("Form %d %d\n", window.clientWidth, window.clientHeight);
  for (const TComponent& c : MainWindowLayout().components) {
    std::printf("%s %d %d %d %d\n", c.name, c.left, c.top, c.width, c.height);
  }
  return 0;
}
