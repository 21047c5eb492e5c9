// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's operations as the port calls them: each goes to the part of the page's scripts
// that does it (planePage.window, .controls, .drawingArea, .messageBox, .accessibility, .page;
// app/web/web_*.js). A control is named by its row of the layout. Texts cross as UTF-8; a text
// coming back is allocated with malloc and freed by PageText. Included by web_port.cpp only.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <string>

// clang-format off
EM_JS(void, JsCreateWindow, (int width, int height, int fontHeight, int rows), {
  planePage.window.create(width, height, fontHeight, rows);
});
// The port calls this before it creates each window as well as when it destroys one, so the page's
// destroy can run when no window has been made yet.
EM_JS(void, JsDestroyWindow, (), {
  planePage.window.destroy();
});
// Each component of kind Image comes here instead of JsCreateControl. It gets only its row, name,
// layout size and accessible name, with no position, caption or colour.
EM_JS(void, JsCreateDrawingArea, (int row, const char* name, int width, int height,
                                  const char* accessibleName), {
  planePage.drawingArea.create(row, UTF8ToString(name), width, height,
                               UTF8ToString(accessibleName));
});
// The kind and the colour cross as plain ints. They are cast from TComponentKind and TColor by the
// port, so the page's scripts must read them by the same numbering.
EM_JS(void, JsCreateControl, (int kind, int row, const char* name, int left, int top, int width,
                              int height, const char* caption, int colour, int fontHeight,
                              const char* accessibleName), {
  planePage.controls.create(kind, row, UTF8ToString(name), left, top, width, height,
                            UTF8ToString(caption), colour, fontHeight,
                            UTF8ToString(accessibleName));
});
// `rows` is a byte address in the module's memory, and HEAP32 is indexed in 4-byte ints, hence `>>
// 2`. For example, rows at byte 1024 with count 3 reads HEAP32[256..258]. Array.from copies them,
// so the caller's vector may go once this returns.
EM_JS(void, JsSetTabOrder, (const int* rows, int count), {
  planePage.window.setTabOrder(Array.from(HEAP32.subarray(rows >> 2, (rows >> 2) + count)));
});
// lengthBytesUTF8 counts bytes, not characters, and the +1 makes room for the terminating zero:
// "é" needs 2 bytes, so size 3. The malloc'd copy belongs to the caller, who hands it to PageText.
EM_JS(char*, JsFieldText, (int row), {
  const text = planePage.controls.fieldText(row);
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});
EM_JS(void, JsSetFieldText, (int row, const char* text), {
  planePage.controls.setFieldText(row, UTF8ToString(text));
});
EM_JS(void, JsFocusField, (int row, int selectAll), {
  planePage.window.focusField(row, selectAll !== 0);
});
// A JavaScript boolean crosses as 1 or 0.
EM_JS(int, JsFieldTextFits, (int row), {
  return planePage.controls.fieldTextFits(row) ? 1 : 0;
});
EM_JS(void, JsSetToolTip, (int row, const char* text), {
  planePage.controls.setToolTip(row, UTF8ToString(text));
});
EM_JS(void, JsSetPictureHelp, (int row, const char* text), {
  planePage.drawingArea.setHelp(row, UTF8ToString(text));
});
EM_JS(void, JsShowFieldStart, (int row), {
  planePage.controls.showFieldStart(row);
});
// The subarray is a view on module memory, not a copy, so it holds only while this call runs. It
// spans 4 bytes per pixel: 100 by 50 pixels is 20000 bytes. The last four numbers are the changed
// rectangle, already clamped by the port.
EM_JS(void, JsShowPicture, (int row, const std::uint32_t* rgba, int width, int height, int left,
                            int top, int right, int bottom), {
  planePage.drawingArea.showPicture(row, HEAPU8.subarray(rgba, rgba + width * height * 4),
                                    width, height, left, top, right, bottom);
});
// Each call asks for one frame. The port calls this only when no frame is waiting, so one browser
// frame serves all the requests made before it.
EM_JS(void, JsRequestFrame, (), {
  requestAnimationFrame(() => planePage.drawingArea.frame());
});
EM_JS(void, JsShowMessage, (const char* title, const char* message), {
  planePage.messageBox.show(UTF8ToString(title), UTF8ToString(message));
});
EM_JS(void, JsSetDescription, (int row, const char* words), {
  planePage.accessibility.setDescription(row, UTF8ToString(words));
});
EM_JS(double, JsScreenScale, (), {
  return planePage.window.screenScale();
});
// Same copy-out pattern as JsFieldText; PageText frees the result.
EM_JS(char*, JsDecimalSeparator, (), {
  const text = planePage.page.decimalSeparator();
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});
// The page's address as UTF-8, allocated for PageText to free.
EM_JS(char*, JsAddress, (), {
  const text = planePage.page.address();
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});
EM_JS(void, JsShowWorking, (int row, const char* html), {
  planePage.controls.showWorking(row, UTF8ToString(html));
});
EM_JS(void, JsSetShown, (int row, int shown), {
  planePage.controls.setShown(row, shown !== 0);
});
EM_JS(int, JsIsChecked, (int row), {
  return planePage.controls.isChecked(row) ? 1 : 0;
});
EM_JS(void, JsSetChecked, (int row, int checked), {
  planePage.controls.setChecked(row, checked !== 0);
});
EM_JS(void, JsCopyText, (const char* text), {
  planePage.controls.copyText(UTF8ToString(text));
});
EM_JS(void, JsRun, (), {
  planePage.page.run();
});
// clang-format on

// A text the page allocated, copied and freed.
inline std::string PageText(char* text) {
  // The copy is taken first, because the bytes belong to the page's malloc and are gone after the
  // free.
  std::string copy(text);
  std::free(text);
  return copy;
}
