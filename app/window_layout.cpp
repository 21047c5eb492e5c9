// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_layout.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "render/cycle_window.h"

namespace {

using enum TComponentKind;

// A coordinate field: 25 × 21, the window's font, no text.
constexpr TComponent Field(const char* name, int left, int top, int tabOrder,
                           const char* accessibleName) {
  // A coordinate field has fontHeight 0, so it takes the window's font (11 in kMainWindow), and
  // its tab order and accessible name are its own, since an empty caption could not name it.
  return {Edit, name, left, top, 25, 21, "", clWindowText, 0, tabOrder, accessibleName};
}

// A step button: 17 × 17, the window's font.
constexpr TComponent Step(const char* name, int left, int top, const char* caption, int tabOrder,
                          const char* accessibleName) {
  // A step button's caption is only "+" or "-", so the accessible name says which value the button
  // steps.
  return {Button, name, left, top, 17, 17, caption, clWindowText, 0, tabOrder, accessibleName};
}

constexpr TComponent Caption(const char* name, int left, int top, int width, int height,
                             const char* caption, TColor colour, int fontHeight) {
  // A caption never takes the focus (kNoTabStop), and its empty accessible name leaves the caption
  // to say it.
  return {Label, name, left, top, width, height, caption, colour, fontHeight, kNoTabStop, ""};
}

// The row order here is the order in which ports make their controls and keep them, and RowOf
// counts rows in it. The keyboard order is the tabOrder column instead, which runs 0 to 34 across
// the parts.
constexpr TComponent kComponents[] = {
    // The picture takes the focus first, where it leads the window: its keys turn the view.
    {Image, "Image1", 0, 0, kDrawingAreaWidth, kDrawingAreaHeight, "", clWindowText, 0, 0,
     "Slika ravnin in njune presečne premice"},
    {Button, "Button1", 616, 224, 145, 33, "Izriši presek ravnin", clNavy, 13, 1, ""},

    // The view part.
    Caption("Label4", 600, 264, 80, 16, "Povečevanje", clGreen, 13),
    Caption("Alfa", 640, 432, 23, 16, "Alfa", clPurple, 13),
    Caption("Label1", 640, 456, 28, 16, "Beta", clPurple, 13),
    Caption("Label3", 624, 480, 54, 16, "Razdalja", clPurple, 13),
    Step("Button2", 600, 432, "+", 2, "Alfa +"),
    Step("Button3", 688, 432, "-", 3, "Alfa -"),
    Step("Button4", 600, 456, "+", 4, "Beta +"),
    Step("Button5", 688, 456, "-", 5, "Beta -"),
    Step("Button6", 704, 264, "+", 6, "Povečevanje"),
    Step("Button7", 704, 288, "-", 7, "Pomanševanje"),
    Step("Button8", 664, 344, "+", 8, "X smer +"),
    Step("Button9", 696, 344, "-", 9, "X smer -"),
    Step("Button10", 664, 368, "+", 10, "Y smer +"),
    Step("Button11", 696, 368, "-", 11, "Y smer -"),
    Caption("Label5", 600, 320, 182, 16, "Premik koordinatnega sistema", clTeal, 13),
    Step("Button12", 600, 480, "+", 12, "Razdalja +"),
    Step("Button13", 688, 480, "-", 13, "Razdalja -"),

    // The input part: two blocks of three points by X, Y, Z, read row by row.
    Caption("Label6", 600, 0, 181, 16, "Ravnini podani z tremi točkami", clGreen, 13),
    Field("Edit7", 672, 48, 14, "Ravnina 1, T1, X"),
    Field("Edit9", 704, 48, 15, "Ravnina 1, T1, Y"),
    Field("Edit10", 736, 48, 16, "Ravnina 1, T1, Z"),
    Field("Edit11", 672, 72, 17, "Ravnina 1, T2, X"),
    Field("Edit12", 704, 72, 18, "Ravnina 1, T2, Y"),
    Field("Edit13", 736, 72, 19, "Ravnina 1, T2, Z"),
    Field("Edit14", 672, 96, 20, "Ravnina 1, T3, X"),
    Field("Edit15", 704, 96, 21, "Ravnina 1, T3, Y"),
    Field("Edit16", 736, 96, 22, "Ravnina 1, T3, Z"),
    Field("Edit17", 672, 144, 23, "Ravnina 2, T1, X"),
    Field("Edit18", 704, 144, 24, "Ravnina 2, T1, Y"),
    Field("Edit19", 736, 144, 25, "Ravnina 2, T1, Z"),
    Field("Edit20", 672, 168, 26, "Ravnina 2, T2, X"),
    Field("Edit21", 704, 168, 27, "Ravnina 2, T2, Y"),
    Field("Edit22", 736, 168, 28, "Ravnina 2, T2, Z"),
    Field("Edit23", 672, 192, 29, "Ravnina 2, T3, X"),
    Field("Edit24", 704, 192, 30, "Ravnina 2, T3, Y"),
    Field("Edit25", 736, 192, 31, "Ravnina 2, T3, Z"),
    Caption("Label7", 600, 32, 60, 16, "Ravnina 1", clBlue, 13),
    Caption("Label8", 648, 48, 19, 20, "T1", clBlue, 16),
    Caption("Label9", 648, 72, 19, 20, "T2", clBlue, 16),
    Caption("Label10", 648, 96, 19, 20, "T3", clBlue, 16),
    Caption("Label11", 600, 128, 60, 16, "Ravnina 2", clPurple, 13),
    Caption("Label12", 648, 144, 19, 20, "T1", clPurple, 16),
    Caption("Label13", 648, 168, 19, 20, "T2", clPurple, 16),
    Caption("Label14", 648, 192, 19, 20, "T3", clPurple, 16),
    Caption("Label15", 680, 32, 8, 16, "X", clWindowText, 13),
    Caption("Label16", 712, 32, 9, 16, "Y", clWindowText, 13),
    Caption("Label17", 744, 32, 8, 16, "Z", clWindowText, 13),
    Caption("Label18", 680, 128, 8, 16, "X", clWindowText, 13),
    Caption("Label19", 712, 128, 9, 16, "Y", clWindowText, 13),
    Caption("Label20", 744, 128, 8, 16, "Z", clWindowText, 13),
    Caption("Label21", 600, 288, 91, 16, "Pomanševanje", clGreen, 13),
    Caption("Label22", 600, 408, 173, 16, "Spreminjanje mesta pogleda", clGreen, 13),
    Caption("Label23", 600, 344, 41, 16, "X smer", clTeal, 13),
    Caption("Label24", 600, 368, 42, 16, "Y smer", clTeal, 13),
    Caption("Label2", 712, 432, 56, 13, "kot od X osi", clWindowText, 11),
    Caption("Label25", 712, 456, 85, 13, "kot od XY ravnine", clWindowText, 11),
    Caption("Label26", 712, 480, 74, 13, "pogledna tocka", clWindowText, 11),

    // The working panel, right of the input part: nothing above moves for it.
    {CheckBox, "CheckBox1", 808, 0, 160, 20, "Pokaži izračun", clWindowText, 13, 32, ""},
    {Button, "Button14", 1216, 0, 72, 21, "Kopiraj", clNavy, 13, 33, "Kopiraj izračun"},
    {TextView, "Memo1", 808, 24, 480, 489, "", clWindowText, 13, 34, "Izračun"},
};

// The client size holds the working panel: the view ends at 24 + 489 = 513, and "Kopiraj" at 1216
// + 72 = 1288, which leaves 8 pixels to the right edge of 1296.
constexpr TWindowLayout kMainWindow{"Form1", 193, 181, 1296, 513, 11, "MS Sans Serif", kComponents};

}  // namespace

