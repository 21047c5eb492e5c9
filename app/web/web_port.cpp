// SPDX-License-Identifier: GPL-3.0-or-later
// The port class: every operation handed to the page by the control's row, the main window's
// handlers kept by that row, and the functions the page calls when the user does something.
#include "app/web/web_port.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <utility>

#include "app/main_window.h"
#include "app/web/web_page_calls.h"
#include "render/scaled_canvas.h"
#include "working/mathml.h"

namespace {

TWebPort* thePort = nullptr;  // the page's one port, for the functions the page calls

void CallAt(const std::vector<std::function<void()>>& handlers, std::size_t row) {
  if (row < handlers.size() && handlers[row]) handlers[row]();
}

}  // namespace

TWebPort::TWebPort() { thePort = this; }

TWebPort::~TWebPort() {
  if (thePort == this) thePort = nullptr;
}

int TWebPort::Row(const TComponent& component) const {
  return static_cast<int>(layout_->RowOf(component));
}

void TWebPort::Forget() {
  clicks_.clear();
  focusLosses_.clear();
  textChanges_.clear();
  enters_.clear();
  screenChanged_ = nullptr;
  pointer_ = nullptr;
  wheel_ = nullptr;
  viewKey_ = nullptr;
  frames_.clear();
  layout_ = nullptr;
}

void TWebPort::CreateWindow(const TWindowLayout& layout) {
  Forget();
  JsDestroyWindow();
  layout_ = &layout;
  const std::size_t rows = layout.components.size();
  clicks_.resize(rows);
  focusLosses_.resize(rows);
  textChanges_.resize(rows);
  enters_.resize(rows);
  JsCreateWindow(layout.clientWidth, layout.clientHeight, layout.fontHeight,
                 static_cast<int>(rows));
}

void TWebPort::DestroyWindow() {
  Forget();
  JsDestroyWindow();
}

void TWebPort::CreateControl(const TComponent& c) {
  if (c.kind == TComponentKind::Image) {
    JsCreateDrawingArea(Row(c), c.name, c.width, c.height, c.accessibleName);
    return;
  }
  JsCreateControl(static_cast<int>(c.kind), Row(c), c.name, c.left, c.top, c.width, c.height,
                  c.caption, static_cast<int>(c.colour), c.fontHeight, c.accessibleName);
}

void TWebPort::SetTabOrder(const std::vector<const TComponent*>& order) {
  std::vector<int> rows;
  rows.reserve(order.size());
  for (const TComponent* c : order) rows.push_back(Row(*c));
  JsSetTabOrder(rows.data(), static_cast<int>(rows.size()));
}

std::string TWebPort::FieldText(const TComponent& field) const {
  return PageText(JsFieldText(Row(field)));
}

void TWebPort::SetFieldText(const TComponent& field, const std::string& text) {
  JsSetFieldText(Row(field), text.c_str());
}

void TWebPort::FocusField(const TComponent& field, bool selectAll) {
  JsFocusField(Row(field), selectAll ? 1 : 0);
}

bool TWebPort::FieldTextFits(const TComponent& field) const {
  return JsFieldTextFits(Row(field)) != 0;
}

void TWebPort::SetToolTip(const TComponent& component, const std::string& text) {
  if (component.kind == TComponentKind::Image) {
    JsSetPictureHelp(Row(component), text.c_str());
    return;
  }
  JsSetToolTip(Row(component), text.c_str());
}

void TWebPort::ShowFieldStart(const TComponent& field) { JsShowFieldStart(Row(field)); }

void TWebPort::OnClick(const TComponent& button, std::function<void()> click) {
  clicks_.at(layout_->RowOf(button)) = std::move(click);
}

void TWebPort::OnFocusLost(const TComponent& field, std::function<void()> focusLost) {
  focusLosses_.at(layout_->RowOf(field)) = std::move(focusLost);
}

void TWebPort::OnTextChanged(const TComponent& field, std::function<void()> textChanged) {
  textChanges_.at(layout_->RowOf(field)) = std::move(textChanged);
}

void TWebPort::OnPointer(const TComponent&, std::function<void(const TPointerInput&)> pointer) {
  pointer_ = std::move(pointer);
}

void TWebPort::OnWheel(const TComponent&, std::function<void(const TWheelInput&)> wheel) {
  wheel_ = std::move(wheel);
}

void TWebPort::OnViewKey(const TComponent&, std::function<void(TViewKey, bool)> key) {
  viewKey_ = std::move(key);
}

void TWebPort::RequestFrame(std::function<void()> frame) {
  // The browser's next animation frame, which comes after the input waiting before it.
  if (frames_.empty()) JsRequestFrame();
  frames_.push_back(std::move(frame));
}

