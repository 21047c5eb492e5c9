// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/controls.h"

namespace {

// A tooltip or a scrolled field is not worth a message; nothing may reach the toolkit's frames.
void Quietly(const std::function<void()>& action) noexcept {
  try {
    action();
  } catch (...) {
  }
}

}  // namespace

TEdit::TEdit(const TComponent& layout, TWindowPort& port) : TControl(layout, port) {
  port.OnTextChanged(layout, [this] { Quietly([this] { TextChanged(); }); });
  // Back at the start when the user moves on, so that the sign shows.
  port.OnFocusLost(layout, [this] { Quietly([this] { Port().ShowFieldStart(Layout()); }); });
}

void TEdit::SetText(const std::string& text) {
  Port().SetFieldText(Layout(), text);
  TextChanged();
}

void TEdit::TextChanged() {
  Port().SetToolTip(Layout(), Port().FieldTextFits(Layout()) ? std::string() : GetText());
}

TButton::TButton(const TComponent& layout, TWindowPort& port) : TControl(layout, port) {
  port.OnClick(layout, [this] { Click(); });
}

void TButton::Click() {
  if (onClick_) onClick_(this);
}
