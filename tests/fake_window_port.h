// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A port without a toolkit: it keeps what the main window asks of it, lets a test act as the
// user (type, click, leave a field) and records, in order, what the window showed.

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/window_port.h"
#include "working/plain_text.h"

class FakeWindowPort final : public TWindowPort {
 public:
  struct Field {
    std::string text;
    std::string toolTip;
  };

  // What the user does.
  void Type(const char* field, const std::string& text) {
    FieldOf(field).text = text;
    Fire(changed_, field);
  }
  void Click(const char* button) { Fire(clicks_, button); }
  // The user ticks or clears a check box: it changes, then reports its click.
  void Toggle(const char* box) {
    checked[box] = !checked[box];
    Fire(clicks_, box);
  }
  void LeaveField(const char* field) { Fire(focusLost_, field); }
  void Point(TPointerInput::Phase phase, double x, double y, bool moves = false) {
    if (pointer_) pointer_({phase, x, y, moves});
  }
  void TurnWheel(double notches, bool distance = false, double pinch = 1.0) {
    if (wheel_) wheel_({notches, pinch, distance});
  }
  void PressKey(TViewKey key, bool shift = false) {
    if (key_) key_(key, shift);
  }
  // The display's next frame: runs the frames asked for until then; how many ran.
  int NextFrame() {
    auto due = std::move(frames_);
    frames_.clear();
    for (auto& run : due) run();
    return static_cast<int>(due.size());
  }
  std::size_t FramesAsked() const { return frames_.size(); }
  void PressEnterIn(const char* field) { Fire(enter_, field); }

  // What the window shows.
  std::map<std::string, Field> fields;
  std::map<std::string, std::string> descriptions;
  std::map<std::string, std::string> toolTips;  // of controls that are not fields
  std::vector<std::string> tabOrder;
  std::vector<std::string> events;  // focus, messages, scrolling, pictures, in order
  std::vector<std::string> messages;
  int pictures = 0;  // ShowPicture calls
  // The working panel: the last working shown, as plain text, and how often one was shown;
  // the controls hidden now; the check boxes' states; what was put on the clipboard.
  std::string working;
  int workings = 0;
  std::set<std::string> hidden;
  std::map<std::string, bool> checked;
  std::vector<std::string> clipboard;
  // Every call into the port, by operation, and all of them.
  mutable std::map<std::string, int> callsOf;
  mutable int calls = 0;
  TRect lastChanged{};     // the last one's part
  double lastScale = 0.0;  // and its scale
  int lastWidth = 0;       // and its picture's size
  int lastHeight = 0;

  // The screen, as the test sets it: the window's scale (the screen's own until the window is
  // laid out at another), and the screen's room.
  double scale = 1.0;
  TRect available{0, 0, 1 << 20, 1 << 20};
  TRect frame{};
  std::vector<double> windowScales;  // every SetWindowScale, in order
  int areaHeight = 513;
  std::size_t fittingLength = 3;  // texts up to this long fit their field