void TWebPort::OnEnter(const TComponent& field, std::function<void()> enter) {
  enters_.at(layout_->RowOf(field)) = std::move(enter);
}

// The page gives the drawing area the layout's size, scaled as a whole.
int TWebPort::AreaHeight(const TComponent& image) const { return image.height; }

// A copy at the screen's resolution is drawn opaque, R, G, B, A in memory, as the canvas takes
// it: the page copies its changed part straight from it, with no pass over its pixels here.
TColor TWebPort::ScreenCopyTopByte() const { return kOpaqueTopByte; }

void TWebPort::ShowPicture(const TComponent& image, const TBitmap& picture, double scale,
                           const TRect& changed) {
  const std::uint32_t* pixels = picture.Data();
  if (scale <= 1.0) {
    // The program's own pixels: only the changed part is converted; the rest still holds what
    // the page shows. A picture of another size is converted whole, and the page then takes it
    // whole too.
    pixels_.Update(picture, changed);
    pixels = pixels_.Data();
  }
  const int width = picture.Width();
  const int height = picture.Height();
  const int left = std::clamp(changed.left, 0, width);
  const int top = std::clamp(changed.top, 0, height);
  JsShowPicture(Row(image), pixels, width, height, left, top,
                std::clamp(changed.right, left, width), std::clamp(changed.bottom, top, height));
}

void TWebPort::ShowMessage(const std::string& message) {
  ++messages_;
  JsShowMessage(kProgramName, message.c_str());
}

void TWebPort::SetAccessibleDescription(const TComponent& component, const std::string& words) {
  ++descriptions_;
  JsSetDescription(Row(component), words.c_str());
}

// The page lays itself out for the browser's window, whatever its size: the design always fits
// (the page scrolls), and the scale is the drawing area's on the page, as the browser gives it
// at each moment (its zoom, the screen's pixel ratio, a phone's narrow layout).
double TWebPort::ScreenScale() const { return JsScreenScale(); }

TScreenRoom TWebPort::ScreenRoom() const {
  constexpr int kUnbounded = 1 << 20;
  return {JsScreenScale(), {0, 0, kUnbounded, kUnbounded}, {}};
}

void TWebPort::SetWindowScale(double) {}

void TWebPort::OnScreenChanged(std::function<void()> moved) { screenChanged_ = std::move(moved); }

std::string TWebPort::DecimalSeparator() const { return PageText(JsDecimalSeparator()); }

// Formulas in MathML, which the browser renders and a screen reader speaks.
void TWebPort::ShowWorking(const TComponent& view, const Working& working) {
  JsShowWorking(Row(view), MathMlHtml(working).c_str());
}

void TWebPort::SetControlShown(const TComponent& component, bool shown) {
  JsSetShown(Row(component), shown ? 1 : 0);
}

bool TWebPort::IsChecked(const TComponent& box) const { return JsIsChecked(Row(box)) != 0; }

void TWebPort::SetChecked(const TComponent& box, bool checked) {
  JsSetChecked(Row(box), checked ? 1 : 0);
}

void TWebPort::CopyToClipboard(const std::string& text) { JsCopyText(text.c_str()); }

// The browser runs the loop: the page takes input from now on, and the program stays loaded
// after main returns.
int TWebPort::Run() {
  JsRun();
  return 0;
}

namespace {

// Runs the handler at `row`; answers whether there was one and no message came of it.
bool RunCounted(const std::vector<std::function<void()>>& handlers, std::size_t row,
                const unsigned long& messages) {
  if (row >= handlers.size() || !handlers[row]) return false;
  const unsigned long before = messages;
  handlers[row]();
  return messages == before;
}

}  // namespace

bool TWebPort::Click(std::size_t row) { return RunCounted(clicks_, row, messages_); }

bool TWebPort::Enter(std::size_t row) { return RunCounted(enters_, row, messages_); }

void TWebPort::FocusLost(std::size_t row) { CallAt(focusLosses_, row); }

void TWebPort::TextChanged(std::size_t row) { CallAt(textChanges_, row); }

void TWebPort::ScreenChanged() {
  if (screenChanged_) screenChanged_();
}

bool TWebPort::Settled(const std::function<void()>& hand) {
  const unsigned long messages = messages_;
  const unsigned long descriptions = descriptions_;
  hand();
  return messages_ == messages && descriptions_ != descriptions;
}

bool TWebPort::Pointer(const TPointerInput& input) {
  return pointer_ && Settled([&] { pointer_(input); });
}

bool TWebPort::Wheel(const TWheelInput& input) {
  return wheel_ && Settled([&] { wheel_(input); });
}

