// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/main_window.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/described_click.h"
#include "app/form_coordinate_fields.h"
#include "app/redraw.h"
#include "app/scene_description.h"
#include "app/step_operations.h"
#include "app/window_layout.h"
#include "render/drawing_area.h"

// Set by the application's CreateForm through its reference parameter; the destructor clears it
// only while it still points at this window.
TForm1* Form1 = nullptr;

namespace {

// The fields object the constructor binds for the redraw cycle. It is owned here: the destructor
// unbinds it first and then deletes it.
const FormCoordinateFields<TForm1>* boundFields = nullptr;

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// A component of the layout table as its widget.
template <typename Widget>
Widget* Find(const QWidget& form, const char* name) {
  // Each component was created with the form as its parent, so a direct-children search finds it.
  // A name missing from the table gives nullptr.
  return form.findChild<Widget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

}  // namespace

// The steps depend on their order. The widgets must exist before Find looks them up by name. The
// button members must be set before the click table uses them. The fields and the image are bound
// to the cycle last, once every member they read is in place.
TForm1::TForm1()
    : TForm(Text(MainWindowLayout().caption), MainWindowLayout().left, MainWindowLayout().top,
            MainWindowLayout().clientWidth, MainWindowLayout().clientHeight) {
  // Every component from the window's layout table.
  std::vector<std::pair<int, QWidget*>> tabStops;
  for (const TComponent& c : MainWindowComponents()) {
    QWidget* widget = nullptr;
    switch (c.kind) {
      case TComponentKind::Image:
        // The drawing area takes only its width and height from its row; its position is not
        // passed.
        widget = new TImage(this, c.name, c.width, c.height);
        break;
      case TComponentKind::Button: {
        auto* button = new TButton(this, c.name, c.left, c.top, c.width, c.height, Text(c.caption));
        // A height of 0 passes no font, so the button keeps the font it inherits from the form.
        if (c.fontHeight != 0) button->setFont(FontOfHeight(c.fontHeight));
        // A system colour keeps the style's own button text colour. ColourOf would turn it into
        // black.
        if (!IsSystemColour(c.colour)) {
          SetTextColour(button, QPalette::ButtonText, ColourOf(c.colour));
        }
        widget = button;
        break;
      }
      case TComponentKind::Edit:
        widget = new TEdit(this, c.name, c.left, c.top, c.width, c.height, Text(c.accessibleName));
        break;
      case TComponentKind::Label:
        // A caption sizes itself to its text, as the layout's sizes were measured.
        widget = new TLabel(this, c.name, c.left, c.top, Text(c.caption), ColourOf(c.colour),
                            c.fontHeight != 0 ? c.fontHeight : MainWindowLayout().fontHeight);
        break;
    }
    // An empty name sets nothing, so the toolkit's own name stays.
    if (*c.accessibleName != '\0') widget->setAccessibleName(Text(c.accessibleName));
    // Components marked kNoTabStop stay out of the focus chain altogether.
    if (c.tabOrder != kNoTabStop) tabStops.emplace_back(c.tabOrder, widget);
  }
  // Pairs sort by their tab order first. For example, components with orders 3, 1 and 2 end up in
  // the sequence 1, 2, 3.
  std::sort(tabStops.begin(), tabStops.end());
  // Each stop is linked to the one after it. With the stops 1, 2 and 3 this makes the links 1→2
  // and 2→3. With fewer than two stops no link is made.
  for (std::size_t i = 1; i < tabStops.size(); ++i) {
    QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
  }

  // Each member is looked up by its name in the table. A name the table lacks leaves that member
  // null.
  Image1 = Find<TImage>(*this, "Image1");
  Button1 = Find<TButton>(*this, "Button1");
  Label4 = Find<TLabel>(*this, "Label4");
  Alfa = Find<TLabel>(*this, "Alfa");
  Label1 = Find<TLabel>(*this, "Label1");
  Label3 = Find<TLabel>(*this, "Label3");
  Button2 = Find<TButton>(*this, "Button2");
  Button3 = Find<TButton>(*this, "Button3");
  Button4 = Find<TButton>(*this, "Button4");
  Button5 = Find<TButton>(*this, "Button5");
  Button6 = Find<TButton>(*this, "Button6");
  Button7 = Find<TButton>(*this, "Button7");
  Button8 = Find<TButton>(*this, "Button8");
  Button9 = Find<TButton>(*this, "Button9");
  Button10 = Find<TButton>(*this, "Button10");
  Button11 = Find<TButton>(*this, "Button11");
  Label5 = Find<TLabel>(*this, "Label5");
  Button12 = Find<TButton>(*this, "Button12");
  Button13 = Find<TButton>(*this, "Button13");
  Label6 = Find<TLabel>(*this, "Label6");
  Edit7 = Find<TEdit>(*this, "Edit7");
  Edit9 = Find<TEdit>(*this, "Edit9");
  Edit10 = Find<TEdit>(*this, "Edit10");
  Edit11 = Find<TEdit>(*this, "Edit11");
  Edit12 = Find<TEdit>(*this, "Edit12");
  Edit13 = Find<TEdit>(*this, "Edit13");
  Edit14 = Find<TEdit>(*this, "Edit14");
  Edit15 = Find<TEdit>(*this, "Edit15");
  Edit16 = Find<TEdit>(*this, "Edit16");
  Edit17 = Find<TEdit>(*this, "Edit17");
  Edit18 = Find<TEdit>(*this, "Edit18");
  Edit19 = Find<TEdit>(*this, "Edit19");
  Edit20 = Find<TEdit>(*this, "Edit20");
  Edit21 = Find<TEdit>(*this, "Edit21");
  Edit22 = Find<TEdit>(*this, "Edit22");
  Edit23 = Find<TEdit>(*this, "Edit23");
  Edit24 = Find<TEdit>(*this, "Edit24");
  Edit25 = Find<TEdit>(*this, "Edit25");
  Label7 = Find<TLabel>(*this, "Label7");
  Label8 = Find<TLabel>(*this, "Label8");
  Label9 = Find<TLabel>(*this, "Label9");
  Label10 = Find<TLabel>(*this, "Label10");
  Label11 = Find<TLabel>(*this, "Label11");
  Label12 = Find<TLabel>(*this, "Label12");
  Label13 = Find<TLabel>(*this, "Label13");
  Label14 = Find<TLabel>(*this, "Label14");
  Label15 = Find<TLabel>(*this, "Label15");
  Label16 = Find<TLabel>(*this, "Label16");
  Label17 = Find<TLabel>(*this, "Label17");
  Label18 = Find<TLabel>(*this, "Label18");
  Label19 = Find<TLabel>(*this, "Label19");
  Label20 = Find<TLabel>(*this, "Label20");
  Label21 = Find<TLabel>(*this, "Label21");
  Label22 = Find<TLabel>(*this, "Label22");
  Label23 = Find<TLabel>(*this, "Label23");
  Label24 = Find<TLabel>(*this, "Label24");
  Label2 = Find<TLabel>(*this, "Label2");
  Label25 = Find<TLabel>(*this, "Label25");
  Label26 = Find<TLabel>(*this, "Label26");

  // What a screen reader says of the picture, kept up to date by every click.
  Image1->setAccessibleDescription(QString::fromStdString(DescribeBlankPicture()));
  // Each lambda captures the image pointer by value. The object can then be copied into every
  // click closure and still work after the constructor returns.
  const TDescribedArea pictureWords{
      [image = Image1] { return image->Changes(); }, [image = Image1] { return image->Picture(); },
      [image = Image1](const std::string& words) {
        image->setAccessibleDescription(QString::fromStdString(words));
      }};

  using Handler = void (TForm1::*)(QObject*);
  // Thirteen buttons, each paired with its own member handler. All of them are wired the same way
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
  for (const auto& [button, handler] : clicks) {
    // Before C++20 a structured binding cannot be captured, hence the init-capture of handler.
    // pictureWords is copied into each closure because the local goes away at the end of the
    // constructor.
    button->SetOnClick([this, handler = handler, pictureWords](QObject* sender) {
      // The by-reference capture is safe here because RunDescribed receives the lambda within this
      // call.
      RunDescribed([&] { (this->*handler)(sender); }, pictureWords);
    });
  }

  // Typing goes straight into the first coordinate; the tab order stays as above.
  Edit7->setFocus();

  // The cycle reads these fields and draws on this drawing area.
  boundFields = new FormCoordinateFields<TForm1>(*this);
  // From here on, the cycle reads the coordinate texts through boundFields.
  BindCoordinateFields(boundFields);
  BindImage1(Image1);
}

TForm1::~TForm1() {
  // A later window may already have replaced the global pointer, and it must not be cleared then.
  if (Form1 == this) Form1 = nullptr;
  // The unbinding comes before the delete, so the cycle never holds a pointer to a deleted fields
  // object or to a drawing area that is going away.
  BindImage1(nullptr);
  BindCoordinateFields(nullptr);
  delete boundFields;
  boundFields = nullptr;
}

// Button1 redraws the picture. Button2 to Button13 each move the view by one ViewStep; they come
// in up/down pairs for alfa, beta, zoom, shift X, shift Y and distance.
void TForm1::Button1Click(QObject*) { Redraw(); }
void TForm1::Button2Click(QObject*) { StepView(ViewStep::AlfaUp); }
void TForm1::Button3Click(QObject*) { StepView(ViewStep::AlfaDown); }
void TForm1::Button4Click(QObject*) { StepView(ViewStep::BetaUp); }
void TForm1::Button5Click(QObject*) { StepView(ViewStep::BetaDown); }
void TForm1::Button6Click(QObject*) { StepView(ViewStep::ZoomUp); }
void TForm1::Button7Click(QObject*) { StepView(ViewStep::ZoomDown); }
void TForm1::Button8Click(QObject*) { StepView(ViewStep::ShiftXUp); }
void TForm1::Button9Click(QObject*) { StepView(ViewStep::ShiftXDown); }
void TForm1::Button10Click(QObject*) { StepView(ViewStep::ShiftYUp); }
void TForm1::Button11Click(QObject*) { StepView(ViewStep::ShiftYDown); }
void TForm1::Button12Click(QObject*) { StepView(ViewStep::DistanceUp); }
void TForm1::Button13Click(QObject*) { StepView(ViewStep::DistanceDown); }
