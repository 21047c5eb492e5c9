// SPDX-License-Identifier: GPL-3.0-or-later
// The working's read-only view and the clipboard.
#include "app/win32/win32_working_view.h"

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/win32/win32_text.h"
#include "working/plain_text.h"
#include "working/tone_colours.h"

namespace {

// What a rich edit view holds beside its text: each coloured line's span (in the control's
// units, where a line end is one) and colour, given again after a change of font, which takes
// the colours away.
struct TColouredLine {
  LONG from;
  LONG to;
  std::uint32_t rgb;  // 0xRRGGBB
};
using TViewColours = std::vector<TColouredLine>;

constexpr UINT_PTR kViewSubclass = 1;
// The view's new colours: lParam points to a TViewColours, which the view takes.
constexpr UINT kKeepColours = WM_APP + 1;

// Whether the views are rich edit controls (WorkingViewClass): Msftedit.dll is there.
bool RichEdits() {
  static const bool loaded = LoadLibraryW(L"Msftedit.dll") != nullptr;
  return loaded;
}

// Colours the lines out of sight, and leaves the caret at the start.
void ApplyColours(HWND view, const TViewColours& colours) {
  SendMessageW(view, WM_SETREDRAW, FALSE, 0);
  for (const TColouredLine& line : colours) {
    CHARRANGE range{line.from, line.to};
    SendMessageW(view, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR;
    format.crTextColor = RGB((line.rgb >> 16) & 0xFF, (line.rgb >> 8) & 0xFF, line.rgb & 0xFF);
    SendMessageW(view, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  }
  SendMessageW(view, EM_SETSEL, 0, 0);
  SendMessageW(view, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(view, nullptr, TRUE);
}

// A multi-line edit control asks for every key (a rich one for Tab too), and in a dialog it
// turns Tab into a move of its own and Esc into closing the parent window. Read-only, it has no use
// for any of them. A new font (another screen resolution) gets margins of its size and keeps the
// colours.
LRESULT CALLBACK ViewProcedure(HWND view, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR data) {
  auto* const colours = reinterpret_cast<TViewColours*>(data);
  switch (message) {
    case WM_GETDLGCODE:
      return DefSubclassProc(view, message, wParam, lParam) &
             ~LRESULT{DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTMESSAGE};
    case WM_SETFONT: {
      const LRESULT result = DefSubclassProc(view, message, wParam, lParam);
      LOGFONTW font{};
      if (GetObjectW(reinterpret_cast<HFONT>(wParam), sizeof font, &font) != 0) {
        const int margin = std::max(2L, std::abs(font.lfHeight) / 3);
        SendMessageW(view, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                     MAKELPARAM(margin, margin));
      }
      if (RichEdits() && !colours->empty()) ApplyColours(view, *colours);
      return result;
    }
    case kKeepColours:
      *colours = std::move(*reinterpret_cast<TViewColours*>(lParam));
      if (RichEdits()) ApplyColours(view, *colours);
      return 0;
    case WM_NCDESTROY:
      RemoveWindowSubclass(view, ViewProcedure, kViewSubclass);
      delete colours;
      break;
    default: break;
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

void MakeWorkingView(HWND view) {
  auto colours = std::make_unique<TViewColours>();
  if (SetWindowSubclass(view, ViewProcedure, kViewSubclass,
                        reinterpret_cast<DWORD_PTR>(colours.get()))) {
    colours.release();  // the view's now, until WM_NCDESTROY
  }
}

const wchar_t* WorkingViewClass() { return RichEdits() ? MSFTEDIT_CLASS : L"EDIT"; }

void ShowWorkingText(HWND view, const Working& working) {
  std::wstring text;
  TViewColours colours;
  LONG at = 0;
  ForEachPlainLine(working, [&](const std::string& line, Tone tone) {
    const std::wstring wide = Widen(line);
    text += wide + L"\r\n";
    const LONG end = at + static_cast<LONG>(wide.size());
    if (tone != Tone::Plain) colours.push_back({at, end, ToneColour(tone)});
    at = end + 1;
  });
  SetWindowTextW(view, text.c_str());
  SendMessageW(view, kKeepColours, 0, reinterpret_cast<LPARAM>(&colours));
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
