// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window side of reading the coordinates, for the main window of either window layer: the
// eighteen fields' texts in reading order. The fields' names are the same on every layer.

#include "app/redraw.h"
#include "geometry/coordinate_input.h"

template <typename Form>
class FormCoordinateFields final : public CoordinateFields {
 public:
  explicit FormCoordinateFields(const Form& form) : form_(form) {}
  CoordinateTexts Texts() const override {
    const Form& f = form_;
    return {f.Edit7->GetText(),  f.Edit9->GetText(),  f.Edit10->GetText(), f.Edit11->GetText(),
            f.Edit12->GetText(), f.Edit13->GetText(), f.Edit14->GetText(), f.Edit15->GetText(),
            f.Edit16->GetText(), f.Edit17->GetText(), f.Edit18->GetText(), f.Edit19->GetText(),
            f.Edit20->GetText(), f.Edit21->GetText(), f.Edit22->GetText(), f.Edit23->GetText(),
            f.Edit24->GetText(), f.Edit25->GetText()};
  }

 private:
  const Form& form_;
};
