// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/web/web_port.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/toolkit_port.h"

namespace {

// The page's operations (page.js keeps them as planePage). Texts cross as UTF-8; a text coming
// back is allocated with malloc and freed here.
// clang-format off
EM_JS(void, JsCreateWindow, (const char* caption, int width, int height, int fontHeight), {
  planePage.createWindow(UTF8ToString(caption), width, height, fontHeight);
});
EM_JS(void, JsDestroyWindow, (), {
  planePage.destroyWindow();
});
EM_JS(void, JsCreateControl, (int kind, const char* name, int left, int top, int width,
                              int height, const char* caption, int colour, int fontHeight,
                              const char* accessibleName), {
  planePage.createControl(kind, UTF8ToString(name), left, top, width, height,
                          UTF8ToString(caption), colour, fontHeight, UTF8ToString(accessibleName));
});
EM_JS(void, JsSetTabOrder, (const char* names), {
  planePage.setTabOrder(UTF8ToString(names).split(" "));
});
EM_JS(char*, JsFieldText, (const char* name), {
  const text = planePage.fieldText(UTF8ToString(name));
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});
EM_JS(void, JsSetFieldText, (const char* name, const char* text), {
  planePage.setFieldText(UTF8ToString(name), UTF8ToString(text));
});
EM_JS(void, JsFocusField, (const char* name, int selectAll), {
  planePage.focusField(UTF8ToString(name), selectAll !== 0);
});
EM_JS(int, JsFieldTextFits, (const char* name), {
  return planePage.fieldTextFits(UTF8ToString(name)) ? 1 : 0;
});
EM_JS(void, JsSetToolTip, (const char* name, const char* text), {
  planePage.setToolTip(UTF8ToString(name), UTF8ToString(text));
});
EM_JS(void, JsShowFieldStart, (const char* name), {
  planePage.showFieldStart(UTF8ToString(name));
});
EM_JS(void, JsShowPicture, (const char* name, const unsigned char* rgba, int width, int height,
                            int left, int top, int right, int bottom), {
  planePage.showPicture(UTF8ToString(name), HEAPU8.subarray(rgba, rgba + width * height * 4),
                        width, height, left, top, right, bottom);
});
EM_JS(void, JsShowMessage, (const char* title, const char* message), {
  planePage.showMessage(UTF8ToString(title), UTF8ToString(message));
});
EM_JS(void, JsSetDescription, (const char* name, const char* words), {
  planePage.setDescription(UTF8ToString(name), UTF8ToString(words));
});
EM_JS(double, JsScreenScale, (), {
  return planePage.screenScale();
});
EM_JS(char*, JsDecimalSeparator, (), {
  const text = planePage.decimalSeparator();
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});
EM_JS(void, JsRun, (), {
  planePage.run();
});
// clang-format on

std::string Taken(char* text) {
  std::string copy(text);
  std::free(text);
  return copy;
}

// What the port keeps: the main window's handlers by the component's name, and the picture's
// pixels as the page's canvas takes them.
struct TWeb {
  TWeb();
  ~TWeb();
  TWeb(const TWeb&) = delete;
  TWeb& operator=(const TWeb&) = delete;

  void Forget() {
    clicks.clear();
    focusLosses.clear();
    textChanges.clear();
    screenChanged = nullptr;
  }
  static void Call(const std::map<std::string, std::function<void()>>& handlers, const char* name) {
    if (const auto handler = handlers.find(name); handler != handlers.end()) handler->second();
  }

  std::map<std::string, std::function<void()>> clicks;
  std::map<std::string, std::function<void()>> focusLosses;
  std::map<std::string, std::function<void()>> textChanges;
  std::function<void()> screenChanged;
  unsigned long messages = 0;
  std::vector<unsigned char> rgba;
};

TWeb* thePage = nullptr;

TWeb::TWeb() { thePage = this; }

TWeb::~TWeb() {
  if (thePage == this) thePage = nullptr;
}

}  // namespace

using TWebPort = TToolkitPort<TWeb>;

template <>
void TWebPort::CreateWindow(const TWindowLayout& layout) {
  toolkit.Forget();
  JsDestroyWindow();
  JsCreateWindow(layout.caption, layout.clientWidth, layout.clientHeight, layout.fontHeight);
}

template <>
void TWebPort::DestroyWindow() {
  toolkit.Forget();
  JsDestroyWindow();
}

template <>
void TWebPort::CreateControl(const TComponent& c) {
  JsCreateControl(static_cast<int>(c.kind), c.name, c.left, c.top, c.width, c.height, c.caption,
                  static_cast<int>(c.colour), c.fontHeight, c.accessibleName);
}

template <>
void TWebPort::SetTabOrder(const std::vector<const TComponent*>& order) {
  std::string names;
  for (const TComponent* c : order) {
    if (!names.empty()) names += ' ';
    names += c->name;
  }
  JsSetTabOrder(names.c_str());
}

template <>
std::string TWebPort::FieldText(const TComponent& field) const {
  return Taken(JsFieldText(field.name));
}

template <>
void TWebPort::SetFieldText(const TComponent& field, const std::string& text) {
  JsSetFieldText(field.name, text.c_str());
}

