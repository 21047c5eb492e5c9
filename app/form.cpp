// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "app/guarded_call.h"

TForm::TForm(TWindowPort& port, const TWindowLayout& layout) : port_(port), layout_(layout) {
  // The window exists before it is fitted to the screen and before any control is created on it.
  port.CreateWindow(layout);
  FitToScreen();
  port.OnScreenChanged([this] { ScreenChanged(); });
  // Filled during the row loop and sorted afterwards; rows with kNoTabStop never enter it.
  std::vector<const TComponent*> tabStops;
  for (const TComponent& c : layout.components) {
    // Each case below pushes one control, keeping controls_ in step with the table's rows, which
    // Named and ScreenChanged index together.
    port.CreateControl(c);
    switch (c.kind) {
      case TComponentKind::Image: controls_.push_back(std::make_unique<TImage>(c, port)); break;
      case TComponentKind::Button: controls_.push_back(std::make_unique<TButton>(c, port)); break;
      case TComponentKind::Edit: controls_.push_back(std::make_unique<TEdit>(c, port)); break;
      case TComponentKind::Label: controls_.push_back(std::make_unique<TLabel>(c, port)); break;
      case TComponentKind::CheckBox:
        controls_.push_back(std::make_unique<TCheckBox>(c, port));
        break;
      case TComponentKind::TextView:
        controls_.push_back(std::make_unique<TWorkingView>(c, port));
        break;
    }
    if (c.tabOrder != kNoTabStop) tabStops.push_back(&c);
  }
  // stable_sort keeps table order among equal tab orders: rows with tab orders 2, 0, 2 come out as
  // 0, 2, 2, the two 2s still in table order.
  std::stable_sort(tabStops.begin(), tabStops.end(), [](const TComponent* a, const TComponent* b) {
    return a->tabOrder < b->tabOrder;
  });
  port.SetTabOrder(tabStops);
}

void TForm::FitToScreen() {
  const TScreenRoom room = port_.ScreenRoom();
  // The client rectangle comes unscaled from the layout's size, and the frame is passed with it,
  // so that the whole window is fitted to the free area.
  port_.SetWindowScale(FittingScale(room.scale, {0, 0, layout_.clientWidth, layout_.clientHeight},
                                    room.frame, room.available));
}

void TForm::ScreenChanged() noexcept {
  // Runs from the port's screen notification, so a failure becomes a message box and never unwinds
  // into the port.
  CallGuarded(
      [this] {
        FitToScreen();
        // The picture at the new scale at once, not at the next click.
        for (std::size_t row = 0; row < controls_.size(); ++row) {
          // A row of kind Image holds a TImage, as the constructor's switch made it, so the
          // static_cast matches.
          if (layout_.components[row].kind == TComponentKind::Image) {
            static_cast<TImage*>(controls_[row].get())->ShowAtScreenScale();
          }
        }
      },
      [this](const std::exception& error) { port_.ShowMessage(error.what()); });
}

template <typename Control>
Control* TForm::Named(const char* name, TComponentKind kind) const {
  // Controls are made row by row: a control's row in the table is its place here.
  for (std::size_t row = 0; row < controls_.size(); ++row) {
    const TComponent& c = layout_.components[row];
    if (c.kind == kind && std::strcmp(c.name, name) == 0) {
      return static_cast<Control*>(controls_[row].get());
    }
  }
  // Reached when no row has both the name and the kind; for example, ButtonNamed given a label's
  // name.
  throw std::logic_error(std::string("no component named ") + name);
}

TEdit* TForm::EditNamed(const char* name) const { return Named<TEdit>(name, TComponentKind::Edit); }
TButton* TForm::ButtonNamed(const char* name) const {
  return Named<TButton>(name, TComponentKind::Button);
}
TLabel* TForm::LabelNamed(const char* name) const {
  return Named<TLabel>(name, TComponentKind::Label);
}
TCheckBox* TForm::CheckBoxNamed(const char* name) const {
  return Named<TCheckBox>(name, TComponentKind::CheckBox);
}
TWorkingView* TForm::TextViewNamed(const char* name) const {
  return Named<TWorkingView>(name, TComponentKind::TextView);
}
TImage* TForm::ImageNamed(const char* name) const {
  return Named<TImage>(name, TComponentKind::Image);
}
