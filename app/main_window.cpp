// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "app/button_actions.h"
#include "app/described_click.h"
#include "app/guarded_call.h"
#include "app/redraw.h"
#include "app/scene_description.h"
#include "app/scene_link.h"
#include "app/view_gestures.h"
#include "geometry/number_text.h"
#include "view/view_state.h"

// Null until assigned; the destructor clears it only while it still points at this window.
TForm1* Form1 = nullptr;

// Each named lookup throws std::logic_error when the layout table lacks a component of that name
// and kind, which stops construction. edits_ keeps the eighteen fields in reading order and
// buttons_ the thirteen buttons by number, so buttons_[n - 1] is Button n. byHand_ gets four
// callbacks: whether a picture exists yet, HandCycle to draw, SettleHand to finish, and a press of
// the button of a given number.
TForm1::TForm1(TWindowPort& port)
    : TForm(port, MainWindowLayout()),
      TCycleWindow(),
      Image1(ImageNamed("Image1")),
      Button1(ButtonNamed("Button1")),
      Label4(LabelNamed("Label4")),
      Alfa(LabelNamed("Alfa")),
      Label1(LabelNamed("Label1")),
      Label3(LabelNamed("Label3")),
      Button2(ButtonNamed("Button2")),
      Button3(ButtonNamed("Button3")),
      Button4(ButtonNamed("Button4")),
      Button5(ButtonNamed("Button5")),
      Button6(ButtonNamed("Button6")),
      Button7(ButtonNamed("Button7")),
      Button8(ButtonNamed("Button8")),
      Button9(ButtonNamed("Button9")),
      Button10(ButtonNamed("Button10")),
      Button11(ButtonNamed("Button11")),
      Label5(LabelNamed("Label5")),
      Button12(ButtonNamed("Button12")),
      Button13(ButtonNamed("Button13")),
      Label6(LabelNamed("Label6")),
      Edit7(EditNamed("Edit7")),
      Edit9(EditNamed("Edit9")),
      Edit10(EditNamed("Edit10")),
      Edit11(EditNamed("Edit11")),
      Edit12(EditNamed("Edit12")),
      Edit13(EditNamed("Edit13")),
      Edit14(EditNamed("Edit14")),
      Edit15(EditNamed("Edit15")),
      Edit16(EditNamed("Edit16")),
      Edit17(EditNamed("Edit17")),
      Edit18(EditNamed("Edit18")),
      Edit19(EditNamed("Edit19")),
      Edit20(EditNamed("Edit20")),
      Edit21(EditNamed("Edit21")),
      Edit22(EditNamed("Edit22")),
      Edit23(EditNamed("Edit23")),
      Edit24(EditNamed("Edit24")),
      Edit25(EditNamed("Edit25")),
      Label7(LabelNamed("Label7")),
      Label8(LabelNamed("Label8")),
      Label9(LabelNamed("Label9")),
      Label10(LabelNamed("Label10")),
      Label11(LabelNamed("Label11")),
      Label12(LabelNamed("Label12")),
      Label13(LabelNamed("Label13")),
      Label14(LabelNamed("Label14")),
      Label15(LabelNamed("Label15")),
      Label16(LabelNamed("Label16")),
      Label17(LabelNamed("Label17")),
      Label18(LabelNamed("Label18")),
      Label19(LabelNamed("Label19")),
      Label20(LabelNamed("Label20")),
      Label21(LabelNamed("Label21")),
      Label22(LabelNamed("Label22")),
      Label23(LabelNamed("Label23")),
      Label24(LabelNamed("Label24")),
      Label2(LabelNamed("Label2")),
      Label25(LabelNamed("Label25")),
      Label26(LabelNamed("Label26")),
      CheckBox1(CheckBoxNamed("CheckBox1")),
      Button14(ButtonNamed("Button14")),
      Memo1(TextViewNamed("Memo1")),
      edits_{Edit7,  Edit9,  Edit10, Edit11, Edit12, Edit13, Edit14, Edit15, Edit16,
             Edit17, Edit18, Edit19, Edit20, Edit21, Edit22, Edit23, Edit24, Edit25},
      buttons_{Button1, Button2, Button3,  Button4,  Button5,  Button6, Button7,
               Button8, Button9, Button10, Button11, Button12, Button13},
      panel_(*CheckBox1, *Button14, *Memo1, port),
      byHand_(port,
              {[this] { return Image1->Picture() != nullptr; }, [this] { return HandCycle(); },
               [this](std::exception_ptr failure) { SettleHand(std::move(failure)); },
               [this](int button) { buttons_[static_cast<std::size_t>(button - 1)]->Click(); }}) {
  using Handler = void (TForm1::*)(TObject*);
  // Each button's handler is a member-function pointer, bound below into a lambda that runs it
  // through Clicked.
  const std::pair<TButton*, Handler> clicks[] = {
      {Button1, &TForm1::Button1Click},   {Button2, &TForm1::Button2Click},
      {Button3, &TForm1::Button3Click},   {Button4, &TForm1::Button4Click},
      {Button5, &TForm1::Button5Click},   {Button6, &TForm1::Button6Click},
      {Button7, &TForm1::Button7Click},   {Button8, &TForm1::Button8Click},
      {Button9, &TForm1::Button9Click},   {Button10, &TForm1::Button10Click},
      {Button11, &TForm1::Button11Click}, {Button12, &TForm1::Button12Click},
      {Button13, &TForm1::Button13Click},
  };
  for (const auto& [button, handler] : clicks) {
    // The init-capture is needed because C++17 lambdas cannot capture structured bindings. The
    // click then runs inside Clicked, which measures, describes and shows the picture and reports
    // any failure.
    button->SetOnClick(
        [this, handler = handler](TObject* sender) { Clicked([&] { (this->*handler)(sender); }); });
  }

  // The check box and Button14 run through Guarded only: their failures are reported, but the
  // picture is not measured, described or shown afterwards.
  CheckBox1->SetOnClick([this](TObject* sender) { Guarded([&] { CheckBox1Click(sender); }); });
  Button14->SetOnClick([this](TObject* sender) { Guarded([&] { Button14Click(sender); }); });

  // Enter in a field draws, as the draw button does.
  for (TEdit* edit : edits_) {
    // Button1 is passed as the sender, as a click on it would pass it.
    port.OnEnter(edit->Layout(), [this] { Clicked([this] { Button1Click(Button1); }); });
  }

  // What a screen reader says of the picture, kept up to date by every click.
  port.SetAccessibleDescription(Image1->Layout(), DescribeBlankPicture());

  // The view by hand; the tooltip says how.
  port.OnPointer(Image1->Layout(), [this](const TPointerInput& input) { byHand_.Pointer(input); });
  port.OnWheel(Image1->Layout(), [this](const TWheelInput& input) { byHand_.Wheel(input); });
  port.OnViewKey(Image1->Layout(), [this](TViewKey key, bool shift) { byHand_.Key(key, shift); });
  port.SetToolTip(Image1->Layout(), kViewByHandHelp);

  // Typing can start at once: the first coordinate field has the focus.
  Edit7->SetFocus();
}

