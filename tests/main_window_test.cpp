// SPDX-License-Identifier: GPL-3.0-or-later
// The main window without a toolkit, over a fake port: what every front end shows after the
// user's clicks, edits and moves.
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/button_actions.h"
#include "app/change_tracking_canvas.h"
#include "app/scene_description.h"
#include "app/screen_pixels.h"
#include "fake_window_port.h"
#include "geometry/number_text.h"
#include "main_window_fixture.h"
#include "program_state.h"
#include "render/scaled_canvas.h"
#include "view/view_state.h"
#include "window_scenes.h"
#include "working/plain_text.h"
#include "working/working.h"

namespace {

using MainWindowTest = MainWindowFixture;

TEST_F(MainWindowTest, StartsWithTheKeyboardOrderAndTheFocusInTheFirstField) {
  // The layout's tab stops, in their order.
  std::vector<std::pair<int, std::string>> stops;
  for (const TComponent& c : MainWindowLayout().components) {
    if (c.tabOrder != kNoTabStop) stops.emplace_back(c.tabOrder, c.name);
  }
  std::sort(stops.begin(), stops.end());
  std::vector<std::string> order;
  for (const auto& stop : stops) order.push_back(stop.second);
  EXPECT_EQ(port_.tabOrder, order);
  EXPECT_EQ(port_.events, (std::vector<std::string>{"window", "focus Edit7"}));
  EXPECT_EQ(port_.descriptions["Image1"], DescribeBlankPicture());
  EXPECT_EQ(form_->Image1->Picture(), nullptr);
}

TEST_F(MainWindowTest, EachButtonDoesItsOwnAction) {
  Type(kPerpendicularPlanes);
  port_.Click("Button1");
  ASSERT_TRUE(port_.messages.empty());
  EXPECT_EQ(ViewState.drawCount, 2.0);
  const struct {
    const char* button;
    double TViewState::*parameter;
    double step;
  } cases[] = {
      {"Button2", &TViewState::alfa, 10},      {"Button3", &TViewState::alfa, -10},
      {"Button4", &TViewState::beta, 10},      {"Button5", &TViewState::beta, -10},
      {"Button6", &TViewState::zoom, 10},      {"Button7", &TViewState::zoom, -10},
      {"Button8", &TViewState::shiftX, 10},    {"Button9", &TViewState::shiftX, -10},
      {"Button10", &TViewState::shiftY, 10},   {"Button11", &TViewState::shiftY, -10},
      {"Button12", &TViewState::distance, 10}, {"Button13", &TViewState::distance, -10},
  };
  for (const auto& c : cases) {
    const TViewState before = ViewState;
    port_.Click(c.button);
    EXPECT_EQ(ViewState.*c.parameter, before.*c.parameter + c.step) << c.button;
    EXPECT_EQ(ViewState.drawCount, before.drawCount + 1) << c.button;
  }
  EXPECT_TRUE(port_.messages.empty());
  EXPECT_THROW(PressButton(14), std::out_of_range);
}

// A step press asks the port for the area's size and the screen's scale once, however many
// segments the cycle draws, and for little else: the fields, the picture and its words.
TEST_F(MainWindowTest, AStepPressAsksThePortOnlyWhatItNeeds) {
  Type(kPerpendicularPlanes);
  port_.Click("Button1");
  for (const double scale : {1.0, 1.5}) {
    port_.scale = scale;
    port_.calls = 0;
    port_.callsOf.clear();
    port_.Click("Button2");
    ASSERT_TRUE(port_.messages.empty());
    EXPECT_EQ(port_.callsOf["AreaHeight"], 1) << scale;
    EXPECT_EQ(port_.callsOf["ScreenScale"], 1) << scale;
    EXPECT_EQ(port_.callsOf["FieldText"], 18) << scale;
    EXPECT_EQ(port_.callsOf["ShowPicture"], 1) << scale;
    EXPECT_LE(port_.calls, 25) << scale;
  }
}

// A click that fails ends in a message; the picture and its words stay until a click draws.
TEST_F(MainWindowTest, AFailingClickBecomesAMessageAndTheWindowGoesOn) {
  Type(kPerpendicularPlanes);
  port_.Click("Button1");
  const std::string drawn = port_.descriptions["Image1"];
  EXPECT_EQ(drawn.rfind("Ravnina 1: x = 0. Ravnina 2: y = 0. ", 0), 0u) << drawn;
  const int pictures = port_.pictures;

  Type(kParallelPlanes);
  const std::size_t before = port_.events.size();
  port_.Click("Button1");
  ASSERT_EQ(port_.messages.size(), 1u);
  EXPECT_EQ(EventsSince(before), std::vector<std::string>{"message"});  // the focus stays
  EXPECT_EQ(port_.descriptions["Image1"], drawn);
  EXPECT_EQ(port_.pictures, pictures);

  // Stopped while drawing: what was drawn shows behind the message, and is said unfinished.
  for (int i = 0; i < 6; ++i) port_.Click("Button5");  // from straight above
  Type(kFarSecondPatch);
  const std::size_t stopped = port_.events.size();
  port_.Click("Button1");
  EXPECT_EQ(EventsSince(stopped), (std::vector<std::string>{"picture", "message"}));
  EXPECT_EQ(port_.descriptions["Image1"], DescribeUnfinishedPicture());
}

// The message names the field as a screen reader does, and the field waits with its text
// selected, focused before the message opens so that it has the focus when the message closes.
TEST_F(MainWindowTest, ARefusedTextNamesItsFieldAndSelectsIt) {
  const struct {
    const char* field;
    const char* text;
    const char* message;
  } cases[] = {
      {"Edit7", "", "Ravnina 1, T1, X: Polje je prazno: vpišite število."},
      {"Edit12", "1,5",
       "Ravnina 1, T2, Y: »1,5« ni veljavno število. Decimalno ločilo je pika (».«), ne »,«."},
      {"Edit25", "x", "Ravnina 2, T3, Z: »x« ni veljavno število."},
      {"Edit13", "1e400", "Ravnina 1, T2, Z: Rezultat je prevelik za predstavitev s številom."},
  };
  for (const auto& c : cases) {
    Type(kPerpendicularPlanes);
    port_.Type(c.field, c.text);
    port_.messages.clear();
    const std::size_t before = port_.events.size();
    port_.Click("Button9");
    EXPECT_EQ(port_.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(EventsSince(before),
              (std::vector<std::string>{std::string("select ") + c.field, "message"}));
  }
}

TEST_F(MainWindowTest, ATextThatDoesNotFitShowsWholeInItsTooltip) {
  const struct {
    const char* text;
    const char* toolTip;
  } cases[] = {{"1", ""}, {"-12.5", "-12.5"}, {"3.14159", "3.14159"}, {"-5", ""}};
  for (const auto& c : cases) {
    port_.Type("Edit9", c.text);
    EXPECT_EQ(port_.fields["Edit9"].toolTip, c.toolTip) << c.text;
  }
  // Text the program writes is treated alike.
  form_->Edit10->SetText("123456");
  EXPECT_EQ(port_.fields["Edit10"].toolTip, "123456");
}

TEST_F(MainWindowTest, LeavingAFieldShowsTheStartOfItsText) {
  port_.Type("Edit13", "-123456.25");
  port_.LeaveField("Edit13");
  EXPECT_EQ(port_.events.back(), "start Edit13");
}

// The port is shown the whole picture first, at the screen's scale where it enlarges, and
// nothing when a click drew nothing.
TEST_F(MainWindowTest, TheDrawingAreaShowsThePictureAtTheScreensScale) {
  const struct {
    double scale;
    int width, height;
  } cases[] = {{1.0, 585, 513}, {0.75, 585, 513}, {1.5, 878, 770}, {2.0, 1170, 1026}};
  for (const auto& c : cases) {
    ResetProgramState();
    FakeWindowPort port;
    port.scale = c.scale;
    form_ = std::make_unique<TForm1>(port);
    for (std::size_t i = 0; i < 18; ++i) {
      port.Type(form_->CoordinateEdits()[i]->Layout().name, kPerpendicularPlanes[i]);
    }
    port.Click("Button1");
    ASSERT_EQ(port.pictures, 1) << c.scale;
    EXPECT_EQ(port.lastScale, std::max(c.scale, 1.0));
    EXPECT_EQ(port.lastWidth, c.width);
    EXPECT_EQ(port.lastHeight, c.height);
    EXPECT_EQ(port.lastChanged.right, c.width);
    EXPECT_EQ(port.lastChanged.bottom, c.height);
    EXPECT_EQ(form_->Image1->ScreenPicture() != nullptr, c.scale > 1.0);
    form_.reset();
    EXPECT_EQ(port.events.back(), "destroyed");
  }
}

TEST_F(MainWindowTest, TheWindowTallerThanDesignedGivesATallerPicture) {
  port_.areaHeight = 600;
  Type(kPerpendicularPlanes);
  port_.Click("Button1");
  ASSERT_NE(form_->Image1->Picture(), nullptr);
  EXPECT_EQ(form_->Image1->Picture()->Height(), 600);
  EXPECT_EQ(form_->Image1->Picture()->Width(), 585);
}

// The scene with decimals and a view after steps, sent as a link: the receiver, in another
// language, sees the sender's picture pixel for pixel.
TEST_F(MainWindowTest, ALinkCarriesThePictureToAnotherLanguage) {
  const char* const commaScene[18] = {"0,5", "0", "0", "0", "1,25", "0", "0", "0",   "1",
                                      "0",   "0", "0", "0", "0",    "1", "1", "0,1", "-0,3"};
  SetDecimalSeparator(",");
  Type(commaScene);
  for (const char* button : {"Button1", "Button2", "Button5", "Button8", "Button12", "Button7"}) {
    port_.Click(button);
  }
  ASSERT_TRUE(port_.messages.empty());
  const std::string link = form_->Link();
  EXPECT_EQ(link.substr(0, 22), "0.5;0;0;0;1.25;0;0;0;1") << link;
  EXPECT_TRUE(link.ends_with(";-50;50;190;310;110;-250")) << link;
  const TBitmap sent = *form_->Image1->Picture();
  const TViewState sentView = ViewState;

  form_.reset();
  ResetProgramState();
  SetDecimalSeparator(".");
  FakeWindowPort receiver;
  form_ = std::make_unique<TForm1>(receiver);
  EXPECT_TRUE(form_->OpenLink("#" + link));
  EXPECT_TRUE(receiver.messages.empty());
  EXPECT_EQ(receiver.fields["Edit7"].text, "0.5");
  EXPECT_EQ(receiver.fields["Edit25"].text, "-0.3");
  for (double TViewState::*value :
       {&TViewState::alfa, &TViewState::beta, &TViewState::zoom, &TViewState::distance,
        &TViewState::shiftX, &TViewState::shiftY}) {
    EXPECT_EQ(ViewState.*value, sentView.*value);
  }
  const TBitmap& received = *form_->Image1->Picture();
  ASSERT_EQ(received.Width(), sent.Width());
  ASSERT_EQ(received.Height(), sent.Height());
  EXPECT_TRUE(std::equal(sent.Data(), sent.Data() + sent.Width() * sent.Height(), received.Data()));
  EXPECT_EQ(receiver.pictures, 1);
  EXPECT_EQ(form_->Link(), link);
  form_.reset();  // before its port
}

// A link that cannot be read changes nothing and says why; one whose scene the draw refuses
// fills the fields and ends in the draw button's message.
TEST_F(MainWindowTest, AMalformedLinkEndsInTheDrawButtonsMessage) {
  const std::string zeros = "0;0;0;0;0;0;0;0;0;0;0;0;0;0;0";
  const struct {
    std::string link;
    std::string message;
    const char* edit7;  // afterwards
  } cases[] = {
      {"1;2;3;" + zeros + ";0;nan;0;0;0;0", "Povezava, Beta: »nan« ni veljavno število.", ""},
      {"1;2;3;" + zeros + ";0;0", "Pogled v povezavi mora imeti šest števil.", ""},
      {"1;x;3;" + zeros, "Ravnina 1, T1, Y: »x« ni veljavno število.", "1"},
      {"%3Cscript%3E;0", "Ravnina 1, T1, X: »<script>« ni veljavno število.", "<script>"},
  };
  for (const auto& c : cases) {
    ResetProgramState();
    FakeWindowPort port;
    form_ = std::make_unique<TForm1>(port);
    EXPECT_FALSE(form_->OpenLink(c.link)) << c.link;
    EXPECT_EQ(port.messages, std::vector<std::string>{c.message}) << c.link;
    EXPECT_EQ(port.fields["Edit7"].text, c.edit7) << c.link;
    EXPECT_EQ(port.pictures, 0) << c.link;
    EXPECT_EQ(ViewState.drawCount, 1.0) << c.link;
    form_.reset();
  }
}

// The plain-text working for what the window's fields hold now.
std::string WorkingForFields(const TForm1& form) {
  CoordinateFieldNames names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    names[i] = form.CoordinateEdits()[i]->Layout().accessibleName;
  }
  return PlainText(WorkOut(form.CoordinateFieldTexts(), DecimalSeparator(), names));
}

// Every press of the draw button shows the working for the fields, a failing press too, and
// Enter in a field is such a press; the step buttons leave the working as it is.
TEST_F(MainWindowTest, TheWorkingFollowsEveryPressOfTheDrawButton) {
  EXPECT_EQ(port_.workings, 0);
  const struct {
    const char* const (&scene)[18];
    const char* edit25;  // typed over the scene's
    bool message;
    const char* says;
  } cases[] = {
      {kPerpendicularPlanes, "0", false, "Ravnini sta pravokotni"},
      {kParallelPlanes, "1", true, "Ravnini sta vzporedni"},
      {kPerpendicularPlanes, "x", true, "Polja »Ravnina 2, T3, Z« ni mogoče prebrati"},
  };
  for (const auto& c : cases) {
    Type(c.scene);
    port_.Type("Edit25", c.edit25);
    port_.messages.clear();
    const int before = port_.workings;
    port_.PressEnterIn("Edit9");
    EXPECT_EQ(port_.messages.size(), c.message ? 1u : 0u) << c.says;
    EXPECT_EQ(port_.workings, before + 1) << c.says;
    EXPECT_EQ(port_.working, WorkingForFields(*form_)) << c.says;
    EXPECT_NE(port_.working.find(c.says), std::string::npos) << port_.working;
  }

  Type(kPerpendicularPlanes);
  port_.Click("Button1");
  const std::string shown = port_.working;
  const int workings = port_.workings;
  port_.Type("Edit7", "5");  // typed, not drawn: the working stays the last press's
  for (const char* step : {"Button2", "Button7", "Button11", "Button13"}) port_.Click(step);
  EXPECT_EQ(port_.workings, workings);
  EXPECT_EQ(port_.working, shown);
}

// The box hides the working and "Kopiraj" with it; "Kopiraj" copies the plain text shown; a
// link can open the window with the working hidden, and the window's link says so.
TEST_F(MainWindowTest, TheWorkingHidesCopiesAndTravelsHidden) {
  EXPECT_TRUE(port_.checked["CheckBox1"]);
  port_.Click("Button14");
  EXPECT_TRUE(port_.clipboard.empty()) << "nothing to copy before the first working";
  Type(kPerpendicularPlanes);
  port_.Click("Button1");
  port_.Click("Button14");
  EXPECT_EQ(port_.clipboard, std::vector<std::string>{port_.working});

  port_.Toggle("CheckBox1");
  EXPECT_EQ(port_.hidden, (std::set<std::string>{"Button14", "Memo1"}));
  EXPECT_TRUE(form_->Link().ends_with(";brez-izracuna")) << form_->Link();
  port_.Toggle("CheckBox1");
  EXPECT_TRUE(port_.hidden.empty());
  EXPECT_FALSE(form_->Link().ends_with(";brez-izracuna"));

  const std::string hiddenLink = form_->Link() + ";brez-izracuna";
  form_.reset();
  ResetProgramState();
  FakeWindowPort receiver;
  form_ = std::make_unique<TForm1>(receiver);
  EXPECT_TRUE(form_->OpenLink(hiddenLink));
  EXPECT_FALSE(receiver.checked["CheckBox1"]);
  EXPECT_EQ(receiver.hidden, (std::set<std::string>{"Button14", "Memo1"}));
  EXPECT_EQ(receiver.working, WorkingForFields(*form_)) << "worked out, only hidden";
  form_.reset();  // before its port
}

// On a screen of another scale the picture shows at once, drawn again as if it had been drawn
// on that screen from the start, and nothing of the program's state changes.
TEST(ScreenCopy, IsDrawnAgainAtANewScaleWithoutACycle) {
  const char* const presses[] = {"Button1", "Button9", "Button9", "Button11",
                                 "Button6", "Button6", "Button2", "Button9"};
  const auto run = [&](FakeWindowPort& port, std::unique_ptr<TForm1>& form) {
    ResetProgramState();
    form = std::make_unique<TForm1>(port);
    for (std::size_t i = 0; i < 18; ++i) {
      port.Type(form->CoordinateEdits()[i]->Layout().name, kPerpendicularPlanes[i]);
    }
    for (const char* button : presses) port.Click(button);
    ASSERT_TRUE(port.messages.empty());
  };
  // One screen copy at a time, and of the first only its digest: the browser's test build has
  // little memory.
  const auto digest = [](const TBitmap& bitmap) {
    std::uint64_t hash = 14695981039346656037u;
    const std::size_t pixels = static_cast<std::size_t>(bitmap.Width() * bitmap.Height());
    for (std::size_t i = 0; i < pixels; ++i) hash = (hash ^ bitmap.Data()[i]) * 1099511628211u;
    return hash;
  };
  for (const double scale : {1.25, 1.5, 1.75, 2.0, 2.625}) {
    FakeWindowPort there;  // on that screen all along
    there.scale = scale;
    std::unique_ptr<TForm1> form;
    run(there, form);
    const TBitmap& drawnThere = *form->Image1->ScreenPicture();
    const TRect expected{0, 0, drawnThere.Width(), drawnThere.Height()};
    const std::uint64_t expectedDigest = digest(drawnThere);
    form.reset();

    FakeWindowPort moved;
    run(moved, form);
    const TViewState view = ViewState;
    const unsigned long changes = form->Image1->Changes();
    const int pictures = moved.pictures;
    moved.MoveToScreen(scale, moved.available);
    EXPECT_EQ(moved.pictures, pictures + 1) << scale;
    EXPECT_EQ(moved.lastScale, scale);
    EXPECT_EQ(moved.lastChanged, expected) << scale;
    const TBitmap* shown = form->Image1->ScreenPicture();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->Width(), expected.right);
    ASSERT_EQ(shown->Height(), expected.bottom);
    EXPECT_EQ(digest(*shown), expectedDigest) << scale;
    EXPECT_EQ(form->Image1->Changes(), changes) << "the program's picture is left as it is";
    EXPECT_EQ(ViewState.drawCount, view.drawCount);
    EXPECT_EQ(ViewState.alfa, view.alfa);

    // Back on a screen of the program's pixels, the picture itself.
    moved.MoveToScreen(1.0, moved.available);
    EXPECT_EQ(moved.lastScale, 1.0);
    EXPECT_EQ(moved.lastWidth, 585);
    EXPECT_EQ(moved.pictures, pictures + 2);
    form.reset();
  }
  // Before the first picture there is nothing to show.
  FakeWindowPort empty;
  ResetProgramState();
  auto form = std::make_unique<TForm1>(empty);
  empty.MoveToScreen(2.0, empty.available);
  EXPECT_EQ(empty.pictures, 0);
}

