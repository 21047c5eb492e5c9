// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/win32/main_window.h"

#include <utility>

#include "app/described_click.h"
#include "app/form_coordinate_fields.h"
#include "app/redraw.h"
#include "app/scene_description.h"
#include "app/step_operations.h"
#include "app/win32/accessibility.h"
#include "app/win32/wide_text.h"
#include "render/drawing_area.h"

// Cleared by the destructor, but only while it still names the form being destroyed, so a later
// form's pointer is never wiped by an earlier one.
TForm1* Form1 = nullptr;

namespace {

// Owned here: the constructor makes it on the heap and binds it, and the destructor unbinds it
// before deleting it.
const FormCoordinateFields<TForm1>* boundFields = nullptr;

}  // namespace

// Each member is fetched by the string name passed to it, so a name here must match a row of the
// layout exactly.
TForm1::TForm1()
    : Image1(ImageNamed("Image1")),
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
      Label26(LabelNamed("Label26")) {
  using Handler = void (TForm1::*)(TControl*);
  // Pairs each of the thirteen buttons with its handler, so all of them are wired by one loop
  // below.
  const std::pair<TButton*, Handler> clicks[] = {
      {Button1, &TForm1::Button1Click},   {Button2, &TForm1::Button2Click},
      {Button3, &TForm1::Button3Click},   {Button4, &TForm1::Button4Click},
      {Button5, &TForm1::Button5Click},   {Button6, &TForm1::Button6Click},
      {Button7, &TForm1::Button7Click},   {Button8, &TForm1::Button8Click},
      {Button9, &TForm1::Button9Click},   {Button10, &TForm1::Button10Click},
      {Button11, &TForm1::Button11Click}, {Button12, &TForm1::Button12Click},
      {Button13, &TForm1::Button13Click},
  };
  // What a screen reader says of the picture, kept up to date by every click.
  SetAccessibleDescription(Image1->Handle(), Widen(DescribeBlankPicture()));
  // Three callables over the drawing area: its changes, its picture, and a setter that hands new
  // words to the screen reader. Each click lambda below keeps its own copy.
  const TDescribedArea pictureWords{
      [image = Image1] { return image->Changes(); }, [image = Image1] { return image->Picture(); },
      [image = Image1](const std::string& words) {
        SetAccessibleDescription(image->Handle(), Widen(words));
      }};
  for (const auto& [button, handler] : clicks) {
    // The handler is copied into a named capture because a structured binding cannot be captured
    // by name before C++20.
    button->SetOnClick([this, handler = handler, pictureWords](TControl* sender) {
      // The handler's work goes through RunDescribed with the picture's callables, which is how
      // the description is kept current after every click.
      RunDescribed([&] { (this->*handler)(sender); }, pictureWords);
    });
  }

  // Typing can start at once: the first coordinate field has the focus.
  SetActiveControl(Edit7);

  // The cycle reads these fields and draws on this drawing area.
  boundFields = new FormCoordinateFields<TForm1>(*this);
  // The fields and the drawing area are bound last, once every member they read has been fetched.
  // The destructor undoes this in reverse.
  BindCoordinateFields(boundFields);
  BindImage1(Image1);
}

TForm1::~TForm1() {
  // Guards against clearing the global when another form has taken its place.
  if (Form1 == this) Form1 = nullptr;
  // Unbinding comes before the delete, so nothing bound is left pointing at freed fields.
  BindImage1(nullptr);
  BindCoordinateFields(nullptr);
  delete boundFields;
  boundFields = nullptr;
}

void TForm1::Button1Click(TControl*) { Redraw(); }
// Buttons 2 to 13 are up/down pairs, one pair for each value a step changes: alfa, beta, zoom,
// shift x, shift y, distance.
void TForm1::Button2Click(TControl*) { StepView(ViewStep::AlfaUp); }
void TForm1::Button3Click(TControl*) { StepView(ViewStep::AlfaDown); }
void TForm1::Button4Click(TControl*) { StepView(ViewStep::BetaUp); }
void TForm1::Button5Click(TControl*) { StepView(ViewStep::BetaDown); }
void TForm1::Button6Click(TControl*) { StepView(ViewStep::ZoomUp); }
void TForm1::Button7Click(TControl*) { StepView(ViewStep::ZoomDown); }
void TForm1::Button8Click(TControl*) { StepView(ViewStep::ShiftXUp); }
void TForm1::Button9Click(TControl*) { StepView(ViewStep::ShiftXDown); }
void TForm1::Button10Click(TControl*) { StepView(ViewStep::ShiftYUp); }
void TForm1::Button11Click(TControl*) { StepView(ViewStep::ShiftYDown); }
void TForm1::Button12Click(TControl*) { StepView(ViewStep::DistanceUp); }
void TForm1::Button13Click(TControl*) { StepView(ViewStep::DistanceDown); }
