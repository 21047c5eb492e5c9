// SPDX-License-Identifier: GPL-3.0-or-later
// The program's message box on Qt's offscreen platform: the main window's child whatever
// window is active, no minimise or maximise button, room for its whole title.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

#include "app/application.h"
#include "app/main_window.h"
#include "app/qt/qt_message_box.h"
#include "app/qt/qt_port.h"
#include "app/window_layout.h"

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  // A button pressed through the accessibility interface, as switch access and screen readers
  // do, raises the box while another window is active: the box is still the main window's.
  void isTheMainWindowsChildWhateverWindowIsActive() {
    Application->CreateForm(Form1);
    QWidget* window = QtWindow(Application->Port());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &other);

    QWidget* parent = nullptr;
    Qt::WindowFlags flags;
    int width = 0;
    QString title;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      parent = box->parentWidget();
      flags = box->windowFlags();
      width = box->width();
      title = box->windowTitle();
      box->button(QMessageBox::Ok)->click();
    });
    Application->Port().ShowMessage("Ne.");

    QCOMPARE(parent, window);
    QCOMPARE(title, QString::fromUtf8(kProgramName));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY2(width >= TitleBarWidth(title), qPrintable(QString::number(width)));
  }

  // Qt's own title bar on Wayland offers minimise and maximise on any window: the box stays as
  // it is.
  void staysNormalWhenMinimisedOrMaximised() {
    QWidget window;
    for (const Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized}) {
      const auto box =
          MakeMessageBox(&window, QStringLiteral("Presek ravnin"), QStringLiteral("Ne."));
      box->show();
      QVERIFY(QTest::qWaitForWindowExposed(box.get()));
      box->setWindowState(state);
      QTRY_COMPARE(box->windowState(), Qt::WindowNoState);
    }
  }
};

int main(int argc, char** argv) {
  Application->Initialize(StartQtPort(argc, argv));
  MessageBoxTest test;
  const int result = QTest::qExec(&test, argc, argv);
  Application->Terminate();
  return result;
}

#include "message_box_test.moc"