// The part of the picture that drawing changed, cut to the picture.
TEST(ChangeTrackingCanvas, KeepsTheBoundsOfWhatWasDrawn) {
  constexpr std::int32_t kFar = 2147483647;
  const struct {
    const char* what;
    std::vector<TRect> fills;
    std::vector<std::vector<std::int32_t>> lines;  // x0, y0, x1, y1
    TRect expected;
  } cases[] = {
      {"nothing", {}, {}, {}},
      {"a fill, cut to the picture", {{-5, 10, 20, 200}}, {}, {0, 10, 20, 100}},
      {"a line, both ends included", {}, {{10, 20, 5, 40}}, {5, 20, 11, 41}},
      {"a line wholly off the picture", {}, {{-50, -50, -10, -1}}, {}},
      {"a line from far away", {}, {{-kFar, 50, kFar, 50}}, {0, 50, 200, 51}},
      {"both together", {{30, 30, 40, 40}}, {{10, 20, 5, 35}}, {5, 20, 40, 40}},
  };
  for (const auto& c : cases) {
    TBitmap bitmap(200, 100);
    TBitmapCanvas target(bitmap);
    TChangeTrackingCanvas tracker;
    tracker.DrawOn(target, 200, 100);
    for (const TRect& fill : c.fills) tracker.FillRect(fill);
    for (const auto& line : c.lines) {
      tracker.MoveTo(line[0], line[1]);
      tracker.LineTo(line[2], line[3]);
    }
    const TRect changed = tracker.TakeChanged();
    const bool empty = changed.left >= changed.right || changed.top >= changed.bottom;
    const bool expectedEmpty = c.expected.left >= c.expected.right;
    EXPECT_EQ(empty, expectedEmpty) << c.what;
    if (!expectedEmpty) {
      EXPECT_EQ(changed.left, c.expected.left) << c.what;
      EXPECT_EQ(changed.top, c.expected.top) << c.what;
      EXPECT_EQ(changed.right, c.expected.right) << c.what;
      EXPECT_EQ(changed.bottom, c.expected.bottom) << c.what;
    }
    const TRect again = tracker.TakeChanged();
    EXPECT_GE(again.left, again.right) << c.what << ": taken once";
  }
}