// The table is constexpr with static lifetime, so the reference outlives any window, as
// TWin32Window::Create needs of its layout.
const TWindowLayout& MainWindowLayout() { return kMainWindow; }

std::size_t TWindowLayout::RowOf(const TComponent& component) const {
  // Compared as addresses, since the component may be of another table.
  const auto first = reinterpret_cast<std::uintptr_t>(components.data());
  const auto at = reinterpret_cast<std::uintptr_t>(&component);
  // Unsigned arithmetic: an address below the table wraps to a huge row, which the bounds test
  // rejects once `at < first` has been checked first.
  const std::size_t row = (at - first) / sizeof(TComponent);
  // The last test rejects an address inside a row rather than at its start. For example, first +
  // sizeof(TComponent) + 4 divides to row 1, but &components[1] is not that address, so it throws.
  if (at < first || row >= components.size() || &components[row] != &component) {
    // A name that only looks like one of this table's is not enough, because the test is by
    // address: a copy of a component or one of another table throws.
    throw std::logic_error(std::string("not a component of this window: ") + component.name);
  }
  return row;
}

// A linear search of kComponents by name in row order, returning the first match, whatever layout
// a port was given.
const TComponent* FindComponent(const char* name) {
  for (const TComponent& c : kComponents) {
    if (std::strcmp(c.name, name) == 0) return &c;
  }
  return nullptr;
}
