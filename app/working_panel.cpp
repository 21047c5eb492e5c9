// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/working_panel.h"

#include "working/plain_text.h"

TWorkingPanel::TWorkingPanel(TCheckBox& toggle, TButton& copy, TWorkingView& view,
                             TWindowPort& port)
    : toggle_(toggle), copy_(copy), view_(view), port_(port) {
  // The box starts checked to match hidden_, which starts false, so the panel opens shown.
  toggle_.SetChecked(true);
}

void TWorkingPanel::ShowFor(const CoordinateTexts& texts, std::string_view separator,
                            const CoordinateFieldNames& fieldNames) {
  const Working working = WorkOut(texts, separator, fieldNames);
  // The plain text comes from the same working the view is given, so Copy puts on the clipboard
  // what is on screen.
  plainText_ = PlainText(working);
  view_.Show(working);
}

void TWorkingPanel::FollowToggle() { SetHidden(!toggle_.Checked()); }

void TWorkingPanel::SetHidden(bool hidden) {
  hidden_ = hidden;
  // Setting the box here keeps it in step when the panel is hidden or shown from code rather than
  // by the user.
  toggle_.SetChecked(!hidden);
  // "Kopiraj" goes with the working: a hidden working is not to be pasted either.
  port_.SetControlShown(view_.Layout(), !hidden);
  port_.SetControlShown(copy_.Layout(), !hidden);
}

void TWorkingPanel::Copy() {
  // Nothing is copied while the text is empty, as it is before the first ShowFor.
  if (!plainText_.empty()) port_.CopyToClipboard(plainText_);
}