TEST(ChangeTrackingCanvas, ScaledPartCoversTheScreenCopysThickerLines) {
  const TRect part = ScaledPart({10, 10, 20, 20}, 1.5, 100, 25);
  EXPECT_EQ(part.left, 13);  // 15 less a line of 2
  EXPECT_EQ(part.top, 13);
  EXPECT_EQ(part.right, 32);   // 30 and a line of 2
  EXPECT_EQ(part.bottom, 25);  // cut to the copy
  const TRect none = ScaledPart({}, 2.0, 100, 100);
  EXPECT_GE(none.left, none.right);
}

// Each screen's byte order, converted only where asked.
TEST(ScreenPixels, ConvertsOnlyThePartThatChanged) {
  TBitmap picture(3, 2, 0x00332211);  // R 0x11, G 0x22, B 0x33
  TScreenPixels bgrx(TPixelOrder::Bgrx);
  TScreenPixels rgba(TPixelOrder::Rgba);
  bgrx.Update(picture, {0, 0, 1, 1});  // a new size: taken whole
  rgba.Update(picture, {0, 0, 1, 1});
  EXPECT_EQ(bgrx.Data()[5], 0x00112233u);
  EXPECT_EQ(rgba.Data()[5], 0xFF332211u);
  picture.SetPixel(1, 0, 0x00CCBBAA);
  picture.SetPixel(2, 1, 0x00CCBBAA);
  bgrx.Update(picture, {1, 0, 2, 1});
  EXPECT_EQ(bgrx.Data()[1], 0x00AABBCCu);
  EXPECT_EQ(bgrx.Data()[5], 0x00112233u);  // outside the part: as it was
}

}  // namespace

