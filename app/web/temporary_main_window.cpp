// SPDX-License-Identifier: GPL-3.0-or-later
// TEMPORARY: see temporary_main_window.h.
#include "app/web/temporary_main_window.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/described_click.h"
#include "app/guarded_call.h"
#include "app/redraw.h"
#include "app/scene_description.h"
#include "app/step_operations.h"
#include "geometry/number_text.h"
#include "render/drawing_area.h"
#include "render/scaled_canvas.h"

namespace {

// The eighteen coordinate fields in reading order.
constexpr const char* kFieldNames[kCoordinateFieldCount] = {
    "Edit7",  "Edit9",  "Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "Edit15", "Edit16",
    "Edit17", "Edit18", "Edit19", "Edit20", "Edit21", "Edit22", "Edit23", "Edit24", "Edit25"};

// Reads the eighteen coordinate fields through the port, in kFieldNames order, for the code bound
// by BindCoordinateFields.
class PortFields final : public CoordinateFields {
 public:
  explicit PortFields(const TWindowPort& port) : port_(port) {}
  CoordinateTexts Texts() const override {
    CoordinateTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      // FindComponent's result is used without a check, so every name in kFieldNames must be a
      // component of the main window.
      texts[i] = port_.FieldText(*FindComponent(kFieldNames[i]));
    }
    return texts;
  }

 private:
  const TWindowPort& port_;
};

// The drawing area: the program's surface, and at a screen scale other than 1 its copy drawn
// at that scale.
class PortImage final : public TDrawingArea {
 public:
  // Counts each change the surface reports, so that a click can tell whether it drew anything by
  // comparing Changes before and after.
  explicit PortImage(const TWindowPort& port) : port_(port) {
    surface_.SetChangeListener([this] { ++changes_; });
  }
  TRect GetClientRect() const override { return surface_.GetClientRect(); }
  TCanvas& GetCanvas() override {
    TCanvas& surface = surface_.GetCanvas();
    // The scale is read on every GetCanvas call, so a change of screen scale takes effect at the
    // next drawing; at exactly 1 any held screen copy is dropped.
    const double scale = port_.ScreenScale();
    if (scale == 1.0) {
      screen_.reset();
      return surface;
    }
    return ScreenTee(screen_, surface, *surface_.Picture(), scale);
  }
  const TBitmap* Picture() const { return surface_.Picture(); }
  // Prefers the scaled copy when one exists, else the program's picture, which can be null before
  // the first drawing.
  const TBitmap* Shown() const { return screen_ ? &screen_->bitmap : surface_.Picture(); }
  unsigned long Changes() const { return changes_; }

 private:
  const TWindowPort& port_;
  TImageSurface surface_{kDrawingAreaWidth, kDrawingAreaHeight};
  std::unique_ptr<TScreenCopy> screen_;
  unsigned long changes_ = 0;
};

// Button 1 redraws; buttons 2 to 13 take kSteps[button - 2], so button 6 gives kSteps[4], ZoomUp.
// The button number must be 1 to 13.
void Press(int button) {
  static constexpr ViewStep kSteps[] = {
      ViewStep::AlfaUp,   ViewStep::AlfaDown,   ViewStep::BetaUp,     ViewStep::BetaDown,
      ViewStep::ZoomUp,   ViewStep::ZoomDown,   ViewStep::ShiftXUp,   ViewStep::ShiftXDown,
      ViewStep::ShiftYUp, ViewStep::ShiftYDown, ViewStep::DistanceUp, ViewStep::DistanceDown};
  if (button == 1) {
    Redraw();
  } else {
    StepView(kSteps[button - 2]);
  }
}

}  // namespace

// Held behind a unique_ptr so that its address stays fixed: the handlers capture &s and run long
// after the constructor returns.
struct TTemporaryMainWindow::State {
  explicit State(TWindowPort& p) : port(p), fields(p), image(p) {}
  TWindowPort& port;
  PortFields fields;
  PortImage image;
};

TTemporaryMainWindow::TTemporaryMainWindow(TWindowPort& port)
    : state_(std::make_unique<State>(port)) {
  State& s = *state_;
  // Set before the fields are bound, so field texts are read and written with the browser's
  // separator.
  SetDecimalSeparator(port.DecimalSeparator());
  port.CreateWindow(MainWindowLayout());
  std::vector<const TComponent*> order;
  for (const TComponent& c : MainWindowComponents()) {
    port.CreateControl(c);
    // Components with kNoTabStop are created but left out of the tab order; the rest are sorted by
    // tabOrder.
    if (c.tabOrder != kNoTabStop) order.push_back(&c);
  }
  std::sort(order.begin(), order.end(),
            [](const TComponent* a, const TComponent* b) { return a->tabOrder < b->tabOrder; });
  port.SetTabOrder(order);

  const TComponent& image = *FindComponent("Image1");
  port.SetAccessibleDescription(image, DescribeBlankPicture());
  // Copied into each button's handler; it reads the image's change count and picture and sets the
  // image's accessible description.
  const TDescribedArea words{
      [&s] { return s.image.Changes(); }, [&s] { return s.image.Picture(); },
      [&s, &image](const std::string& text) { s.port.SetAccessibleDescription(image, text); }};

  for (int button = 1; button <= 13; ++button) {
    const std::string name = "Button" + std::to_string(button);
    port.OnClick(*FindComponent(name.c_str()), [&s, &image, words, button] {
      const unsigned long before = s.image.Changes();
      bool failed = false;
      std::string message;
      // The failure's text is only kept here, so the picture can be shown before the message.
      CallGuarded([&] { RunDescribed([button] { Press(button); }, words); },
                  [&](const std::exception& error) {
                    failed = true;
                    message = error.what();
                  });
      // What was drawn shows, also before a failure's message, as on the desktop.
      if (s.image.Changes() != before && s.image.Shown() != nullptr) {
        const TBitmap& shown = *s.image.Shown();
        s.port.ShowPicture(image, shown, {0, 0, shown.Width(), shown.Height()});
      }
      if (failed) s.port.ShowMessage(message);
    });
  }

  for (const char* name : kFieldNames) {
    const TComponent& field = *FindComponent(name);
    port.OnTextChanged(field, [&s, &field] {
      // An empty tooltip once the text fits; otherwise the whole text, which the field cannot
      // show.
      s.port.SetToolTip(field, s.port.FieldTextFits(field) ? "" : s.port.FieldText(field));
    });
    // On losing the focus the field shows its text from the start again.
    port.OnFocusLost(field, [&s, &field] { s.port.ShowFieldStart(field); });
  }

  // Bound only after every control exists, and unbound by the destructor in the opposite order.
  BindCoordinateFields(&s.fields);
  BindImage1(&s.image);
  // The first coordinate field gets the focus without its text selected.
  port.FocusField(*FindComponent("Edit7"), false);
}

// Unbinds before State, whose fields and image the bindings point to, is freed.
TTemporaryMainWindow::~TTemporaryMainWindow() {
  BindImage1(nullptr);
  BindCoordinateFields(nullptr);
}
