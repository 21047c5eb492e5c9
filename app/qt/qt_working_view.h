// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt port's view of the working: rich text (working/rich_text.h) in a read-only view whose
// text can be selected with the mouse and the keyboard and is read by a screen reader; and the
// clipboard that "Kopiraj" fills.

#include <QTextEdit>

#include <string>

#include "working/working_content.h"

class TQtWorkingView : public QTextEdit {
 public:
  TQtWorkingView(QWidget* parent, const char* name, int left, int top, int width, int height);

  void Show(const Working& working);
};

// Puts plain text on the system's clipboard.
void CopyToQtClipboard(const std::string& text);