template <>
void TWebPort::FocusField(const TComponent& field, bool selectAll) {
  JsFocusField(field.name, selectAll ? 1 : 0);
}

template <>
bool TWebPort::FieldTextFits(const TComponent& field) const {
  return JsFieldTextFits(field.name) != 0;
}

template <>
void TWebPort::SetToolTip(const TComponent& component, const std::string& text) {
  JsSetToolTip(component.name, text.c_str());
}

template <>
void TWebPort::ShowFieldStart(const TComponent& field) {
  JsShowFieldStart(field.name);
}

template <>
void TWebPort::OnClick(const TComponent& button, std::function<void()> click) {
  toolkit.clicks[button.name] = std::move(click);
}

template <>
void TWebPort::OnFocusLost(const TComponent& field, std::function<void()> focusLost) {
  toolkit.focusLosses[field.name] = std::move(focusLost);
}

template <>
void TWebPort::OnTextChanged(const TComponent& field, std::function<void()> textChanged) {
  toolkit.textChanges[field.name] = std::move(textChanged);
}

// The page gives the drawing area the layout's size, scaled as a whole.
template <>
int TWebPort::AreaHeight(const TComponent& image) const {
  return image.height;
}

template <>
void TWebPort::ShowPicture(const TComponent& image, const TBitmap& picture, double,
                           const TRect& changed) {
  const int width = picture.Width();
  const int height = picture.Height();
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::vector<unsigned char>& rgba = toolkit.rgba;
  rgba.resize(count * 4);
  // Pixels are 0x00BBGGRR; the canvas takes R, G, B, A bytes, opaque. Only the changed part is
  // converted; the rest of the buffer still holds what the page shows.
  const int left = std::clamp(changed.left, 0, width);
  const int right = std::clamp(changed.right, left, width);
  const int top = std::clamp(changed.top, 0, height);
  const int bottom = std::clamp(changed.bottom, top, height);
  const TColor* pixels = picture.Data();
  for (int y = top; y < bottom; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = left; x < right; ++x) {
      const std::size_t i = row + static_cast<std::size_t>(x);
      const TColor c = pixels[i];
      rgba[4 * i] = static_cast<unsigned char>(c & 0xFF);
      rgba[4 * i + 1] = static_cast<unsigned char>((c >> 8) & 0xFF);
      rgba[4 * i + 2] = static_cast<unsigned char>((c >> 16) & 0xFF);
      rgba[4 * i + 3] = 0xFF;
    }
  }
  JsShowPicture(image.name, rgba.data(), width, height, left, top, right, bottom);
}

template <>
void TWebPort::ShowMessage(const std::string& message) {
  ++toolkit.messages;
  JsShowMessage(kProgramName, message.c_str());
}

template <>
void TWebPort::SetAccessibleDescription(const TComponent& component, const std::string& words) {
  JsSetDescription(component.name, words.c_str());
}

// The page lays itself out for the browser's window, whatever its size: the design always fits
// (the page scrolls), and the scale is the drawing area's on the page, as the browser gives it
// at each moment (its zoom, the screen's pixel ratio, a phone's narrow layout).
template <>
double TWebPort::ScreenScale() const {
  return JsScreenScale();
}

template <>
TScreenRoom TWebPort::ScreenRoom() const {
  constexpr int kUnbounded = 1 << 20;
  return {JsScreenScale(), {kUnbounded, kUnbounded}, {0, 0}};
}

template <>
void TWebPort::SetWindowScale(double) {}

template <>
void TWebPort::OnScreenChanged(std::function<void()> moved) {
  toolkit.screenChanged = std::move(moved);
}

template <>
std::string TWebPort::DecimalSeparator() const {
  return Taken(JsDecimalSeparator());
}

// The browser runs the loop: the page takes input from now on, and the program stays loaded
// after main returns.
template <>
int TWebPort::Run() {
  JsRun();
  return 0;
}

std::unique_ptr<TWindowPort> StartWebPort() { return std::make_unique<TWebPort>(); }

// What the page calls, by the component's name. An exception must not leave here into the
// browser's frames: the main window's handlers throw nothing, and anything else is dropped, as
// nothing more can be said then.
extern "C" {

// Answers whether the click ended without a message (the page then writes the texts into its
// address).
EMSCRIPTEN_KEEPALIVE int PageClick(const char* name) {
  try {
    if (thePage == nullptr || !thePage->clicks.contains(name)) return 0;
    const unsigned long before = thePage->messages;
    TWeb::Call(thePage->clicks, name);
    return thePage != nullptr && thePage->messages == before ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

EMSCRIPTEN_KEEPALIVE void PageFocusLost(const char* name) {
  try {
    if (thePage != nullptr) TWeb::Call(thePage->focusLosses, name);
  } catch (...) {
  }
}

// The drawing area's scale on the page has changed (a zoom, another screen, the layout).
EMSCRIPTEN_KEEPALIVE void PageScreenChanged() {
  try {
    if (thePage != nullptr && thePage->screenChanged) thePage->screenChanged();
  } catch (...) {
  }
}

EMSCRIPTEN_KEEPALIVE void PageTextChanged(const char* name) {
  try {
    if (thePage != nullptr) TWeb::Call(thePage->textChanges, name);
  } catch (...) {
  }
}

}  // extern "C"