// Resets the global only when it names this window, so destroying another TForm1 leaves it alone.
TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

CoordinateTexts TForm1::CoordinateFieldTexts() const {
  CoordinateTexts texts;
  // Read in edits_ order, Edit7 and then Edit9 to Edit25, the same order FormCoordinateFields
  // reads.
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = edits_[i]->GetText();
  return texts;
}

std::string TForm1::Link() const {
  std::optional<TLinkView> view;
  // With drawCount at 1 or less, no view is written and the link holds only the fields and the
  // hidden flag; at 2, all six view values go in.
  if (ViewState.drawCount > 1.0) {
    view = TLinkView{ViewState.alfa,     ViewState.beta,   ViewState.zoom,
                     ViewState.distance, ViewState.shiftX, ViewState.shiftY};
  }
  return WriteSceneLink(CoordinateFieldTexts(), DecimalSeparator(), view, panel_.Hidden());
}

std::string TForm1::ViewWords() const { return DescribeView(ViewState, DecimalSeparator()); }

bool TForm1::OpenLink(std::string_view link) {
  // Returns false when reading the link or drawing failed; Clicked has then already reported the
  // failure.
  return Clicked([&] {
    const TSceneLink scene = ReadSceneLink(link, DecimalSeparator());
    // SetText also updates each field's tooltip for its new text.
    for (std::size_t i = 0; i < edits_.size(); ++i) edits_[i]->SetText(scene.texts[i]);
    if (scene.view) {
      ViewState.alfa = scene.view->alfa;
      ViewState.beta = scene.view->beta;
      ViewState.zoom = scene.view->zoom;
      ViewState.distance = scene.view->distance;
      ViewState.shiftX = scene.view->shiftX;
      ViewState.shiftY = scene.view->shiftY;
      // The view is set: the draw must not put the first picture's defaults in its place.
      ViewState.drawCount = std::max(ViewState.drawCount, 2.0);
    }
    panel_.SetHidden(scene.workingHidden);
    // The draw runs inside this Clicked, so its failure and the picture's description are handled
    // once, not by a nested Clicked.
    Button1Click(Button1);
  });
}

