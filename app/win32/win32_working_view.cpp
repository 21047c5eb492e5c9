// SPDX-License-Identifier: GPL-3.0-or-later
// The working's read-only view and the clipboard.
#include "app/win32/win32_working_view.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <stdexcept>
#include <vector>

#include "app/win32/win32_text.h"
#include "working/plain_text.h"

namespace {

// A multi-line edit control asks for every key, and in a dialog it turns Tab into a move of
// its own and Esc into closing the parent window. Read-only, it has no use for any of them.
LRESULT CALLBACK DialogKeysProcedure(HWND view, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR) {
  if (message == WM_GETDLGCODE) {
    return DefSubclassProc(view, message, wParam, lParam) & ~LRESULT{DLGC_WANTALLKEYS};
  }
  return DefSubclassProc(view, message, wParam, lParam);
}

std::wstring WithWindowsLineEnds(const std::wstring& text) {
  std::wstring out;
  out.reserve(text.size() + text.size() / 16);
  for (const wchar_t c : text) {
    if (c == L'\n') out += L'\r';
    out += c;
  }
  return out;
}

// Whether the face is installed as itself (the font mapper would give another in its place)
// and has a glyph for each character.
bool HasEvery(HDC screen, const std::wstring& face, const std::wstring& characters) {
  const HFONT font =
      CreateFontW(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face.c_str());
  if (font == nullptr) return false;
  const HGDIOBJ previous = SelectObject(screen, font);
  wchar_t given[LF_FACESIZE] = L"";
  GetTextFaceW(screen, LF_FACESIZE, given);
  std::vector<WORD> glyphs(characters.size());
  const bool all = _wcsicmp(given, face.c_str()) == 0 &&
                   GetGlyphIndicesW(screen, characters.c_str(), static_cast<int>(characters.size()),
                                    glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR &&
                   std::find(glyphs.begin(), glyphs.end(), WORD{0xFFFF}) == glyphs.end();
  SelectObject(screen, previous);
  DeleteObject(font);
  return all;
}

}  // namespace

std::wstring WorkingFace(const std::wstring& windowFace) {
  // The signs of the working's formulas beyond those every face has.
  static const std::wstring kSigns = L"×·−√≈°φ∈ℝ₀₁₂₃₄₅₆₇₈₉";
  const HDC screen = GetDC(nullptr);
  std::wstring chosen = windowFace;
  for (const wchar_t* face : {windowFace.c_str(), L"Segoe UI", L"Segoe UI Symbol", L"Cambria Math",
                              L"Arial Unicode MS", L"DejaVu Sans"}) {
    if (HasEvery(screen, face, kSigns)) {
      chosen = face;
      break;
    }
  }
  ReleaseDC(nullptr, screen);
  return chosen;
}

void KeepDialogKeys(HWND view) { SetWindowSubclass(view, DialogKeysProcedure, 1, 0); }

void ShowWorkingText(HWND view, const Working& working) {
  SetWindowTextW(view, WithWindowsLineEnds(Widen(PlainText(working))).c_str());
}

void CopyToWin32Clipboard(HWND owner, const std::string& text) {
  const std::wstring wide = WithWindowsLineEnds(Widen(text));
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) throw std::runtime_error("Izračuna ni bilo mogoče kopirati.");
  void* const target = GlobalLock(memory);
  if (target == nullptr) {
    GlobalFree(memory);
    throw std::runtime_error("Izračuna ni bilo mogoče kopirati.");
  }
  std::memcpy(target, wide.c_str(), bytes);
  GlobalUnlock(memory);
  // Another program may hold the clipboard for a moment.
  bool opened = false;
  for (int attempt = 0; attempt < 10 && !(opened = OpenClipboard(owner) != 0); ++attempt) {
    Sleep(10);
  }
  if (!opened) {
    GlobalFree(memory);
    throw std::runtime_error("Odložišče je zasedeno: izračuna ni bilo mogoče kopirati.");
  }
  EmptyClipboard();
  // Once set, the memory is the clipboard's.
  const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  if (!set) {
    GlobalFree(memory);
    throw std::runtime_error("Izračuna ni bilo mogoče kopirati.");
  }
}