namespace {

// The main window on a 1366 × 768 laptop at 150 %, its frame 8 pixels wider and 27 taller
// than its client area: 1296 × 1.5 + 8 > 1366, and (1366 − 8) × 96 / 1296 = 100.6 whole pixels per
// inch fit.
TEST(MainWindowFitting, OpensAtTheLargestScaleThatFitsAndDrawsAtIt) {
  const struct {
    const char* what;
    double screenScale;
    TRect available;
    double windowScale;
  } cases[] = {
      {"fits: the screen's own scale", 1.5, {0, 0, 2560, 1050}, 1.5},
      {"1366 x 768 at 150 %", 1.5, {0, 0, 1366, 768}, 100.0 / 96},
      {"1366 x 768 at 200 %", 2.0, {0, 0, 1366, 768}, 100.0 / 96},
      {"not even the design fits", 1.25, {0, 0, 800, 600}, 1.0},
  };
  for (const auto& c : cases) {
    ResetProgramState();
    FakeWindowPort port;
    port.scale = c.screenScale;
    port.available = c.available;
    port.frame = {0, 0, 8, 27};
    auto form = std::make_unique<TForm1>(port);
    EXPECT_EQ(port.windowScales, std::vector<double>{c.windowScale}) << c.what;
    for (std::size_t i = 0; i < 18; ++i) {
      port.Type(form->CoordinateEdits()[i]->Layout().name, kPerpendicularPlanes[i]);
    }
    port.Click("Button1");
    EXPECT_EQ(port.lastScale, c.windowScale) << c.what;
    EXPECT_EQ(port.lastWidth, ScaledLength(585, c.windowScale)) << c.what;
  }
}

// Moved to another screen, the window fits that one: laid out again, and the next picture
// drawn at the new scale.
TEST(MainWindowFitting, FitsAgainOnAnotherScreen) {
  ResetProgramState();
  FakeWindowPort port;
  port.scale = 1.0;
  port.frame = {0, 0, 8, 27};
  auto form = std::make_unique<TForm1>(port);
  for (std::size_t i = 0; i < 18; ++i) {
    port.Type(form->CoordinateEdits()[i]->Layout().name, kPerpendicularPlanes[i]);
  }
  port.Click("Button1");
  port.MoveToScreen(2.0, {0, 0, 1366, 768});
  EXPECT_EQ(port.windowScales, (std::vector<double>{1.0, 100.0 / 96}));
  port.Click("Button2");
  EXPECT_EQ(port.lastScale, 100.0 / 96);
  port.MoveToScreen(1.25, {0, 0, 1920, 1080});
  EXPECT_EQ(port.windowScales.back(), 1.25);
}

}  // namespace
