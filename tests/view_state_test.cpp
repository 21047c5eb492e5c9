// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/view_state.h"

#include <gtest/gtest.h>

#include "program_state.h"

namespace {

// Resets the program state before each test, so ViewState never carries steps or counts from
// another test.
class ViewStateTest : public ::testing::Test {
 protected:
  // Runs before every TEST_F below.
  void SetUp() override { ResetProgramState(); }
};

// Steps taken before the first ApplyViewDefaults are all overwritten by the defaults. drawCount
// reads 2 after that first call.
TEST_F(ViewStateTest, FirstCycleSetsTheDefaultsWhateverWasSteppedBefore) {
  ApplyViewStep(ViewStep::AlfaUp);
  ApplyViewStep(ViewStep::ZoomDown);
  ApplyViewStep(ViewStep::ShiftYUp);
  ApplyViewDefaults();
  EXPECT_EQ(ViewState.alfa, -60.0);
  EXPECT_EQ(ViewState.beta, 60.0);
  EXPECT_EQ(ViewState.zoom, 200.0);
  EXPECT_EQ(ViewState.distance, 300.0);
  EXPECT_EQ(ViewState.shiftX, 100.0);
  EXPECT_EQ(ViewState.shiftY, -250.0);
  EXPECT_EQ(ViewState.drawCount, 2.0);
}

// Only the first call sets defaults. The second keeps beta at 60 - 10 = 50 and only raises
// drawCount to 3.
TEST_F(ViewStateTest, LaterCyclesOnlyCount) {
  ApplyViewDefaults();
  ApplyViewStep(ViewStep::BetaDown);
  ApplyViewDefaults();
  EXPECT_EQ(ViewState.beta, 50.0);
  EXPECT_EQ(ViewState.drawCount, 3.0);
}

// Uses member pointers, so one loop checks that each step changes only its own field by ±10. Every
// other field, drawCount included, must stay as it was.
TEST_F(ViewStateTest, EachStepChangesItsOwnFieldByTen) {
  struct Row {
    ViewStep step;
    double TViewState::*field;
    double change;
  };
  const Row rows[] = {
      {ViewStep::AlfaUp, &TViewState::alfa, 10},
      {ViewStep::AlfaDown, &TViewState::alfa, -10},
      {ViewStep::BetaUp, &TViewState::beta, 10},
      {ViewStep::BetaDown, &TViewState::beta, -10},
      {ViewStep::ZoomUp, &TViewState::zoom, 10},
      {ViewStep::ZoomDown, &TViewState::zoom, -10},
      {ViewStep::ShiftXUp, &TViewState::shiftX, 10},
      {ViewStep::ShiftXDown, &TViewState::shiftX, -10},
      {ViewStep::ShiftYUp, &TViewState::shiftY, 10},
      {ViewStep::ShiftYDown, &TViewState::shiftY, -10},
      {ViewStep::DistanceUp, &TViewState::distance, 10},
      {ViewStep::DistanceDown, &TViewState::distance, -10},
  };
  for (const Row& row : rows) {
    // Resets to the defaults before each row, so the rows' changes do not add up.
    SetDefaultView();
    TViewState expected = ViewState;
    // Applies the row's expected change to the named field only.
    expected.*row.field += row.change;
    ApplyViewStep(row.step);
    for (double TViewState::*f :
         {&TViewState::alfa, &TViewState::beta, &TViewState::zoom, &TViewState::distance,
          &TViewState::shiftX, &TViewState::shiftY, &TViewState::drawCount}) {
      EXPECT_EQ(ViewState.*f, expected.*f) << static_cast<int>(row.step);
    }
  }
}

// Steps are plain additions with no wrap-around. Six AlfaUp steps take -60 to 0, and thirty-six
// more reach 360 rather than returning to 0. ZoomUp then ZoomDown lands exactly back on 200.
TEST_F(ViewStateTest, StepsAreExactAndNotReduced) {
  SetDefaultView();
  for (int i = 0; i < 6; ++i) ApplyViewStep(ViewStep::AlfaUp);
  EXPECT_EQ(ViewState.alfa, 0.0);
  for (int i = 0; i < 36; ++i) ApplyViewStep(ViewStep::AlfaUp);
  EXPECT_EQ(ViewState.alfa, 360.0);
  ApplyViewStep(ViewStep::ZoomUp);
  ApplyViewStep(ViewStep::ZoomDown);
  EXPECT_EQ(ViewState.zoom, 200.0);
}

}  // namespace
