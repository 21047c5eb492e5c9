// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a front end (Qt, Win32, the web page) supplies to the one main window: a narrow table of
// operations on the toolkit's controls, each control named by its row of the layout table. The
// main window decides what happens and when; a port only does it on its toolkit. A port holds
// no program logic and never calls the cycle itself.
//
// Every port folder has the same rooms, named after its toolkit and their job: <tk>_port (this
// class's operations, the controls kept by their row), <tk>_window (the top-level window: its
// place, scale, focus and keys), <tk>_controls (fields, buttons, captions), <tk>_drawing_area
// (shows the picture), <tk>_message_box, <tk>_accessibility (what a screen reader is told) and
// main.cpp; on the web page those rooms are the page's scripts (web_window.js and so on), and
// web_port.cpp calls them. A port uses only the layout handed to CreateWindow.
//
// A port starts its toolkit when it is made, and holds one window at a time.
//
// Places, sizes and font heights are the layout's, at 96 pixels per inch; a port scales them by
// its screen's scale. Texts are UTF-8.

#include <functional>
#include <string>
#include <vector>

#include "app/view_input.h"
#include "app/window_layout.h"
#include "app/window_scale.h"
#include "render/bitmap.h"
#include "working/working_content.h"

// The screen a window is on, as the window system gives it, in that screen's own pixels.
struct TScreenRoom {
  double scale = 1.0;  // screen pixels per layout pixel at the screen's own setting
  TRect available;     // the free area's size, without panels
  TRect frame;         // the size the window system's title bar and borders add to a client area
};

class TWindowPort {
 public:
  virtual ~TWindowPort() = default;

  // The window itself, with the layout's caption and client size, not yet shown.
  virtual void CreateWindow(const TWindowLayout& layout) = 0;
  // The window and its controls go; none of the main window's handlers runs after this.
  virtual void DestroyWindow() = 0;
  // One control from its row; rows come in the window's declaration order, and the keyboard
  // order is set afterwards with SetTabOrder.
  virtual void CreateControl(const TComponent& component) = 0;
  // The controls that take the focus, first to last.
  virtual void SetTabOrder(const std::vector<const TComponent*>& order) = 0;

  // A field's text as it is now; writing replaces it.
  virtual std::string FieldText(const TComponent& field) const = 0;
  virtual void SetFieldText(const TComponent& field, const std::string& text) = 0;
  // Gives a field the focus; with selectAll, its whole text selected. Before the window shows,
  // the field has the focus when it shows.
  virtual void FocusField(const TComponent& field, bool selectAll) = 0;
  // Whether a field's whole text fits its visible width in the field's font.
  virtual bool FieldTextFits(const TComponent& field) const = 0;
  // A control's tooltip; an empty text removes it.
  virtual void SetToolTip(const TComponent& component, const std::string& text) = 0;
  // Scrolls a field back to the start of its text.
  virtual void ShowFieldStart(const TComponent& field) = 0;

  // What the user does, reported to the main window. `click` runs when a button is pressed
  // (mouse, Space, or Enter on the focused button); `focusLost` when a field loses the focus
  // to another control of the window (not to another window or a menu); `textChanged` after
  // every change of a field's text, and whenever what fits in the field may have changed (a
  // new size or font). The main window's handlers never throw.
  virtual void OnClick(const TComponent& button, std::function<void()> click) = 0;
  virtual void OnFocusLost(const TComponent& field, std::function<void()> focusLost) = 0;
  virtual void OnTextChanged(const TComponent& field, std::function<void()> textChanged) = 0;
  // `enter` runs when Enter or the keypad's Enter is pressed in a field, without Ctrl or Alt;
  // once however long the key is held.
  virtual void OnEnter(const TComponent& field, std::function<void()> enter) = 0;

