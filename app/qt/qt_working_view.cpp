// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/qt_working_view.h"

#include <QClipboard>
#include <QGuiApplication>

#include "working/rich_text.h"

TQtWorkingView::TQtWorkingView(QWidget* parent, const char* name, int left, int top, int width,
                               int height)
    : QTextEdit(parent) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(left, top, width, height);
  setReadOnly(true);
  // Read-only takes the keyboard's selection away; Tab must still leave the view.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setTabChangesFocus(true);
  // The tone colours are chosen for a white background, whatever the style's base.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  setPalette(palette);
}

void TQtWorkingView::Show(const Working& working) {
  setHtml(QString::fromStdString(RichText(working)));
}

void CopyToQtClipboard(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}
