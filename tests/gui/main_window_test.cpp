// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on Qt's offscreen platform: layout, wiring and failure reporting.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <cmath>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/qt/application.h"
#include "app/qt/main_window.h"
#include "app/window_layout.h"
#include "geometry/number_text.h"
#include "gui/line_runs.h"
#include "program_state.h"
#include "render/picture.h"

namespace {

// The example of planes x = 0 and y = 0, in reading order.
const char* const kPerpendicularPlanes[18] = {"0", "0", "0", "0", "1", "0", "0", "0", "1",
                                              "0", "0", "0", "0", "0", "1", "1", "0", "0"};
// Two planes whose patches, in the first view, lie apart from each other and from the axes,
// with the whole red line across the picture.
const char* const kSpreadScene[18] = {"-5", "-2", "-1", "-1", "0", "0", "0", "2", "-2",
                                      "1",  "-1", "-2", "3",  "0", "2", "0", "0", "-4"};
// x = 0 and y = 0 again, with a point so far off that the second patch, seen from straight
// above, cannot become pixels: the cycle stops while drawing it.
const char* const kFarSecondPatch[18] = {"0", "0", "0", "0", "1",     "0", "0", "0", "1",
                                         "0", "0", "0", "0", "0", "1e-15", "1", "0", "0"};
// Planes x = 0 and x = 1.
const char* const kParallelPlanes[18] = {"0", "0", "0", "0", "1", "0", "0", "0", "1",
                                         "1", "0", "0", "1", "1", "0", "1", "0", "1"};

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form_;
  std::vector<std::string> reported_;

  std::vector<TEdit*> Fields() const {
    const TForm1& f = *form_;
    return {f.Edit7,  f.Edit9,  f.Edit10, f.Edit11, f.Edit12, f.Edit13, f.Edit14, f.Edit15, f.Edit16,
            f.Edit17, f.Edit18, f.Edit19, f.Edit20, f.Edit21, f.Edit22, f.Edit23, f.Edit24, f.Edit25};
  }

  void Type(const char* const (&texts)[18]) {
    const std::vector<TEdit*> fields = Fields();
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
    Application->SetExceptionReporter([this](const std::string& m) { reported_.push_back(m); });
    form_ = std::make_unique<TForm1>();
    Form1 = form_.get();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }

  void cleanup() {
    form_.reset();
    Application->SetExceptionReporter({});
  }

  void startsEmptyWithTheDesignedLayout() {
    QCOMPARE(form_->windowTitle(), QString("Form1"));
    QCOMPARE(form_->size(), QSize(803, 513));
    QCOMPARE(form_->Image1->geometry(), QRect(0, 0, 585, 513));
    QVERIFY(form_->Image1->Picture() == nullptr);
    for (TEdit* field : Fields()) QVERIFY(field->text().isEmpty());
    QCOMPARE(form_->Edit7->geometry(), QRect(672, 48, 25, 21));
    QCOMPARE(form_->Edit25->geometry(), QRect(736, 192, 25, 21));
    QCOMPARE(form_->Button1->geometry(), QRect(616, 224, 145, 33));
    QCOMPARE(form_->Button13->geometry(), QRect(688, 480, 17, 17));
    QCOMPARE(form_->Button1->text(), QString::fromUtf8("Izriši presek ravnin"));
    QCOMPARE(form_->Label11->text(), QString("Ravnina 2"));
    QCOMPARE(form_->Label6->pos(), QPoint(600, 0));
  }

  void everyCaptionShowsWholeAndNothingOverlaps() {
    const QList<QWidget*> children = form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(children.size(), 1 + 13 + 18 + 27);
    for (QWidget* w : children) {
      QVERIFY2(form_->rect().contains(w->geometry()), qPrintable(w->objectName()));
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

  void tabGoesThroughButtonsThenFields() {
    std::vector<QWidget*> expected = {form_->Button1,  form_->Button2,  form_->Button3,
                                      form_->Button4,  form_->Button5,  form_->Button6,
                                      form_->Button7,  form_->Button8,  form_->Button9,
                                      form_->Button10, form_->Button11, form_->Button12,
                                      form_->Button13};
    for (TEdit* field : Fields()) expected.push_back(field);
    form_->Button1->setFocus();
    for (std::size_t i = 1; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), expected[i]);
    }
  }

  void controlsHaveAccessibleNames() {
    QCOMPARE(form_->Edit7->accessibleName(), QString("Ravnina 1, T1, X"));
    QCOMPARE(form_->Edit16->accessibleName(), QString("Ravnina 1, T3, Z"));
    QCOMPARE(form_->Edit21->accessibleName(), QString("Ravnina 2, T2, Y"));
    QCOMPARE(form_->Button2->accessibleName(), QString("Alfa +"));
    QCOMPARE(form_->Button13->accessibleName(), QString("Razdalja -"));
  }