  // The user's hand on the drawing area, reported as it comes; the main window decides what
  // each does to the view. `pointer`: the primary button or one finger pressed on the area,
  // moved, let go, with the area holding the pointer until then (a capture), in layout pixels
  // of the area; Shift at the press, the middle or right button, or two fingers set `moves`.
  // `wheel`: the wheel or a trackpad over the area, in notches, and a pinch's spread; a
  // browser's Ctrl + wheel (a trackpad's pinch) magnifies the picture, never the page.
  // `key`: the arrow keys, + and −, Page Up and Page Down while the area has the focus (it
  // takes the focus in the window's keyboard order and shows a visible focus ring), with
  // whether Shift is down. Each handler never throws.
  virtual void OnPointer(const TComponent& image,
                         std::function<void(const TPointerInput&)> pointer) = 0;
  virtual void OnWheel(const TComponent& image, std::function<void(const TWheelInput&)> wheel) = 0;
  virtual void OnViewKey(const TComponent& image,
                         std::function<void(TViewKey key, bool shift)> key) = 0;
  // Runs `frame` once, when the window is next about to paint (the display's next frame), after
  // the input that waits before it; dropped when the window goes first. The main window asks
  // for one frame at a time.
  virtual void RequestFrame(std::function<void()> frame) = 0;

  // The drawing area's height as the window now gives it, in layout pixels; the window may
  // have made it taller (or shorter) than the layout's. Its width is always the layout's. The
  // main window asks once per click, with ScreenScale.
  virtual int AreaHeight(const TComponent& image) const = 0;
  // Shows the drawing area's picture. `picture` has `scale` screen pixels per layout pixel: 1
  // for the program's own pixels, else a copy drawn at the screen's resolution (ScreenScale()
  // when it was made). Only `changed` (in the picture's pixels) differs from what was shown
  // last; a picture of another size or scale than the last one comes with `changed` covering
  // all of it. The port copies what it needs during the call: the bitmap may be gone after.
  virtual void ShowPicture(const TComponent& image, const TBitmap& picture, double scale,
                           const TRect& changed) = 0;
  // The top byte of every pixel of a copy at the screen's resolution that ShowPicture is given:
  // 0, as in the program's pixels, or kOpaqueTopByte for a port that shows such a copy's bytes
  // as they lie (R, G, B, A) and so needs no converted copy of its own.
  virtual TColor ScreenCopyTopByte() const { return 0; }
  // A failure's message, modal to the window, titled with the program's name. The main window
  // may move the focus just before; once the message is closed the focus is where it was when
  // the message opened.
  virtual void ShowMessage(const std::string& message) = 0;
  // What a screen reader says of a control besides its name.
  virtual void SetAccessibleDescription(const TComponent& component, const std::string& words) = 0;
  // Screen pixels per layout pixel, 1 at 96 pixels per inch: the window's scale.
  virtual double ScreenScale() const = 0;
  // The screen the window is on; before it shows, the one it will open on.
  virtual TScreenRoom ScreenRoom() const = 0;
  // Lays the whole window out at `scale` screen pixels per layout pixel (at most the screen's
  // own): its client size, every control's place, size and font; ScreenScale() then gives it.
  virtual void SetWindowScale(double scale) = 0;
  // `moved` runs when the window has moved to a screen of another scale, after the port has
  // laid it out at that screen's own scale.
  virtual void OnScreenChanged(std::function<void()> moved) = 0;
  // The regional decimal separator, as the user's settings give it.
  virtual std::string DecimalSeparator() const = 0;

  // The working panel. The view shows `working` read-only and selectable, rendered as the
  // toolkit shows formulas best, and keeps it until the next call; a screen reader reads it.
  virtual void ShowWorking(const TComponent& view, const Working& working) = 0;
  // Hides a control, or shows it again where the layout places it.
  virtual void SetControlShown(const TComponent& component, bool shown) = 0;
  // A check box's state. The user's change reports a click (OnClick) after the box has
  // changed; setting it here reports nothing.
  virtual bool IsChecked(const TComponent& box) const = 0;
  virtual void SetChecked(const TComponent& box, bool checked) = 0;
  // Puts plain text (UTF-8, "\n" line ends) on the system's clipboard.
  virtual void CopyToClipboard(const std::string& text) = 0;

  // Shows the window and runs the toolkit's loop until it closes; returns the exit code.
  virtual int Run() = 0;
};
