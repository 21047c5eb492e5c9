// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's components without a toolkit: each knows its row of the layout table and
// the port that shows it on a toolkit, and keeps the behaviour every front end shares.

#include <functional>
#include <string>

#include "app/window_layout.h"
#include "app/window_port.h"
#include "working/working_content.h"

// What a click handler is told of the control that was clicked.
class TObject {
 public:
  virtual ~TObject() = default;
};

class TControl : public TObject {
 public:
  TControl(const TComponent& layout, TWindowPort& port) : layout_(layout), port_(port) {}
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  const TComponent& Layout() const { return layout_; }

 protected:
  TWindowPort& Port() const { return port_; }

 private:
  const TComponent& layout_;
  TWindowPort& port_;
};

// A caption.
class TLabel : public TControl {
 public:
  using TControl::TControl;
};

// A single-line text field. Without the focus it shows the start of its text, where the sign
// and the leading digits are; text that does not fit is shown whole in its tooltip.
class TEdit : public TControl {
 public:
  TEdit(const TComponent& layout, TWindowPort& port);
  std::string GetText() const { return Port().FieldText(Layout()); }
  void SetText(const std::string& text);
  // Gives the field the focus; with selectAll, its text selected to be typed over.
  void SetFocus(bool selectAll = false) { Port().FocusField(Layout(), selectAll); }

 private:
  void TextChanged();
};

// A push button; its click runs the handler set here.
class TButton : public TControl {
 public:
  TButton(const TComponent& layout, TWindowPort& port);
  void SetOnClick(std::function<void(TObject* sender)> handler) { onClick_ = std::move(handler); }
  // What a press does: the handler, with this button as the sender.
  void Click();

 private:
  std::function<void(TObject* sender)> onClick_;
};

// A check box; its click runs after the user has changed it.
class TCheckBox : public TButton {
 public:
  using TButton::TButton;
  bool Checked() const { return Port().IsChecked(Layout()); }
  // Reports no click.
  void SetChecked(bool checked) { Port().SetChecked(Layout(), checked); }
};

// A read-only view of the working, selectable, that a screen reader reads.
class TWorkingView : public TControl {
 public:
  using TControl::TControl;
  void Show(const Working& working) { Port().ShowWorking(Layout(), working); }
};
