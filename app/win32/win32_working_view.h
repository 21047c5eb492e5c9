// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Win32 port's view of the working: its plain text (working/plain_text.h) in a read-only
// rich edit control, each line in the colour of its part of the picture, selectable with the
// mouse and the keyboard and read by a screen reader as an edit control's text; and the
// clipboard that "Kopiraj" fills.

#include "app/win32/windows_api.h"

#include <string>

#include "working/working_content.h"

// The view's window class: a rich edit control, which shows each line in its part's colour,
// where Windows has one (Msftedit.dll), else a plain edit control.
const wchar_t* WorkingViewClass();

// Makes a read-only multi-line edit control the working's view: one of the window's Tab stops
// like any other (Tab, Shift+Tab, Enter and Esc keep their dialog meaning instead of going to
// the control), with margins of its font's size, and its lines' colours kept when its font
// changes.
void MakeWorkingView(HWND view);

// The face the working is shown in: the window's own where it has every sign the working
// writes, else the first of Windows' faces that has them all. An edit control shows a box for
// a sign its face lacks, and few faces have "∈" and "ℝ".
std::wstring WorkingFace(const std::wstring& windowFace);

// Shows the working's plain text in the view, Windows' line ends between its lines, each line
// in the colour of its part of the picture where the view is a rich edit control.
void ShowWorkingText(HWND view, const Working& working);

// Puts plain text (UTF-8, "\n" line ends) on the clipboard as Unicode text; `owner` is the
// window that fills it. Throws where the clipboard cannot be had.
void CopyToWin32Clipboard(HWND owner, const std::string& text);