  void CreateWindow(const TWindowLayout&) override {
    Count("CreateWindow");
    events.push_back("window");
  }
  void DestroyWindow() override {
    Count("DestroyWindow");
    events.push_back("destroyed");
    clicks_.clear();
    changed_.clear();
    focusLost_.clear();
    pointer_ = nullptr;
    wheel_ = nullptr;
    key_ = nullptr;
    frames_.clear();
    enter_.clear();
  }
  void CreateControl(const TComponent& c) override {
    Count("CreateControl");
    if (c.kind == TComponentKind::Edit) fields[c.name] = {};
  }
  void SetTabOrder(const std::vector<const TComponent*>& order) override {
    Count("SetTabOrder");
    for (const TComponent* c : order) tabOrder.push_back(c->name);
  }
  std::string FieldText(const TComponent& field) const override {
    Count("FieldText");
    return fields.at(field.name).text;
  }
  void SetFieldText(const TComponent& field, const std::string& text) override {
    Count("SetFieldText");
    FieldOf(field.name).text = text;
  }
  void FocusField(const TComponent& field, bool selectAll) override {
    Count("FocusField");
    events.push_back(std::string(selectAll ? "select " : "focus ") + field.name);
  }
  bool FieldTextFits(const TComponent& field) const override {
    Count("FieldTextFits");
    return fields.at(field.name).text.size() <= fittingLength;
  }
  void SetToolTip(const TComponent& c, const std::string& text) override {
    Count("SetToolTip");
    if (c.kind == TComponentKind::Edit) {
      FieldOf(c.name).toolTip = text;
    } else {
      toolTips[c.name] = text;
    }
  }
  void ShowFieldStart(const TComponent& field) override {
    Count("ShowFieldStart");
    events.push_back(std::string("start ") + field.name);
  }
  void OnClick(const TComponent& c, std::function<void()> f) override {
    Count("OnClick");
    clicks_[c.name] = f;
  }
  void OnFocusLost(const TComponent& c, std::function<void()> f) override {
    Count("OnFocusLost");
    focusLost_[c.name] = f;
  }
  void OnTextChanged(const TComponent& c, std::function<void()> f) override {
    Count("OnTextChanged");
    changed_[c.name] = f;
  }
  void OnPointer(const TComponent&, std::function<void(const TPointerInput&)> f) override {
    Count("OnPointer");
    pointer_ = std::move(f);
  }
  void OnWheel(const TComponent&, std::function<void(const TWheelInput&)> f) override {
    Count("OnWheel");
    wheel_ = std::move(f);
  }
  void OnViewKey(const TComponent&, std::function<void(TViewKey, bool)> f) override {
    Count("OnViewKey");
    key_ = std::move(f);
  }
  void RequestFrame(std::function<void()> next) override {
    Count("RequestFrame");
    frames_.push_back(std::move(next));
  }
  void OnEnter(const TComponent& c, std::function<void()> f) override {
    Count("OnEnter");
    enter_[c.name] = f;
  }
  int AreaHeight(const TComponent&) const override {
    Count("AreaHeight");
    return areaHeight;
  }
  void ShowPicture(const TComponent&, const TBitmap& picture, double pictureScale,
                   const TRect& changed) override {
    Count("ShowPicture");
    ++pictures;
    lastChanged = changed;
    lastScale = pictureScale;
    lastWidth = picture.Width();
    lastHeight = picture.Height();
    events.push_back("picture");
  }
  void ShowMessage(const std::string& message) override {
    Count("ShowMessage");
    messages.push_back(message);
    events.push_back("message");
  }
  void SetAccessibleDescription(const TComponent& c, const std::string& words) override {
    Count("SetAccessibleDescription");
    descriptions[c.name] = words;
  }
  double ScreenScale() const override {
    Count("ScreenScale");
    return scale;
  }
  TScreenRoom ScreenRoom() const override {
    Count("ScreenRoom");
    return {scale, available, frame};
  }
  void SetWindowScale(double windowScale) override {
    Count("SetWindowScale");
    scale = windowScale;
    windowScales.push_back(windowScale);
  }
  void OnScreenChanged(std::function<void()> moved) override {
    Count("OnScreenChanged");
    screenChanged_ = std::move(moved);
  }
  // The window moves to a screen of that scale and room.
  void MoveToScreen(double screenScale, TRect room) {
    scale = screenScale;
    available = room;
    if (screenChanged_) screenChanged_();
  }
  std::string DecimalSeparator() const override {
    Count("DecimalSeparator");
    return ".";
  }
  void ShowWorking(const TComponent&, const Working& shown) override {
    Count("ShowWorking");
    working = PlainText(shown);
    ++workings;
  }
  void SetControlShown(const TComponent& c, bool shown) override {
    Count("SetControlShown");
    if (shown) {
      hidden.erase(c.name);
    } else {
      hidden.insert(c.name);
    }
  }
  bool IsChecked(const TComponent& box) const override {
    Count("IsChecked");
    const auto found = checked.find(box.name);
    return found != checked.end() && found->second;
  }
  void SetChecked(const TComponent& box, bool state) override {
    Count("SetChecked");
    checked[box.name] = state;
  }
  void CopyToClipboard(const std::string& text) override {
    Count("CopyToClipboard");
    clipboard.push_back(text);
  }
  int Run() override {
    Count("Run");
    return 0;
  }

 private:
  void Count(const char* operation) const {
    ++callsOf[operation];
    ++calls;
  }

  using Handlers = std::map<std::string, std::function<void()>>;

  Field& FieldOf(const std::string& name) {
    const auto found = fields.find(name);
    if (found == fields.end()) throw std::logic_error("no field " + name);
    return found->second;
  }
  static void Fire(const Handlers& handlers, const std::string& name) {
    const auto found = handlers.find(name);
    if (found == handlers.end()) throw std::logic_error("nothing listens to " + name);
    found->second();
  }

  Handlers clicks_;
  Handlers changed_;
  Handlers focusLost_;
  Handlers enter_;
  std::function<void()> screenChanged_;
  std::function<void(const TPointerInput&)> pointer_;
  std::function<void(const TWheelInput&)> wheel_;
  std::function<void(TViewKey, bool)> key_;
  std::vector<std::function<void()>> frames_;
};
