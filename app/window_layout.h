// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as data: every component's kind, name, place, caption, colour, font, tab
// position and accessible name. Each window layer (Qt, Win32) builds its window from this one
// table instead of keeping a copy of the layout of its own. No toolkit here.
//
// Places are pixels of the client area as designed at 96 pixels per inch; a window layer scales
// them by its screen's resolution. Font heights are character heights in those pixels.

#include <cstddef>
#include <span>

#include "render/bitmap.h"

// Caption colours, 0x00BBGGRR like every TColor.
inline constexpr TColor clGreen = 0x008000;   // (0, 128, 0)
inline constexpr TColor clBlue = 0xFF0000;    // (0, 0, 255)
inline constexpr TColor clPurple = 0x800080;  // (128, 0, 128)
inline constexpr TColor clTeal = 0x808000;    // (0, 128, 128)
inline constexpr TColor clNavy = 0x800000;    // (0, 0, 128)
// Not a colour of its own: the system's colour for window text, whatever the user chose. The
// top byte, never set in a real colour, marks it.
inline constexpr TColor clWindowText = 0xFF000008;

inline constexpr bool IsSystemColour(TColor colour) { return (colour >> 24) != 0; }

// CheckBox: a box with its caption beside it; TextView: a read-only, selectable view of several
// lines that scrolls (the working panel's).
enum class TComponentKind { Image, Button, Edit, Label, CheckBox, TextView };

inline constexpr int kNoTabStop = -1;

struct TComponent {
  TComponentKind kind = TComponentKind::Label;
  const char* name = "";  // the component's name, e.g. "Edit7"
  int left = 0;
  int top = 0;
  int width = 0;  // labels: the size their caption takes in the designed font; they fit it
  int height = 0;
  const char* caption = "";         // UTF-8
  TColor colour = clWindowText;     // of the caption
  int fontHeight = 0;               // 0: the window's font
  int tabOrder = kNoTabStop;        // position in the keyboard order, 0 first
  const char* accessibleName = "";  // UTF-8; empty: the caption says it
};

struct TWindowLayout {
  const char* caption;
  int left;  // screen position of the client area's window, as designed
  int top;
  int clientWidth;
  int clientHeight;
  int fontHeight;          // the window's font, used by every component without one of its own
  const char* fontFamily;  // the designed face; a layer without it picks the nearest it has
  // Every component, in the order the window declares them (the drawing area first). A port
  // keeps its controls by their row here.
  std::span<const TComponent> components;

  // The row of a component of this table; std::logic_error for one of another table.
  std::size_t RowOf(const TComponent& component) const;
};

// The program's name, the title of its message boxes.
inline constexpr const char* kProgramName = "Presek ravnin";

// The main window.
const TWindowLayout& MainWindowLayout();

// The component of that name; nullptr if there is none.
const TComponent* FindComponent(const char* name);