bool TWebPort::ViewKey(TViewKey key, bool shift) {
  return viewKey_ && Settled([&] { viewKey_(key, shift); });
}

bool TWebPort::Frame() {
  const auto due = std::move(frames_);
  frames_.clear();
  return Settled([&] {
    for (const auto& frame : due) frame();
  });
}

std::unique_ptr<TWindowPort> StartWebPort() { return std::make_unique<TWebPort>(); }

// What the page calls, by the control's row. An exception must not leave here into the
// browser's frames: the main window's handlers throw nothing, and anything else is dropped, as
// nothing more can be said then.
namespace {

// 1 where the call answers true, 0 where it answers false or throws.
template <typename Call>
int Answer(Call call) noexcept {
  try {
    return call() ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

// Runs the call; what it throws is dropped.
template <typename Call>
void Dropping(Call call) noexcept {
  try {
    call();
  } catch (...) {
  }
}

// The text the call gives, kept in `held` for the page to read until the next call; empty
// where there is no window or the call throws.
template <typename Call>
const char* HeldText(std::string& held, Call call) noexcept {
  try {
    held = Form1 != nullptr ? call() : std::string();
  } catch (...) {
    held.clear();
  }
  return held.c_str();
}

bool HasPort(int row) { return thePort != nullptr && row >= 0; }

}  // namespace

extern "C" {

// Answers whether the click ended without a message (the page then writes the texts into its
// address).
EMSCRIPTEN_KEEPALIVE int PageClick(int row) {
  return Answer([&] { return HasPort(row) && thePort->Click(static_cast<std::size_t>(row)); });
}

// Enter in the field at `row`: a draw, as the draw button's; answers as PageClick does.
EMSCRIPTEN_KEEPALIVE int PageFieldEnter(int row) {
  return Answer([&] { return HasPort(row) && thePort->Enter(static_cast<std::size_t>(row)); });
}

EMSCRIPTEN_KEEPALIVE void PageFocusLost(int row) {
  Dropping([&] {
    if (HasPort(row)) thePort->FocusLost(static_cast<std::size_t>(row));
  });
}

EMSCRIPTEN_KEEPALIVE void PageTextChanged(int row) {
  Dropping([&] {
    if (HasPort(row)) thePort->TextChanged(static_cast<std::size_t>(row));
  });
}

// The drawing area's scale on the page has changed (a zoom, another screen, the layout).
EMSCRIPTEN_KEEPALIVE void PageScreenChanged() {
  Dropping([] {
    if (thePort != nullptr) thePort->ScreenChanged();
  });
}

// The pointer on the drawing area (phase 0 pressed, 1 moved, 2 let go) in layout pixels; the
// wheel in notches with a pinch's spread; a view key (0 to 7, as TViewKey); the next frame.
// Each answers 1 when the hand came to rest on a new picture without a message.
EMSCRIPTEN_KEEPALIVE int PagePointer(int phase, double x, double y, int moves) {
  return Answer([&] {
    return thePort != nullptr && phase >= 0 && phase <= 2 &&
           thePort->Pointer({static_cast<TPointerInput::Phase>(phase), x, y, moves != 0});
  });
}

EMSCRIPTEN_KEEPALIVE int PageWheel(double notches, double pinch, int distance) {
  return Answer([&] {
    return thePort != nullptr && thePort->Wheel({notches, pinch, distance != 0});
  });
}

EMSCRIPTEN_KEEPALIVE int PageViewKey(int key, int shift) {
  return Answer([&] {
    return thePort != nullptr && key >= 0 && key <= static_cast<int>(TViewKey::PageDown) &&
           thePort->ViewKey(static_cast<TViewKey>(key), shift != 0);
  });
}

EMSCRIPTEN_KEEPALIVE int PageFrame() {
  return Answer([] { return thePort != nullptr && thePort->Frame(); });
}

// The view as the picture's description says it, for the page's word after a hand on it.
EMSCRIPTEN_KEEPALIVE const char* PageViewWords() {
  static std::string words;
  return HeldText(words, [] { return Form1->ViewWords(); });
}

// The scene and the view as the page's address writes them (app/scene_link.h).
EMSCRIPTEN_KEEPALIVE const char* PageLink() {
  static std::string link;
  return HeldText(link, [] { return Form1->Link(); });
}

// Opens the link in the page's address, as the draw button would draw it; answers whether it
// drew without a message.
EMSCRIPTEN_KEEPALIVE int PageOpenLink() {
  return Answer([] { return Form1 != nullptr && Form1->OpenLink(PageText(JsAddress())); });
}

}  // extern "C"
