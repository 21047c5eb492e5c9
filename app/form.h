// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of the main window: builds the window and every component of a layout table through
// the port, gives the keyboard the table's order, and finds components by name. No toolkit.

#include <memory>
#include <vector>

#include "app/controls.h"
#include "app/image.h"
#include "app/window_layout.h"
#include "app/window_port.h"

class TForm {
 public:
  TForm(TWindowPort& port, const TWindowLayout& layout);
  virtual ~TForm() { port_.DestroyWindow(); }
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  TWindowPort& Port() const { return port_; }

 protected:
  // The component of that name; std::logic_error where the table has none of that kind.
  TEdit* EditNamed(const char* name) const;
  TButton* ButtonNamed(const char* name) const;
  TLabel* LabelNamed(const char* name) const;
  TCheckBox* CheckBoxNamed(const char* name) const;
  TWorkingView* TextViewNamed(const char* name) const;
  TImage* ImageNamed(const char* name) const;

 private:
  // The window at the largest scale, up to its screen's own, at which the whole of it fits the
  // screen's free area.
  void FitToScreen();
  // On a screen of another scale: the window fits it, and the drawing area shows its picture
  // at its scale.
  void ScreenChanged() noexcept;

  template <typename Control>
  Control* Named(const char* name, TComponentKind kind) const;

  TWindowPort& port_;
  const TWindowLayout& layout_;
  std::vector<std::unique_ptr<TControl>> controls_;
};