  void anyButtonAtStartReportsTheEmptyFirstField() {
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(form_->Button1),
                               static_cast<QAbstractButton*>(form_->Button9)}) {
      reported_.clear();
      Click(b);
      QCOMPARE(reported_.size(), std::size_t{1});
      QCOMPARE(QString::fromStdString(reported_[0]), QString::fromUtf8("Polje je prazno: vpišite število."));
    }
    QCOMPARE(ViewState.drawCount, 1.0);
    QCOMPARE(ViewState.shiftX, -10.0);  // the step stays, to be overwritten by the defaults
    QVERIFY(form_->Image1->Picture() == nullptr);
  }

  void drawsTheSceneOntoImage1() {
    Type(kPerpendicularPlanes);
    Click(form_->Button1);
    QVERIFY(reported_.empty());
    QCOMPARE(ViewState.drawCount, 2.0);
    const TBitmap& picture = Picture();
    QCOMPARE(picture.Width(), 585);
    QCOMPARE(picture.Height(), 513);
    QCOMPARE(picture.Pixel(100, 250), kAxisZColour);  // the axes' origin, Z drawn last
    QCOMPARE(picture.Pixel(532, 375), kAxisXYColour);  // the X axis towards (533, 375)
    QCOMPARE(picture.Pixel(580, 500), clWhite);
    // What the window shows is the picture.
    const QImage shown = form_->Image1->grab().toImage();
    QCOMPARE(shown.pixelColor(100, 250), QColor(0, 255, 0));
    QCOMPARE(shown.pixelColor(580, 500), QColor(255, 255, 255));
  }

  void stepButtonRedrawsWithTheStep() {
    Type(kPerpendicularPlanes);
    Click(form_->Button1);
    Click(form_->Button8);  // X smer +
    QVERIFY(reported_.empty());
    QCOMPARE(ViewState.shiftX, 110.0);
    QCOMPARE(Picture().Pixel(110, 250), kAxisZColour);
    QCOMPARE(ViewState.drawCount, 3.0);
  }

  void parallelPlanesKeepTheLastPicture() {
    Type(kPerpendicularPlanes);
    Click(form_->Button1);
    const TBitmap before = Picture();
    Type(kParallelPlanes);
    Click(form_->Button1);
    QCOMPARE(reported_.size(), std::size_t{1});
    QVERIFY(std::equal(before.Data(), before.Data() + 585 * 513, Picture().Data()));
    QCOMPARE(ViewState.drawCount, 2.0);
    Type(kPerpendicularPlanes);
    Click(form_->Button1);
    QCOMPARE(reported_.size(), std::size_t{1});
    QCOMPARE(ViewState.drawCount, 3.0);
  }

  void zoomDownToZeroFailsAndOneStepUpDrawsAgain() {
    Type(kPerpendicularPlanes);
    Click(form_->Button1);
    for (int i = 0; i < 19; ++i) Click(form_->Button7);
    QVERIFY(reported_.empty());
    const TBitmap before = Picture();
    Click(form_->Button7);
    QCOMPARE(ViewState.zoom, 0.0);
    QCOMPARE(reported_.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(reported_[0]), QString::fromUtf8("Deljenje z nič."));
    QVERIFY(std::equal(before.Data(), before.Data() + 585 * 513, Picture().Data()));
    Click(form_->Button6);
    QCOMPARE(reported_.size(), std::size_t{1});
    QCOMPARE(ViewState.zoom, 10.0);
  }

  // The box speaks Slovene under any locale (this runs under C.UTF-8 too), and even with a
  // short message it is wide enough for its title beside a title bar's controls.
  void realMessageBoxShowsTheErrorAndTheWindowWorksOn() {
    Application->SetExceptionReporter({});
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
    Click(form_->Button1);
    QCOMPARE(empty.title, QString::fromUtf8(kProgramName));
    QCOMPARE(empty.text, QString::fromUtf8("Polje je prazno: vpišite število."));
    QCOMPARE(empty.okText.remove('&'), QString("V redu"));

    closeNextBox(terse);
    Application->ShowException(std::runtime_error("Ne."));
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics titleMetrics(titleFont);
    // Window menu, minimise, maximise, close: each about as wide as a title bar is high.
    QVERIFY2(terse.width >= titleMetrics.horizontalAdvance(terse.title) + 4 * 2 * titleMetrics.height(),
             qPrintable(QString::number(terse.width)));

    Application->SetExceptionReporter([this](const std::string& m) { reported_.push_back(m); });
    Type(kPerpendicularPlanes);
    Click(form_->Button1);
    QVERIFY(reported_.empty());
    QVERIFY(form_->Image1->Picture() != nullptr);
  }

  void repaintAndResizeShowTheKeptPicture() {
    Type(kPerpendicularPlanes);
    Click(form_->Button1);
    const double cycles = ViewState.drawCount;
    form_->resize(900, 600);
    QCOMPARE(form_->Image1->height(), 600);
    form_->repaint();
    QCOMPARE(ViewState.drawCount, cycles);
    QCOMPARE(Picture().Height(), 513);
    QCOMPARE(form_->Image1->grab().toImage().pixelColor(100, 250), QColor(0, 255, 0));
  }

  void closingTheWindowEndsTheLoopWithExitCodeZero() {
    Type(kPerpendicularPlanes);
    QTimer::singleShot(0, form_.get(), [this] { form_->close(); });
    QCOMPARE(Application->Run(), 0);
    QVERIFY(!form_->isVisible());
    QVERIFY(reported_.empty());
  }

  void theToolkitsOwnTextsAreSlovene() {
    std::unique_ptr<QMenu> menu(form_->Edit7->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    QVERIFY2(texts.join("\n").contains(QString("&Razveljavi\tCtrl+Z")), qPrintable(texts.join(", ")));
  }

  void startsWithTheFocusInTheFirstFieldReadyForTyping() {
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCOMPARE(QApplication::focusWidget(), form_->Edit7);
    QTest::keyClick(form_->windowHandle(), '-');  // to whichever control has the focus
    QTest::keyClick(form_->windowHandle(), '2');
    QCOMPARE(form_->Edit7->text(), QString("-2"));
  }

  // Fields are narrow: without the focus they show the start of their text, where the sign is.
  void fieldShowsTheStartOfItsTextWithoutTheFocus() {
    const auto caret = [](TEdit* field) {
      return field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    };
    const QRect startOfText = caret(form_->Edit25);  // an empty field's caret
    const char* const texts[] = {"-12.5", "-0.25", "3.14159", "-123456789.25e-3"};
    for (const char* text : texts) {
      form_->Edit7->setFocus();
      form_->Edit7->clear();
      QTest::keyClicks(form_->Edit7, QString(text));
      QVERIFY2(caret(form_->Edit7) != startOfText, text);  // typing shows the end
      QTest::keyClick(form_->Edit7, Qt::Key_Tab);  // the focus moves on by keyboard ...
      QCOMPARE(caret(form_->Edit7), startOfText);
      form_->Edit7->setFocus();
      form_->Edit7->end(false);
      Click(form_->Button9);  // ... or by mouse
      form_->Button9->setFocus(Qt::MouseFocusReason);
      QCOMPARE(caret(form_->Edit7), startOfText);
      QCOMPARE(form_->Edit7->text(), QString(text));
    }
  }

  void fieldWhoseTextDoesNotFitShowsItWholeInItsTooltip() {
    const struct {
      const char* text;
      bool tooltip;
    } cases[] = {{"1", false}, {"-5", false}, {"3.14159", true}, {"-12.5", true}};
    for (const auto& c : cases) {
      form_->Edit9->setText(QString(c.text));
      QCOMPARE(form_->Edit9->toolTip(), c.tooltip ? QString(c.text) : QString());
    }
  }

  void enterOnAFocusedButtonPressesIt() {
    Type(kPerpendicularPlanes);
    Click(form_->Button1);
    const struct {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Return, Qt::NoModifier},
                {Qt::Key_Enter, Qt::KeypadModifier},
                {Qt::Key_Space, Qt::NoModifier}};
    double shift = ViewState.shiftX;
    for (const auto& k : keys) {
      form_->Button8->setFocus();
      QTest::keyClick(form_->Button8, k.key, k.modifiers);
      shift += 10.0;
      QCOMPARE(ViewState.shiftX, shift);
    }
    // Enter with Ctrl is not a press; a held Enter presses once.
    QTest::keyClick(form_->Button8, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyPress(form_->Button8, Qt::Key_Return);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString("\r"), true);
    QApplication::sendEvent(form_->Button8, &repeat);
    QCOMPARE(ViewState.shiftX, shift + 10.0);
    QVERIFY(reported_.empty());
  }

  // Where the window fits the screen's free area it opens at its designed place; where it
  // does not (the offscreen screen is 800 pixels wide, the window with its frame 807) it is
  // moved just enough, top-left first.
  void opensWithinTheScreensAvailableArea() {
    const QRect area = form_->screen()->availableGeometry();
    const QRect frame = form_->frameGeometry();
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
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
    QVERIFY(window != nullptr);
    QCOMPARE(window->role(), QAccessible::Window);
    QAccessibleInterface* image = QAccessible::queryAccessibleInterface(form_->Image1);
    QVERIFY(image != nullptr);
    QCOMPARE(image->role(), QAccessible::Graphic);
    QCOMPARE(image->text(QAccessible::Name), QString::fromUtf8("Slika ravnin in njune presečne premice"));
    const auto description = [image] { return image->text(QAccessible::Description); };
    QVERIFY(description().startsWith(QString::fromUtf8("Slika je prazna.")));

    Type(kSpreadScene);
    Click(form_->Button1);
    QVERIFY2(reported_.empty(), reported_.empty() ? "" : reported_[0].c_str());
    const QString drawn = QString::fromUtf8(
        "Ravnina 1: -6x + 9y + 6z - 6 = 0. Ravnina 2: -6x + 3z + 12 = 0. Presečna premica gre "
        "skozi točko C (1.87755; 2.08163; -0.244898), ki je najbližja izhodišču, v smeri "
        "E (27; -18; 54). Na sliki: premica delno, ravnina 1 v celoti, ravnina 2 v celoti, "
        "os X v celoti, os Y v celoti, os Z delno.");
    QCOMPARE(description(), drawn);

    // A cycle that fails before drawing leaves picture and words alone.
    Type(kParallelPlanes);
    Click(form_->Button1);
    QCOMPARE(description(), drawn);
    Type(kPerpendicularPlanes);
    Click(form_->Button9);
    QVERIFY2(description().startsWith("Ravnina 1: x = 0. Ravnina 2: y = 0. "), qPrintable(description()));

    // One that stops while drawing says so.
    for (int i = 0; i < 6; ++i) Click(form_->Button5);  // from straight above
    Type(kFarSecondPatch);
    const std::size_t failures = reported_.size();
    Click(form_->Button1);
    QCOMPARE(reported_.size(), failures + 1);
    QCOMPARE(description(), QString::fromUtf8("Slika je nepopolna: risanje je ustavila napaka."));
  }

  // Run by the test suite under QT_SCALE_FACTOR 1.25, 1.5 and 2; skipped at 1. The red line,
  // enlarged by the screen, is equally thick all along: the nearest whole number of screen
  // pixels, and where the enlarged picture has it.
  void linesStayEvenWhenTheScreenEnlarges() {
    const double scale = form_->Image1->devicePixelRatioF();
    if (scale == 1.0) QSKIP("the screen does not enlarge");
    Type(kSpreadScene);
    Click(form_->Button1);
    const QImage shown = form_->Image1->grab(QRect(0, 0, 585, 513)).toImage();
    QCOMPARE(shown.width(), static_cast<int>(std::round(585 * scale)));
    const LineRuns runs = MeasureLineRuns(shown, QColor(255, 0, 0));
    int all = 0;
    for (const auto& [thickness, count] : runs.runs) all += count;
    const int expected = static_cast<int>(std::lround(scale));
    QString histogram;
    for (const auto& [thickness, count] : runs.runs) histogram += QString(" %1:%2").arg(thickness).arg(count);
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
            if (qx >= 0 && qy >= 0 && qx < 585 && qy < 513 && picture.Pixel(qx, qy) == kLineColour) near = true;
          }
        }
        QVERIFY2(near, qPrintable(QString("%1, %2").arg(x).arg(y)));
      }
    }
  }

  // Run under LANG=sl_SI.UTF-8 by the test suite; skipped otherwise.
  void regionalDecimalSeparator() {
    if (!qEnvironmentVariable("LANG").startsWith("sl_SI")) QSKIP("not under a Slovenian locale");
    QCOMPARE(QString::fromStdString(DecimalSeparator()), QString(","));
    const char* const withComma[18] = {"0", "0", "0", "0", "1,5", "0", "0", "0", "1,5",
                                       "0", "0", "0", "0", "0", "1", "1", "0", "0"};
    Type(withComma);
    Click(form_->Button1);
    QVERIFY(reported_.empty());
    form_->Edit12->setText("1.5");
    Click(form_->Button1);
    QCOMPARE(QString::fromStdString(reported_.at(0)),
             QString::fromUtf8("»1.5« ni veljavno število. Decimalno ločilo je vejica (»,«), ne ».«."));
  }
};

int main(int argc, char** argv) {
  Application->Initialize(argc, argv);
  MainWindowTest test;
  const int result = QTest::qExec(&test, argc, argv);
  Application->Terminate();
  return result;
}

#include "main_window_test.moc"
