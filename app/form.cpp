// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

TForm::TForm(TWindowPort& port, const TWindowLayout& layout, std::span<const TComponent> components)
    : port_(port), layout_(layout) {
  port.CreateWindow(layout);
  FitToScreen();
  port.OnScreenChanged([this] { FitToScreen(); });
  std::vector<const TComponent*> tabStops;
  for (const TComponent& c : components) {
    port.CreateControl(c);
    switch (c.kind) {
      case TComponentKind::Image: controls_.push_back(std::make_unique<TImage>(c, port)); break;
      case TComponentKind::Button: controls_.push_back(std::make_unique<TButton>(c, port)); break;
      case TComponentKind::Edit: controls_.push_back(std::make_unique<TEdit>(c, port)); break;
      case TComponentKind::Label: controls_.push_back(std::make_unique<TLabel>(c, port)); break;
    }
    if (c.tabOrder != kNoTabStop) tabStops.push_back(&c);
  }
  std::stable_sort(tabStops.begin(), tabStops.end(), [](const TComponent* a, const TComponent* b) {
    return a->tabOrder < b->tabOrder;
  });
  port.SetTabOrder(tabStops);
}

void TForm::FitToScreen() {
  const TScreenRoom room = port_.ScreenRoom();
  port_.SetWindowScale(FittingScale(room.scale, {layout_.clientWidth, layout_.clientHeight},
                                    room.frame, room.available));
}

template <typename Control>
Control* TForm::Named(const char* name) const {
  for (const auto& control : controls_) {
    if (std::strcmp(control->Layout().name, name) != 0) continue;
    if (auto* found = dynamic_cast<Control*>(control.get())) return found;
  }
  throw std::logic_error(std::string("no component named ") + name);
}

TEdit* TForm::EditNamed(const char* name) const { return Named<TEdit>(name); }
TButton* TForm::ButtonNamed(const char* name) const { return Named<TButton>(name); }
TLabel* TForm::LabelNamed(const char* name) const { return Named<TLabel>(name); }
TImage* TForm::ImageNamed(const char* name) const { return Named<TImage>(name); }
