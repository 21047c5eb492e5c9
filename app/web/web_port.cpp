// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/web/web_port.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>

namespace {

TWebPort* thePort = nullptr;

// The page's operations (page.js keeps them as planePage). Texts cross as UTF-8; a text coming
// back is allocated with malloc and freed here.
// clang-format off
EM_JS(void, JsCreateWindow, (const char* caption, int width, int height, int fontHeight), {
  planePage.createWindow(UTF8ToString(caption), width, height, fontHeight);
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

}  // namespace

TWebPort::TWebPort() { thePort = this; }

TWebPort::~TWebPort() {
  if (thePort == this) thePort = nullptr;
}

void TWebPort::CreateWindow(const TWindowLayout& layout) {
  JsCreateWindow(layout.caption, layout.clientWidth, layout.clientHeight, layout.fontHeight);
}

void TWebPort::CreateControl(const TComponent& c) {
  JsCreateControl(static_cast<int>(c.kind), c.name, c.left, c.top, c.width, c.height, c.caption,
                  static_cast<int>(c.colour), c.fontHeight, c.accessibleName);
}

void TWebPort::SetTabOrder(const std::vector<const TComponent*>& order) {
  std::string names;
  for (const TComponent* c : order) {
    if (!names.empty()) names += ' ';
    names += c->name;
  }
  JsSetTabOrder(names.c_str());
}

std::string TWebPort::FieldText(const TComponent& field) const {
  return Taken(JsFieldText(field.name));
}

void TWebPort::SetFieldText(const TComponent& field, const std::string& text) {
  JsSetFieldText(field.name, text.c_str());
}

void TWebPort::FocusField(const TComponent& field, bool selectAll) {
  JsFocusField(field.name, selectAll ? 1 : 0);
}

bool TWebPort::FieldTextFits(const TComponent& field) const {
  return JsFieldTextFits(field.name) != 0;
}

void TWebPort::SetToolTip(const TComponent& component, const std::string& text) {
  JsSetToolTip(component.name, text.c_str());
}

void TWebPort::ShowFieldStart(const TComponent& field) { JsShowFieldStart(field.name); }

void TWebPort::OnClick(const TComponent& button, std::function<void()> click) {
  clicks_[button.name] = std::move(click);
}

void TWebPort::OnFocusLost(const TComponent& field, std::function<void()> focusLost) {
  focusLosses_[field.name] = std::move(focusLost);
}

void TWebPort::OnTextChanged(const TComponent& field, std::function<void()> textChanged) {
  textChanges_[field.name] = std::move(textChanged);
}

void TWebPort::ShowPicture(const TComponent& image, const TBitmap& picture, const TRect& changed) {
  const int width = picture.Width();
  const int height = picture.Height();
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  rgba_.resize(count * 4);
  // Pixels are 0x00BBGGRR; the canvas takes R, G, B, A bytes, opaque. Only the changed rows
  // and columns are converted; the rest of the buffer still holds what the page shows.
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
      rgba_[4 * i] = static_cast<unsigned char>(c & 0xFF);
      rgba_[4 * i + 1] = static_cast<unsigned char>((c >> 8) & 0xFF);
      rgba_[4 * i + 2] = static_cast<unsigned char>((c >> 16) & 0xFF);
      rgba_[4 * i + 3] = 0xFF;
    }
  }
  JsShowPicture(image.name, rgba_.data(), width, height, left, top, right, bottom);
}

void TWebPort::ShowMessage(const std::string& message) {
  ++messages_;
  JsShowMessage(kProgramName, message.c_str());
}

void TWebPort::SetAccessibleDescription(const TComponent& component, const std::string& words) {
  JsSetDescription(component.name, words.c_str());
}

double TWebPort::ScreenScale() const { return JsScreenScale(); }

std::string TWebPort::DecimalSeparator() const { return Taken(JsDecimalSeparator()); }

int TWebPort::Run() {
  // The browser runs the loop: the page now takes input, and the program stays loaded after
  // main returns.
  JsRun();
  return 0;
}

bool TWebPort::Click(const std::string& name) {
  const auto handler = clicks_.find(name);
  if (handler == clicks_.end()) return false;
  const unsigned long before = messages_;
  handler->second();
  return messages_ == before;
}

void TWebPort::FocusLost(const std::string& name) {
  if (const auto handler = focusLosses_.find(name); handler != focusLosses_.end()) {
    handler->second();
  }
}

void TWebPort::TextChanged(const std::string& name) {
  if (const auto handler = textChanges_.find(name); handler != textChanges_.end()) {
    handler->second();
  }
}

// What the page calls. An exception must not leave here into the browser's frames: the main
// window's handlers guard their own work, and anything else is dropped as nothing more can be
// said then.
extern "C" {

EMSCRIPTEN_KEEPALIVE int PageClick(const char* name) {
  try {
    return thePort != nullptr && thePort->Click(name) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

EMSCRIPTEN_KEEPALIVE void PageFocusLost(const char* name) {
  try {
    if (thePort != nullptr) thePort->FocusLost(name);
  } catch (...) {
  }
}

EMSCRIPTEN_KEEPALIVE void PageTextChanged(const char* name) {
  try {
    if (thePort != nullptr) thePort->TextChanged(name);
  } catch (...) {
  }
}

}  // extern "C"
