// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on Qt's offscreen platform: layout, wiring and failure reporting.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <cmath>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "app/main_window.h"
#include "app/qt/qt_port.h"
#include "app/window_layout.h"
#include "geometry/number_text.h"
#include "gui/line_runs.h"
#include "gui/window_behaviour.h"
#include "program_state.h"
#include "render/picture.h"
#include "window_scenes.h"
#include "working/plain_text.h"
#include "working/working.h"

namespace {

// Two planes whose patches, in the first view, lie apart from each other and from the axes,
// with the whole red line across the picture.
const char* const kSpreadScene[18] = {"-5", "-2", "-1", "-1", "0", "0", "0", "2", "-2",
                                      "1",  "-1", "-2", "3",  "0", "2", "0", "0", "-4"};

TWindowPort* port = nullptr;

// One key event of a row's keys, sent to whatever has the focus when its turn comes.
struct KeyStep {
  QEvent::Type type;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool repeat;  // made by the keyboard's auto-repeat
};

// A row's keys as the events a keyboard sends: each key pressed and let go; a held Return
// pressed, repeated twice (a repeat is a release and a press, both marked), then let go.
std::vector<KeyStep> KeySteps(const std::vector<std::string>& keys) {
  std::vector<KeyStep> steps;
  for (std::string key : keys) {
    const bool held = key.rfind("held:", 0) == 0;
    if (held) key = key.substr(5);
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    for (const auto& [prefix, modifier] :
         {std::pair{"ctrl+", Qt::ControlModifier}, std::pair{"alt+", Qt::AltModifier},
          std::pair{"shift+", Qt::ShiftModifier}}) {
      if (key.rfind(prefix, 0) == 0) {
        modifiers |= modifier;
        key = key.substr(std::string(prefix).size());
      }
    }
    Qt::Key code = Qt::Key_unknown;
    if (key == "Return") code = Qt::Key_Return;
    if (key == "KP_Enter") {
      code = Qt::Key_Enter;
      modifiers |= Qt::KeypadModifier;
    }
    if (key == "space") code = Qt::Key_Space;
    if (key == "Escape") code = Qt::Key_Escape;
    if (key == "Tab") code = Qt::Key_Tab;
    if (code == Qt::Key_unknown) qFatal("no such key in the table: %s", key.c_str());
    steps.push_back({QEvent::KeyPress, code, modifiers, false});
    for (int repeat = 0; held && repeat < 2; ++repeat) {
      steps.push_back({QEvent::KeyRelease, code, modifiers, true});
      steps.push_back({QEvent::KeyPress, code, modifiers, true});
    }
    steps.push_back({QEvent::KeyRelease, code, modifiers, false});
  }
  return steps;
}

QString KeyText(Qt::Key key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return QStringLiteral("\r");
  if (key == Qt::Key_Space) return QStringLiteral(" ");
  return {};
}

// Plain text as a rich-text view gives it to a screen reader: subscripts are digits set lower,
// and sections stand apart by their headings, not by blank lines.
QString ReadAsTheViewShowsIt(const std::string& plain) {
  QString text = QString::fromStdString(plain);
  const QString subscripts = QString::fromUtf8("₀₁₂₃₄₅₆₇₈₉");
  for (int digit = 0; digit < 10; ++digit) text.replace(subscripts[digit], QChar('0' + digit));
  return text.replace(QStringLiteral("\n\n"), QStringLiteral("\n")).trimmed();
}

// The open message box, nullptr when there is none.
QMessageBox* OpenMessage() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form_;
  QWidget* window_ = nullptr;
  std::vector<std::string> reported_;

  // The widget that shows a component of the main window.
  template <typename Widget = QWidget>
  static Widget* Control(const char* name) {
    auto* widget = qobject_cast<Widget*>(QtControl(*port, name));
    if (widget == nullptr) qFatal("no widget %s", name);
    return widget;
  }
  static QLineEdit* Edit(const char* name) { return Control<QLineEdit>(name); }
  static QPushButton* Button(const char* name) { return Control<QPushButton>(name); }
  static QWidget* Image1() { return Control("Image1"); }

  std::vector<QLineEdit*> Fields() const {
    std::vector<QLineEdit*> fields;
    for (const TEdit* edit : form_->CoordinateEdits()) fields.push_back(Edit(edit->Layout().name));
    return fields;
  }

