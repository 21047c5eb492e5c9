// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the text of the working's view in a running program's window, as any other program
// (a screen reader among them) gets it with WM_GETTEXT: UTF-8, "\n" line ends. The Windows
// window test compares it with the working's plain text.
// Usage: windows_view_text WINDOW-TITLE

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// The window's read-only multi-line edit control, plain or rich: the working's view.
BOOL CALLBACK FindView(HWND child, LPARAM found) {
  wchar_t className[32] = {};
  GetClassNameW(child, className, 32);
  const LONG style = GetWindowLongW(child, GWL_STYLE);
  const bool edit = lstrcmpiW(className, L"Edit") == 0 || lstrcmpiW(className, L"RICHEDIT50W") == 0;
  if (edit && (style & ES_MULTILINE) != 0) {
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: windows_view_text WINDOW-TITLE\n", stderr);
    return 2;
  }
  const HWND window = FindWindowA(nullptr, argv[1]);
  HWND view = nullptr;
  if (window != nullptr) EnumChildWindows(window, FindView, reinterpret_cast<LPARAM>(&view));
  if (view == nullptr) {
    std::fprintf(stderr, "no view of the working in a window \"%s\"\n", argv[1]);
    return 1;
  }
  const auto length = static_cast<std::size_t>(SendMessageW(view, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(length + 1, L'\0');
  const auto copied = static_cast<std::size_t>(SendMessageW(
      view, WM_GETTEXT, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data())));
  text.resize(copied);
  // A plain edit control ends its lines with "\r\n", a rich one with "\r" alone.
  std::wstring lines;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != L'\r') {
      lines += text[i];
    } else if (i + 1 == text.size() || text[i + 1] != L'\n') {
      lines += L'\n';
    }
  }
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, lines.data(), static_cast<int>(lines.size()),
                                        nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, lines.data(), static_cast<int>(lines.size()), utf8.data(), bytes,
                      nullptr, nullptr);
  _setmode(_fileno(stdout), _O_BINARY);  // "\n" as it is, not "\r\n"
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  return 0;
}
