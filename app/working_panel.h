// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working panel beside the picture: the worked solution for what was in the fields at the
// last press of the draw button, a box that hides and shows it (a class may work it out first)
// and "Kopiraj", which puts its plain-text form on the clipboard. No toolkit.

#include <string>
#include <string_view>

#include "app/controls.h"
#include "geometry/coordinate_input.h"
#include "working/working.h"

class TWorkingPanel {
 public:
  // Shown, and empty until the first working.
  TWorkingPanel(TCheckBox& toggle, TButton& copy, TWorkingView& view, TWindowPort& port);

  // The working for these field texts, read with `separator`, in place of the last.
  void ShowFor(const CoordinateTexts& texts, std::string_view separator,
               const CoordinateFieldNames& fieldNames);
  // The view and "Kopiraj" follow the box, after the user has changed it.
  void FollowToggle();
  // Hidden or shown, the box set to match.
  void SetHidden(bool hidden);
  bool Hidden() const { return hidden_; }
  // The plain-text form of the working shown on the clipboard; nothing before the first.
  void Copy();
  // The plain-text form of the working shown; empty before the first.
  const std::string& ShownText() const { return plainText_; }

 private:
  TCheckBox& toggle_;
  TButton& copy_;
  TWorkingView& view_;
  TWindowPort& port_;
  bool hidden_ = false;
  std::string plainText_;
};
