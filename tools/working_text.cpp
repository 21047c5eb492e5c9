// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the working's plain text for eighteen field texts read with a decimal separator: what
// the window's view of the working holds after the draw button, which a window test compares
// with what it reads back from a window.
// Usage: working_text SEPARATOR TEXT... (the eighteen field texts, row by row)

#include <cstdio>

#include "app/window_layout.h"
#include "working/plain_text.h"
#include "working/working.h"

int main(int argc, char** argv) {
  if (argc != 2 + kCoordinateFieldCount) {
    std::fprintf(stderr, "usage: %s SEPARATOR TEXT... (%d texts)\n", argv[0],
                 kCoordinateFieldCount);
    return 2;
  }
  CoordinateTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = argv[2 + i];
  // The fields' names as the window gives them, in the layout's order, which is row by row.
  CoordinateFieldNames names;
  std::size_t field = 0;
  for (const TComponent& c : MainWindowLayout().components) {
    if (c.kind == TComponentKind::Edit) names.at(field++) = c.accessibleName;
  }
  std::fputs(PlainText(WorkOut(texts, argv[1], names)).c_str(), stdout);
  return 0;
}
