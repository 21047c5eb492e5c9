// SPDX-License-Identifier: GPL-3.0-or-later
// The view by hand: a drag's pixels as whole degrees and pixels, the wheel's notches as whole
// steps, the keys as the step buttons, and the main window's handling over a fake port: one
// cycle a frame, nothing before the first picture, a failing view during a drag.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/scene_description.h"
#include "app/view_gestures.h"
#include "fake_window_port.h"
#include "geometry/number_text.h"
#include "main_window_fixture.h"
#include "program_state.h"
#include "view/view_state.h"
#include "window_scenes.h"

namespace {

using Phase = TPointerInput::Phase;

TEST(ViewGestures, ADragTurnsByWholeDegreesAndMovesByWholePixels) {
  const struct {
    double pixels;
    int degrees;
  } degrees[] = {{0, 0},   {3.2, 0},    {3.25, 1},  {-3.25, -1},  {6.49, 1},
                 {6.5, 2}, {-12.9, -3}, {585, 180}, {-585, -180}, {1e300, 1000000}};
  for (const auto& c : degrees) EXPECT_EQ(DragDegrees(c.pixels), c.degrees) << c.pixels;

  TViewState start;
  start.alfa = -60;
  start.beta = 60;
  start.shiftX = 100;
  start.shiftY = -250;
  TViewState now = start;
  now.zoom = 210;  // changed by the wheel meanwhile: kept
  const struct {
    const char* what;
    double dx, dy;
    bool moves;
    double alfa, beta, shiftX, shiftY;
  } views[] = {
      {"right and down: the front turns right, the top tips nearer", 20, 10, false, -66, 57, 100,
       -250},
      {"left and up", -292.5, -0.5, false, 30, 60, 100, -250},
      {"a move follows the pointer, y down", 12.4, 7.6, true, -60, 60, 112, -258},
      {"half pixels round away from the start", -0.5, -3.5, true, -60, 60, 99, -246},
  };
  for (const auto& c : views) {
    const TViewState view = DraggedView(start, now, c.dx, c.dy, c.moves);
    EXPECT_EQ(view.alfa, c.alfa) << c.what;
    EXPECT_EQ(view.beta, c.beta) << c.what;
    EXPECT_EQ(view.shiftX, c.shiftX) << c.what;
    EXPECT_EQ(view.shiftY, c.shiftY) << c.what;
    EXPECT_EQ(view.zoom, 210) << c.what;
  }
}

TEST(ViewGestures, WheelFractionsMakeWholeStepsInEitherDirection) {
  const struct {
    const char* what;
    std::vector<double> notches;
    std::vector<int> steps;
  } cases[] = {
      {"a wheel's notches", {1, 1, -1, 3}, {1, 1, -1, 3}},
      {"a trackpad's small deltas", {0.4, 0.4, 0.4, 0.4, 0.4}, {0, 0, 1, 0, 1}},
      {"turned back before a step", {0.75, -0.5, -0.5, -0.75}, {0, 0, 0, -1}},
      {"not a number", {0.5, std::nan(""), 0.5}, {0, 0, 1}},
  };
  for (const auto& c : cases) {
    TWheelSteps wheel;
    std::vector<int> steps;
    for (const double n : c.notches) steps.push_back(wheel.Add(n));
    EXPECT_EQ(steps, c.steps) << c.what;
  }
  EXPECT_NEAR(PinchNotches(1.05), 1.0, 1e-12);
  EXPECT_NEAR(PinchNotches(1 / 1.05), -1.0, 1e-12);
  EXPECT_EQ(PinchNotches(1.0), 0.0);
  EXPECT_EQ(PinchNotches(0.0), 0.0);
}

class ViewByHandTest : public MainWindowFixture {
 protected:
  void Draw(const char* const (&texts)[18]) {
    Type(texts);
    port_.Click("Button1");
    ASSERT_TRUE(port_.messages.empty());
  }
};

TEST_F(ViewByHandTest, BeforeTheFirstPictureTheHandDoesNothing) {
  Type(kPerpendicularPlanes);
  port_.Point(Phase::Press, 100, 100);
  port_.Point(Phase::Move, 300, 200);
  port_.TurnWheel(3);
  EXPECT_EQ(port_.NextFrame(), 0);
  port_.Point(Phase::Release, 300, 200);
  EXPECT_EQ(port_.pictures, 0);
  EXPECT_EQ(ViewState.drawCount, 1.0);
  EXPECT_EQ(port_.descriptions["Image1"], DescribeBlankPicture());
}

// However many moves come between two frames, one cycle draws the latest place; the picture's
// words change once, when the drag ends.
TEST_F(ViewByHandTest, MovesAreCoalescedIntoOneCycleAFrame) {
  Draw(kPerpendicularPlanes);
  const std::string before = port_.descriptions["Image1"];
  const int described = port_.callsOf["SetAccessibleDescription"];
  const double drawn = ViewState.drawCount;
  port_.Point(Phase::Press, 100, 100);
  for (int x = 101; x <= 165; ++x) port_.Point(Phase::Move, x, 100);
  EXPECT_EQ(port_.FramesAsked(), 1u);
  EXPECT_EQ(port_.NextFrame(), 1);
  EXPECT_EQ(ViewState.drawCount, drawn + 1);
  EXPECT_EQ(ViewState.alfa, -60 - 20);  // 65 pixels
  EXPECT_EQ(port_.pictures, 2);
  // Within the same degree: no cycle.
  port_.Point(Phase::Move, 166, 101);
  port_.NextFrame();
  EXPECT_EQ(ViewState.drawCount, drawn + 1);
  port_.Point(Phase::Move, 100, 165);
  port_.NextFrame();
  EXPECT_EQ(ViewState.alfa, -60);
  EXPECT_EQ(ViewState.beta, 60 - 20);
  EXPECT_EQ(port_.callsOf["SetAccessibleDescription"], described);
  // The place where it ends is drawn at once.
  port_.Point(Phase::Release, 100, 100 + 13 * 5);
  EXPECT_EQ(port_.FramesAsked(), 0u);
  EXPECT_EQ(ViewState.beta, 60 - 20);
  EXPECT_EQ(port_.callsOf["SetAccessibleDescription"], described + 1);
  EXPECT_NE(port_.descriptions["Image1"], before);
  EXPECT_NE(
      port_.descriptions["Image1"].find(
          " Pogled: Alfa -60, Beta 40, povečevanje 200, razdalja 300, X smer 100, Y smer -250."),
      std::string::npos);
  EXPECT_TRUE(port_.messages.empty());
  // A move after the release turns nothing.
  port_.Point(Phase::Move, 400, 400);
  EXPECT_EQ(port_.NextFrame(), 0);
}

TEST_F(ViewByHandTest, AMoveDragShiftsThePictureAfterThePointer) {
  Draw(kPerpendicularPlanes);
  port_.Point(Phase::Press, 50, 50, true);
  port_.Point(Phase::Move, 80.4, 20.6);
  port_.Point(Phase::Release, 80.4, 20.6);
  EXPECT_EQ(ViewState.shiftX, 100 + 30);
  EXPECT_EQ(ViewState.shiftY, -250 + 29);
  EXPECT_EQ(ViewState.alfa, -60);
}

// From straight above (beta 0) the far patch cannot become pixels: the cycle stops while
// drawing. During the drag no message opens; where the drag ends, one does.
TEST_F(ViewByHandTest, AFailingViewDuringADragIsReportedOnceWhereItEnds) {
  Draw(kFarSecondPatch);
  const struct {
    const char* what;
    double endY;
    std::vector<std::string> messages;
  } cases[] = {
      {"through the failing view and back", 0, {}},
      {"ending on it", 195, {"Točke ni mogoče narisati: njena koordinata je zunaj obsega."}},
  };
  for (const auto& c : cases) {
    ViewState.beta = 60;
    port_.messages.clear();
    port_.Point(Phase::Press, 10, 0);
    port_.Point(Phase::Move, 10, 195);  // beta 0
    port_.NextFrame();
    EXPECT_EQ(ViewState.beta, 0) << c.what;
    EXPECT_TRUE(port_.messages.empty()) << c.what;
    EXPECT_NE(port_.descriptions["Image1"], DescribeUnfinishedPicture()) << c.what;
    const int pictures = port_.pictures;
    port_.Point(Phase::Move, 10, 196);  // the same degree: nothing
    port_.NextFrame();
    EXPECT_EQ(port_.pictures, pictures) << c.what;
    port_.Point(Phase::Release, 10, c.endY);
    EXPECT_EQ(port_.messages.size(), c.messages.size()) << c.what;
    const std::string& words = port_.descriptions["Image1"];
    EXPECT_EQ(words.rfind(DescribeUnfinishedPicture(), 0) == 0, !c.messages.empty()) << c.what;
    EXPECT_EQ(words.substr(words.size() - DescribeView(ViewState, ".").size()),
              DescribeView(ViewState, "."))
        << c.what;
  }
}

// Each key does exactly what its step button does, through the button's own handler.
TEST_F(ViewByHandTest, TheViewKeysAreTheStepButtons) {
  Draw(kPerpendicularPlanes);
  const struct {
    TViewKey key;
    bool shift;
    const char* button;
  } cases[] = {
      {TViewKey::Left, false, "Button2"},    {TViewKey::Right, false, "Button3"},
      {TViewKey::Up, false, "Button4"},      {TViewKey::Down, false, "Button5"},
      {TViewKey::Plus, false, "Button6"},    {TViewKey::Minus, false, "Button7"},
      {TViewKey::Right, true, "Button8"},    {TViewKey::Left, true, "Button9"},
      {TViewKey::Up, true, "Button10"},      {TViewKey::Down, true, "Button11"},
      {TViewKey::PageUp, false, "Button12"}, {TViewKey::PageDown, false, "Button13"},
      {TViewKey::PageUp, true, "Button12"},  {TViewKey::Plus, true, "Button6"},
  };
  for (const auto& c : cases) {
    const TViewState start = ViewState;
    const std::size_t keyMark = port_.events.size();
    port_.PressKey(c.key, c.shift);
    const TViewState byKey = ViewState;
    const std::vector<std::string> keyEvents = EventsSince(keyMark);
    const std::string keyWords = port_.descriptions["Image1"];
    ViewState = start;
    const std::size_t mark = port_.events.size();
    port_.Click(c.button);
    EXPECT_EQ(byKey.alfa, ViewState.alfa) << c.button;
    EXPECT_EQ(byKey.beta, ViewState.beta) << c.button;
    EXPECT_EQ(byKey.zoom, ViewState.zoom) << c.button;
    EXPECT_EQ(byKey.distance, ViewState.distance) << c.button;
    EXPECT_EQ(byKey.shiftX, ViewState.shiftX) << c.button;
    EXPECT_EQ(byKey.shiftY, ViewState.shiftY) << c.button;
    EXPECT_EQ(keyEvents, EventsSince(mark)) << c.button;
    EXPECT_EQ(keyWords, port_.descriptions["Image1"]) << c.button;
    EXPECT_NE(byKey.drawCount, start.drawCount) << c.button;
  }
  // A failing key is a failing press: its message at once.
  port_.Type("Edit12", "x");
  port_.PressKey(TViewKey::Up);
  EXPECT_EQ(port_.messages.size(), 1u);
}

TEST_F(ViewByHandTest, TheWheelStepsTheMagnificationAndWithShiftTheDistance) {
  Draw(kPerpendicularPlanes);
  const int described = port_.callsOf["SetAccessibleDescription"];
  port_.TurnWheel(0.5);
  EXPECT_EQ(port_.FramesAsked(), 0u);
  port_.TurnWheel(0.5);
  port_.TurnWheel(2);
  EXPECT_EQ(port_.NextFrame(), 1);
  EXPECT_EQ(ViewState.zoom, 200 + 30);
  EXPECT_EQ(port_.callsOf["SetAccessibleDescription"], described + 1);
  port_.TurnWheel(-1, true);
  port_.TurnWheel(0, false, std::pow(1.05, 2.5));  // a pinch: two notches and a half
  port_.NextFrame();
  EXPECT_EQ(ViewState.distance, 300 + 10);
  EXPECT_EQ(ViewState.zoom, 200 + 50);
  // A wheel's failing cycle is reported at once, as a button's.
  Type(kParallelPlanes);
  port_.TurnWheel(1);
  port_.NextFrame();
  EXPECT_EQ(port_.messages.size(), 1u);
  EXPECT_EQ(ViewState.zoom, 200 + 60);
}

TEST_F(ViewByHandTest, TheDrawingAreaSaysHowInItsTooltip) {
  EXPECT_EQ(port_.toolTips["Image1"], kViewByHandHelp);
}

}  // namespace