bool TForm1::Clicked(const std::function<void()>& handler) noexcept {
  bool good = false;
  // Descriptions from this cycle go straight to the drawing area's accessible description on the
  // port.
  const TDescribedArea pictureWords{[this] { return Image1->Changes(); },
                                    [this] { return Image1->Picture(); },
                                    [this](const std::string& words) {
                                      Port().SetAccessibleDescription(Image1->Layout(), words);
                                    }};
  // The area's size and the screen's scale, once for the whole cycle.
  Image1->Measure();
  CallGuarded(
      [&] {
        try {
          RunDescribed(handler, pictureWords);
        } catch (...) {
          // What the cycle drew before it stopped shows behind the message.
          Image1->ShowChanges();
          throw;
        }
        // good is set only after the changes are shown, so any throw on the way leaves the result
        // false.
        Image1->ShowChanges();
        good = true;
      },
      [this](const std::exception& error) { Report(error); });
  return good;
}

void TForm1::Guarded(const std::function<void()>& handler) noexcept {
  CallGuarded(handler, [this](const std::exception& error) { Report(error); });
}

// Unlike Clicked, it reports nothing: a failure is kept and returned, and the words wait in
// handWords_ until SettleHand sets them.
std::exception_ptr TForm1::HandCycle() noexcept {
  std::exception_ptr failure;
  CallGuarded(
      [&] {
        Image1->Measure();
        const TDescribedArea pictureWords{
            [this] { return Image1->Changes(); }, [this] { return Image1->Picture(); },
            [this](const std::string& words) { handWords_ = words + " " + ViewWords(); }};
        try {
          RunDescribed(Redraw, pictureWords);
        } catch (...) {
          // Caught here, so that ShowChanges below still runs and the drawing done so far is
          // shown; the failure is returned instead of rethrown.
          failure = std::current_exception();
        }
        Image1->ShowChanges();
      },
      [&](const std::exception&) { failure = std::current_exception(); });
  return failure;
}

void TForm1::SettleHand(std::exception_ptr failure) noexcept {
  CallGuarded(
      [&] {
        if (!handWords_.empty()) {
          // std::exchange hands the words over and leaves handWords_ empty, so the same words are
          // never set twice.
          Port().SetAccessibleDescription(Image1->Layout(), std::exchange(handWords_, {}));
        }
        // Rethrown inside the guard, so that a stored failure is reported the same way as a
        // click's.
        if (failure) std::rethrow_exception(failure);
      },
      [this](const std::exception& error) { Report(error); });
}

void TForm1::Report(const std::exception& error) {
  const auto* text = dynamic_cast<const TFailingText*>(&error);
  // Only a TFailingText whose field index is within 0 to kCoordinateFieldCount - 1 points at a
  // field; index 0 is Edit7, the first of edits_. Any other error, or an index out of range, is
  // shown plainly.
  if (text == nullptr || text->Field() < 0 || text->Field() >= kCoordinateFieldCount) {
    Port().ShowMessage(error.what());
    return;
  }
  // The field is named as a screen reader names it, and waits, selected, to be typed over.
  TEdit& field = *edits_[static_cast<std::size_t>(text->Field())];
  field.SetFocus(true);
  Port().ShowMessage(std::string(field.Layout().accessibleName) + ": " + error.what());
}

void TForm1::Button1Click(TObject*) {
  CoordinateFieldNames names;
  // Collected in edits_ order, in step with the texts that showWorking passes along with them.
  for (std::size_t i = 0; i < edits_.size(); ++i) names[i] = edits_[i]->Layout().accessibleName;
  // The working is shown before a failure's message opens, so that both can be read together.
  const auto showWorking = [&] {
    panel_.ShowFor(CoordinateFieldTexts(), DecimalSeparator(), names);
  };
  try {
    // Button 1 has no view step, so the press is the redraw alone.
    PressButton(1);
  } catch (...) {
    // The press's own failure is what the message must say.
    try {
      showWorking();
    } catch (...) {
    }
    throw;
  }
  // After a press that succeeded, showWorking runs outside the try, so a failure of its own is
  // reported.
  showWorking();
}
// Each number is the button's row in kButtonActions; for example, 2 raises alfa and 3 lowers it.
void TForm1::Button2Click(TObject*) { PressButton(2); }
void TForm1::Button3Click(TObject*) { PressButton(3); }
void TForm1::Button4Click(TObject*) { PressButton(4); }
void TForm1::Button5Click(TObject*) { PressButton(5); }
void TForm1::Button6Click(TObject*) { PressButton(6); }
void TForm1::Button7Click(TObject*) { PressButton(7); }
void TForm1::Button8Click(TObject*) { PressButton(8); }
void TForm1::Button9Click(TObject*) { PressButton(9); }
void TForm1::Button10Click(TObject*) { PressButton(10); }
void TForm1::Button11Click(TObject*) { PressButton(11); }
void TForm1::Button12Click(TObject*) { PressButton(12); }
void TForm1::Button13Click(TObject*) { PressButton(13); }
void TForm1::CheckBox1Click(TObject*) { panel_.FollowToggle(); }
void TForm1::Button14Click(TObject*) { panel_.Copy(); }