  void Type(const char* const (&texts)[18]) {
    const std::vector<QLineEdit*> fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
      fields[i]->clear();
      QTest::keyClicks(fields[i], QString::fromUtf8(texts[i]));
    }
  }

  void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  const TBitmap& Picture() const {
    const TBitmap* picture = form_->Image1->Picture();
    if (picture == nullptr) qFatal("no picture");
    return *picture;
  }

 private slots:
  void init() {
    ResetProgramState();
    reported_.clear();
    SetQtMessageReporter(*port, [this](const std::string& m) { reported_.push_back(m); });
    form_ = std::make_unique<TForm1>(*port);
    Form1 = form_.get();
    window_ = QtWindow(*port);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
  }

  void cleanup() {
    form_.reset();
    window_ = nullptr;
    SetQtMessageReporter(*port, {});
  }

  void startsEmptyWithTheDesignedLayout() {
    QCOMPARE(window_->windowTitle(), QString("Form1"));
    QCOMPARE(window_->size(), QSize(1296, 513));
    QCOMPARE(Image1()->geometry(), QRect(0, 0, 585, 513));
    QVERIFY(form_->Image1->Picture() == nullptr);
    for (QLineEdit* field : Fields()) QVERIFY(field->text().isEmpty());
    QCOMPARE(Edit("Edit7")->geometry(), QRect(672, 48, 25, 21));
    QCOMPARE(Edit("Edit25")->geometry(), QRect(736, 192, 25, 21));
    QCOMPARE(Button("Button1")->geometry(), QRect(616, 224, 145, 33));
    QCOMPARE(Button("Button13")->geometry(), QRect(688, 480, 17, 17));
    QCOMPARE(Button("Button1")->text(), QString::fromUtf8("Izriši presek ravnin"));
    QCOMPARE(Control<QLabel>("Label11")->text(), QString("Ravnina 2"));
    QCOMPARE(Control<QLabel>("Label6")->pos(), QPoint(600, 0));
  }

  void everyCaptionShowsWholeAndNothingOverlaps() {
    const QList<QWidget*> children = window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(children.size(), 1 + 13 + 18 + 27 + 3);
    for (QWidget* w : children) {
      QVERIFY2(window_->rect().contains(w->geometry()), qPrintable(w->objectName()));
      if (auto* label = qobject_cast<QLabel*>(w)) {
        const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(label->width() >= textWidth, qPrintable(label->objectName()));
      }
      for (QWidget* other : children) {
        if (other == w) continue;
        QVERIFY2(!w->geometry().intersects(other->geometry()),
                 qPrintable(w->objectName() + " overlaps " + other->objectName()));
      }
    }
  }

 private:
  // What a row's keys left behind.
  struct Outcome {
    bool messageOpen = false;
    QWidget* focus = nullptr;
    bool wholeTextSelected = false;
    double cycles = 0;
    bool finished = false;  // every step sent and the message closed again
  };

  // Sends each step when its turn comes, a little apart, then notes the outcome and closes a
  // message left open. A step that opens the modal message does not return until it closes:
  // the steps after it, and the outcome, run inside the message's own loop meanwhile.
  static Outcome Press(const std::vector<KeyStep>& steps, QWidget* window) {
    Outcome outcome;
    bool done = false;
    std::size_t next = 0;
    std::function<void()> step = [&] {
      if (next == steps.size()) {
        QMessageBox* box = OpenMessage();
        outcome.messageOpen = box != nullptr;
        outcome.focus = QApplication::focusWidget();
        auto* field = qobject_cast<QLineEdit*>(outcome.focus);
        outcome.wholeTextSelected =
            field != nullptr && field->hasSelectedText() && field->selectedText() == field->text();
        outcome.cycles = ViewState.drawCount;
        done = true;
        if (box != nullptr) box->button(QMessageBox::Ok)->click();
        return;
      }
      const KeyStep s = steps[next++];
      QTimer::singleShot(next == steps.size() ? 150 : 50, step);
      QWidget* modal = QApplication::activeModalWidget();
      QWidget* target = modal == nullptr                  ? QApplication::focusWidget()
                        : modal->focusWidget() != nullptr ? modal->focusWidget()
                                                          : modal;
      if (target == nullptr) return;
      QKeyEvent event(s.type, s.key, s.modifiers, KeyText(s.key), s.repeat);
      QApplication::sendEvent(target, &event);
    };
    QTimer::singleShot(0, step);
    outcome.finished = QTest::qWaitFor([&] { return done && OpenMessage() == nullptr; }, 10000);
    // Where the keys go now: the window's focus, which the window system gives back to it
    // after a message (the offscreen platform leaves that to its user).
    QApplication::setActiveWindow(window);
    outcome.focus = window->focusWidget();
    auto* field = qobject_cast<QLineEdit*>(outcome.focus);
    outcome.wholeTextSelected =
        field != nullptr && field->hasSelectedText() && field->selectedText() == field->text();
    return outcome;
  }

 private slots:
  // Every row of the table that each front end's window test acts out, here on Qt with the
  // real message box.
  void keyboardAndFocusAsEveryFrontEndHasThem() {
    const TBehaviourTable table = ReadBehaviourTable(PLANE_BEHAVIOUR_TABLE);
    SetQtMessageReporter(*port, {});
    QApplication::setActiveWindow(window_);
    QVERIFY(QTest::qWaitForWindowActive(window_));
    const std::vector<QLineEdit*> fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
      fields[i]->setText(QString::fromStdString(table.goodScene[i]));
    }
    Click(Button("Button1"));
    QVERIFY(OpenMessage() == nullptr);
    QLineEdit* const refused = Edit("Edit12");
    for (const TBehaviourRow& row : table.rows) {
      const QByteArray what = QByteArray::fromStdString(row.what);
      refused->setText(row.badScene ? QStringLiteral("x")
                                    : QString::fromStdString(table.goodScene[4]));
      Control(row.focus.c_str())->setFocus(Qt::MouseFocusReason);
      const double cycles = ViewState.drawCount;
      const Outcome after = Press(KeySteps(row.keys), window_);
      QVERIFY2(after.finished, what);
      const std::vector<std::string> expected = Words(row.outcome);
      if (expected.at(0) == "presses" || expected.at(0) == "draws") {
        QVERIFY2(!after.messageOpen, what);
        QVERIFY2(after.cycles == cycles + std::stod(expected.at(1)), what);
      } else if (row.outcome == "message open") {
        QVERIFY2(after.messageOpen, what);
      } else if (expected.at(0) == "message") {  // message closed, selected F
        QVERIFY2(!after.messageOpen, what);
        QVERIFY2(after.focus == Edit(expected.back().c_str()), what);
        QVERIFY2(after.wholeTextSelected, what);
      } else if (expected.at(0) == "focus") {
        QVERIFY2(after.focus == Control(expected.at(1).c_str()), what);
      } else {
        QFAIL(qPrintable("no such outcome: " + QString::fromStdString(row.outcome)));
      }
    }
  }

  // The buttons, the fields, then the working's controls where they are shown, and round again
  // through the picture.
  void tabGoesThroughButtonsFieldsAndTheWorking() {
    std::vector<QWidget*> steps = {Button("Button1"),  Button("Button2"),  Button("Button3"),
                                   Button("Button4"),  Button("Button5"),  Button("Button6"),
                                   Button("Button7"),  Button("Button8"),  Button("Button9"),
                                   Button("Button10"), Button("Button11"), Button("Button12"),
                                   Button("Button13")};
    for (QLineEdit* field : Fields()) steps.push_back(field);
    steps.push_back(Control("CheckBox1"));
    const auto tabsThrough = [&](std::vector<QWidget*> expected) {
      expected.push_back(Control("Image1"));
      expected.push_back(Button("Button1"));
      Button("Button1")->setFocus();
      for (std::size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected[i]);
      }
    };
    std::vector<QWidget*> shown = steps;
    shown.push_back(Button("Button14"));
    shown.push_back(Control("Memo1"));
    tabsThrough(shown);
    if (QTest::currentTestFailed()) return;
    Click(Control<QCheckBox>("CheckBox1"));  // hides the working
    tabsThrough(steps);
  }

  // What a screen reader reads in the working's view after a press of the draw button, a
  // failing one too, is the working's plain text (subscripts as the view sets them, lower);
  // the box hides it, a step leaves it, "Kopiraj" puts the plain text on the clipboard.
  void theWorkingPanelShowsCopiesAndHides() {
    QWidget* view = Control("Memo1");
    auto* box = Control<QCheckBox>("CheckBox1");
    const auto heard = [view] {
      QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(view);
      QAccessibleTextInterface* text = reader->textInterface();
      return text->text(0, text->characterCount());
    };
    const auto expected = [this] {
      CoordinateFieldNames names;
      for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = form_->CoordinateEdits()[i]->Layout().accessibleName;
      }
      return ReadAsTheViewShowsIt(
          PlainText(WorkOut(form_->CoordinateFieldTexts(), DecimalSeparator(), names)));
    };
    QVERIFY(heard().isEmpty());
    for (const auto* scene : {&kPerpendicularPlanes, &kParallelPlanes}) {
      Type(*scene);
      Click(Button("Button1"));
      QCOMPARE(heard(), expected());
    }
    QCOMPARE(reported_.size(), std::size_t{1});  // the parallel planes' message
    const QString shown = heard();
    Click(Button("Button2"));
    QCOMPARE(heard(), shown);

    Click(Button("Button14"));
    QCOMPARE(ReadAsTheViewShowsIt(QGuiApplication::clipboard()->text().toStdString()), shown);
    QVERIFY(QGuiApplication::clipboard()->text().contains(QString::fromUtf8("n₁")));

    QVERIFY(box->isChecked());
    Click(box);
    QVERIFY(!view->isVisible() && !Button("Button14")->isVisible());
    Click(box);
    QVERIFY(view->isVisible() && Button("Button14")->isVisible());
  }

  void controlsHaveAccessibleNames() {
    QCOMPARE(Edit("Edit7")->accessibleName(), QString("Ravnina 1, T1, X"));
    QCOMPARE(Edit("Edit16")->accessibleName(), QString("Ravnina 1, T3, Z"));
    QCOMPARE(Edit("Edit21")->accessibleName(), QString("Ravnina 2, T2, Y"));
    QCOMPARE(Button("Button2")->accessibleName(), QString("Alfa +"));
    QCOMPARE(Button("Button13")->accessibleName(), QString("Razdalja -"));
  }

  void anyButtonAtStartReportsTheEmptyFirstField() {
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(Button("Button1")),
                               static_cast<QAbstractButton*>(Button("Button9"))}) {
      reported_.clear();
      Click(b);
      QCOMPARE(reported_.size(), std::size_t{1});
      QCOMPARE(QString::fromStdString(reported_[0]),
               QString::fromUtf8("Ravnina 1, T1, X: Polje je prazno: vpišite število."));
      // The field waits, with the focus, to be filled in.
      QCOMPARE(window_->focusWidget(), Edit("Edit7"));
    }
    QCOMPARE(ViewState.drawCount, 1.0);
    QCOMPARE(ViewState.shiftX, -10.0);  // the step stays, to be overwritten by the defaults
    QVERIFY(form_->Image1->Picture() == nullptr);
  }

  void drawsTheSceneOntoImage1() {
    Type(kPerpendicularPlanes);
    Click(Button("Button1"));
    QVERIFY(reported_.empty());
    QCOMPARE(ViewState.drawCount, 2.0);
    const TBitmap& picture = Picture();
    QCOMPARE(picture.Width(), 585);
    QCOMPARE(picture.Height(), 513);
    QCOMPARE(picture.Pixel(100, 250), kAxisZColour);   // the axes' origin, Z drawn last
    QCOMPARE(picture.Pixel(532, 375), kAxisXYColour);  // the X axis towards (533, 375)
    QCOMPARE(picture.Pixel(580, 500), clWhite);
    // What the window shows is the picture.
    const QImage shown = Image1()->grab().toImage();
    QCOMPARE(shown.pixelColor(100, 250), QColor(0, 255, 0));
    QCOMPARE(shown.pixelColor(580, 500), QColor(255, 255, 255));
  }

  void stepButtonRedrawsWithTheStep() {
    Type(kPerpendicularPlanes);
    Click(Button("Button1"));
    Click(Button("Button8"));  // X smer +
    QVERIFY(reported_.empty());
    QCOMPARE(ViewState.shiftX, 110.0);
    QCOMPARE(Picture().Pixel(110, 250), kAxisZColour);
    QCOMPARE(ViewState.drawCount, 3.0);
  }

  void parallelPlanesKeepTheLastPicture() {
    Type(kPerpendicularPlanes);
    Click(Button("Button1"));
    const TBitmap before = Picture();
    Type(kParallelPlanes);
    Click(Button("Button1"));
    QCOMPARE(reported_.size(), std::size_t{1});
    QVERIFY(std::equal(before.Data(), before.Data() + 585 * 513, Picture().Data()));
    QCOMPARE(ViewState.drawCount, 2.0);
    Type(kPerpendicularPlanes);
    Click(Button("Button1"));
    QCOMPARE(reported_.size(), std::size_t{1});
    QCOMPARE(ViewState.drawCount, 3.0);
  }

  void zoomDownToZeroFailsAndOneStepUpDrawsAgain() {
    Type(kPerpendicularPlanes);
    Click(Button("Button1"));
    for (int i = 0; i < 19; ++i) Click(Button("Button7"));
    QVERIFY(reported_.empty());
    const TBitmap before = Picture();
    Click(Button("Button7"));
    QCOMPARE(ViewState.zoom, 0.0);
    QCOMPARE(reported_.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(reported_[0]), QString::fromUtf8("Deljenje z nič."));
    QVERIFY(std::equal(before.Data(), before.Data() + 585 * 513, Picture().Data()));
    Click(Button("Button6"));
    QCOMPARE(reported_.size(), std::size_t{1});
    QCOMPARE(ViewState.zoom, 10.0);
  }

  // The box speaks Slovene under any locale (this runs under C.UTF-8 too), and even with a
  // short message it is wide enough for its title beside a title bar's controls.
  void realMessageBoxShowsTheErrorAndTheWindowWorksOn() {
    SetQtMessageReporter(*port, {});
    struct Shown {
      QString title, text, okText;
      int width = 0;
    };
    const auto closeNextBox = [](Shown& shown) {
      QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        shown = {box->windowTitle(), box->text(), box->button(QMessageBox::Ok)->text(),
                 box->width()};
        box->button(QMessageBox::Ok)->click();
      });
    };
    Shown empty, terse;
    closeNextBox(empty);
    Click(Button("Button1"));
    QCOMPARE(empty.title, QString::fromUtf8(kProgramName));
    QCOMPARE(empty.text, QString::fromUtf8("Ravnina 1, T1, X: Polje je prazno: vpišite število."));
    QCOMPARE(empty.okText.remove('&'), QString("V redu"));

    closeNextBox(terse);
    Application->ShowException(std::runtime_error("Ne."));
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics titleMetrics(titleFont);
    // Window menu, minimise, maximise, close: each about as wide as a title bar is high.
    QVERIFY2(
        terse.width >= titleMetrics.horizontalAdvance(terse.title) + 4 * 2 * titleMetrics.height(),
        qPrintable(QString::number(terse.width)));

    SetQtMessageReporter(*port, [this](const std::string& m) { reported_.push_back(m); });
    Type(kPerpendicularPlanes);
    Click(Button("Button1"));
    QVERIFY(reported_.empty());
    QVERIFY(form_->Image1->Picture() != nullptr);
  }

  void repaintAndResizeShowTheKeptPicture() {
    Type(kPerpendicularPlanes);
    Click(Button("Button1"));
    const double cycles = ViewState.drawCount;
    window_->resize(900, 600);
    QCOMPARE(Image1()->height(), 600);
    window_->repaint();
    QCOMPARE(ViewState.drawCount, cycles);
    QCOMPARE(Picture().Height(), 513);
    QCOMPARE(Image1()->grab().toImage().pixelColor(100, 250), QColor(0, 255, 0));
  }

  void closingTheWindowEndsTheLoopWithExitCodeZero() {
    Type(kPerpendicularPlanes);
    QTimer::singleShot(0, window_, [this] { window_->close(); });
    QCOMPARE(Application->Run(), 0);
    QVERIFY(!window_->isVisible());
    QVERIFY(reported_.empty());
  }

  void theToolkitsOwnTextsAreSlovene() {
    std::unique_ptr<QMenu> menu(Edit("Edit7")->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    QVERIFY2(texts.join("\n").contains(QString("&Razveljavi\tCtrl+Z")),
             qPrintable(texts.join(", ")));
  }

  void startsWithTheFocusInTheFirstFieldReadyForTyping() {
    QApplication::setActiveWindow(window_);
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QCOMPARE(QApplication::focusWidget(), Edit("Edit7"));
    QTest::keyClick(window_->windowHandle(), '-');  // to whichever control has the focus
    QTest::keyClick(window_->windowHandle(), '2');
    QCOMPARE(Edit("Edit7")->text(), QString("-2"));
  }

  // Fields are narrow: without the focus they show the start of their text, where the sign is.
  void fieldShowsTheStartOfItsTextWithoutTheFocus() {
    const auto caret = [](QLineEdit* field) {
      return field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    };
    const QRect startOfText = caret(Edit("Edit25"));  // an empty field's caret
    const char* const texts[] = {"-12.5", "-0.25", "3.14159", "-123456789.25e-3"};
    for (const char* text : texts) {
      Edit("Edit7")->setFocus();
      Edit("Edit7")->clear();
      QTest::keyClicks(Edit("Edit7"), QString(text));
      QVERIFY2(caret(Edit("Edit7")) != startOfText, text);  // typing shows the end
      QTest::keyClick(Edit("Edit7"), Qt::Key_Tab);          // the focus moves on by keyboard ...
      QCOMPARE(caret(Edit("Edit7")), startOfText);
      Edit("Edit7")->setFocus();
      Edit("Edit7")->end(false);
      Click(Button("Button9"));  // ... or by mouse
      Button("Button9")->setFocus(Qt::MouseFocusReason);
      QCOMPARE(caret(Edit("Edit7")), startOfText);
      QCOMPARE(Edit("Edit7")->text(), QString(text));
    }
  }

  void fieldWhoseTextDoesNotFitShowsItWholeInItsTooltip() {
    const struct {
      const char* text;
      bool tooltip;
    } cases[] = {{"1", false}, {"-5", false}, {"3.14159", true}, {"-12.5", true}};
    for (const auto& c : cases) {
      Edit("Edit9")->setText(QString(c.text));
      QCOMPARE(Edit("Edit9")->toolTip(), c.tooltip ? QString(c.text) : QString());
    }
  }

  // Where the window fits the screen's free area it opens at its designed place; where it
  // does not (the offscreen screen is 800 pixels wide, the window with its frame 807) it is
  // moved just enough, top-left first.
  void opensWithinTheScreensAvailableArea() {
    const QRect area = window_->screen()->availableGeometry();
    const QRect frame = window_->frameGeometry();
    QVERIFY2(frame.width() > area.width(), "the offscreen screen has grown: test another way");
    QCOMPARE(frame.left(), area.left());
    if (frame.height() <= area.height()) {
      QCOMPARE(frame.top(), std::min(181, area.bottom() + 1 - frame.height()));
    } else {
      QCOMPARE(frame.top(), area.top());
    }
  }

  // A screen reader finds a frame, and in it a named picture whose description says what
  // the last complete cycle drew.
  void screenReaderHearsWhatThePictureShows() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(window_);
    QVERIFY(window != nullptr);
    QCOMPARE(window->role(), QAccessible::Window);
    QAccessibleInterface* image = QAccessible::queryAccessibleInterface(Image1());
    QVERIFY(image != nullptr);
    QCOMPARE(image->role(), QAccessible::Graphic);
    QCOMPARE(image->text(QAccessible::Name),
             QString::fromUtf8("Slika ravnin in njune presečne premice"));
    const auto description = [image] { return image->text(QAccessible::Description); };
    QVERIFY(description().startsWith(QString::fromUtf8("Slika je prazna.")));

    Type(kSpreadScene);
    Click(Button("Button1"));
    QVERIFY2(reported_.empty(), reported_.empty() ? "" : reported_[0].c_str());
    const QString drawn = QString::fromUtf8(
        "Ravnina 1: -6x + 9y + 6z - 6 = 0. Ravnina 2: -6x + 3z + 12 = 0. Presečna premica gre "
        "skozi točko C (1.87755; 2.08163; -0.244898), ki je najbližja izhodišču, v smeri "
        "E (27; -18; 54). Na sliki: premica delno, ravnina 1 v celoti, ravnina 2 v celoti, "
        "os X v celoti, os Y v celoti, os Z delno.");
    QCOMPARE(description(), drawn);

    // A cycle that fails before drawing leaves picture and words alone.
    Type(kParallelPlanes);
    Click(Button("Button1"));
    QCOMPARE(description(), drawn);
    Type(kPerpendicularPlanes);
    Click(Button("Button9"));
    QVERIFY2(description().startsWith("Ravnina 1: x = 0. Ravnina 2: y = 0. "),
             qPrintable(description()));

    // One that stops while drawing says so.
    for (int i = 0; i < 6; ++i) Click(Button("Button5"));  // from straight above
    Type(kFarSecondPatch);
    const std::size_t failures = reported_.size();
    Click(Button("Button1"));
    QCOMPARE(reported_.size(), failures + 1);
    QCOMPARE(description(), QString::fromUtf8("Slika je nepopolna: risanje je ustavila napaka."));
  }

  // Run by the test suite under QT_SCALE_FACTOR 1.25, 1.5 and 2; skipped at 1. The red line,
  // enlarged by the screen, is equally thick all along: the nearest whole number of screen
  // pixels, and where the enlarged picture has it.
  void linesStayEvenWhenTheScreenEnlarges() {
    const double scale = Image1()->devicePixelRatioF();
    if (scale == 1.0) QSKIP("the screen does not enlarge");
    Type(kSpreadScene);
    Click(Button("Button1"));
    const QImage shown = Image1()->grab(QRect(0, 0, 585, 513)).toImage();
    QCOMPARE(shown.width(), static_cast<int>(std::round(585 * scale)));
    const LineRuns runs = MeasureLineRuns(shown, QColor(255, 0, 0));
    int all = 0;
    for (const auto& [thickness, count] : runs.runs) all += count;
    const int expected = static_cast<int>(std::lround(scale));
    QString histogram;
    for (const auto& [thickness, count] : runs.runs)
      histogram += QString(" %1:%2").arg(thickness).arg(count);
    qInfo("scale %g: red line, screen pixels across it → columns:%s", scale, qPrintable(histogram));
    QVERIFY2(runs.runs.rbegin()->first <= expected, qPrintable(histogram));
    // Only where a patch's outline crosses the line may it be thinner.
    QVERIFY2(runs.runs.at(expected) >= all * 97 / 100, qPrintable(histogram));
    // The picture's geometry is unchanged: each red screen pixel lies over, or beside, a red
    // pixel of the picture.
    const TBitmap& picture = Picture();
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        if (shown.pixel(x, y) != qRgb(255, 0, 0)) continue;
        const int px = static_cast<int>(x / scale), py = static_cast<int>(y / scale);
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int qx = px + dx, qy = py + dy;
            if (qx >= 0 && qy >= 0 && qx < 585 && qy < 513 && picture.Pixel(qx, qy) == kLineColour)
              near = true;
          }
        }
        QVERIFY2(near, qPrintable(QString("%1, %2").arg(x).arg(y)));
      }
    }
  }

  // Run by the test suite under QT_SCALE_FACTOR 1.25, 1.5 and 2 as well. After every click
  // the screen shows the picture of that click: at an enlarging screen's scale its copy drawn
  // at the screen's resolution, else the picture itself.
  void theScreenFollowsEveryClick() {
    Type(kPerpendicularPlanes);
    for (QPushButton* button : {Button("Button1"), Button("Button8"), Button("Button4")}) {
      Click(button);
      QVERIFY(reported_.empty());
      const TBitmap* screen = form_->Image1->ScreenPicture();
      const TBitmap& expected = screen != nullptr ? *screen : Picture();
      const QImage shown = Image1()->grab(QRect(0, 0, 585, 513)).toImage();
      const int width = std::min(shown.width(), expected.Width());
      const int height = std::min(shown.height(), expected.Height());
      int differing = 0;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          const TColor c = expected.Pixel(x, y);
          const QRgb want = qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                                 static_cast<int>((c >> 16) & 0xFF));
          if (shown.pixel(x, y) != want) ++differing;
        }
      }
      QVERIFY2(differing == 0,
               qPrintable(
                   QString("%1 pixels differ after %2").arg(differing).arg(button->objectName())));
    }
  }

  // A drag on the picture turns the view by whole degrees, the moves between two frames drawn
  // once; the picture is the one the step buttons draw for the same view. Tab reaches the
  // picture, whose keys are the step buttons, and the wheel magnifies by their step.
  void theHandAndTheKeysTurnTheViewAsTheButtonsDo() {
    Type(kPerpendicularPlanes);
    Click(Button("Button1"));
    QWidget* area = Image1();
    const double drawn = ViewState.drawCount;
    const auto move = [area](int x, int y) {
      const QPointF place(x, y);
      QMouseEvent event(QEvent::MouseMove, place, area->mapToGlobal(place), Qt::NoButton,
                        Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(area, &event);
    };
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(100, 200));
    for (int x = 110; x <= 230; x += 10) move(x, 200);
    QCoreApplication::processEvents();  // the display's frame
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(230, 200));
    QVERIFY(reported_.empty());
    QCOMPARE(ViewState.alfa, -60.0 - 40.0);  // 130 pixels
    QCOMPARE(ViewState.drawCount, drawn + 1);
    const TBitmap dragged = Picture();
    for (const char* button :
         {"Button2", "Button2", "Button2", "Button2", "Button3", "Button3", "Button3", "Button3"}) {
      Click(Button(button));
    }
    QCOMPARE(ViewState.alfa, -100.0);
    int differing = 0;
    for (int y = 0; y < dragged.Height(); ++y) {
      for (int x = 0; x < dragged.Width(); ++x)
        differing += dragged.Pixel(x, y) != Picture().Pixel(x, y);
    }
    QCOMPARE(differing, 0);

    Button("Button1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), area);
    QTest::keyClick(area, Qt::Key_Left);                      // Alfa +
    QTest::keyClick(area, Qt::Key_Right, Qt::ShiftModifier);  // X smer +
    QTest::keyClick(area, Qt::Key_PageDown);                  // Razdalja -
    QCOMPARE(ViewState.alfa, -90.0);
    QCOMPARE(ViewState.shiftX, 110.0);
    QCOMPARE(ViewState.distance, 290.0);
    for (int i = 0; i < 2; ++i) {
      const QPointF place(300, 300);
      QWheelEvent wheel(place, area->mapToGlobal(place), QPoint(), QPoint(0, 60), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(area, &wheel);
    }
    QCoreApplication::processEvents();
    QCOMPARE(ViewState.zoom, 210.0);  // two half notches: one step
    QVERIFY(reported_.empty());
    QVERIFY(!area->toolTip().isEmpty());
  }

  // Run under LANG=sl_SI.UTF-8 by the test suite; skipped otherwise.
  void regionalDecimalSeparator() {
    if (!qEnvironmentVariable("LANG").startsWith("sl_SI")) QSKIP("not under a Slovenian locale");
    QCOMPARE(QString::fromStdString(DecimalSeparator()), QString(","));
    const char* const withComma[18] = {"0", "0", "0", "0", "1,5", "0", "0", "0", "1,5",
                                       "0", "0", "0", "0", "0",   "1", "1", "0", "0"};
    Type(withComma);
    Click(Button("Button1"));
    QVERIFY(reported_.empty());
    Edit("Edit12")->setText("1.5");
    Click(Button("Button1"));
    QCOMPARE(QString::fromStdString(reported_.at(0)),
             QString::fromUtf8("Ravnina 1, T2, Y: »1.5« ni veljavno število. Decimalno ločilo je "
                               "vejica (»,«), ne ».«."));
    QCOMPARE(window_->focusWidget(), Edit("Edit12"));
    QCOMPARE(Edit("Edit12")->selectedText(), QString("1.5"));
  }
};

int main(int argc, char** argv) {
  Application->Initialize(StartQtPort(argc, argv));
  port = &Application->Port();
  MainWindowTest test;
  const int result = QTest::qExec(&test, argc, argv);
  Application->Terminate();
  return result;
}

#include "main_window_test.moc"
