// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <thread>

#include "app/guarded_call.h"
#include "app/qt/controls.h"
#include "app/qt/message_box.h"
#include "app/window_layout.h"
#include "geometry/number_text.h"

namespace {
TApplication theApplication;

// Qt's Slovene catalogue as Debian ships it keeps the standard buttons' texts ("OK",
// "Cancel") under the dialog button box, where older Qt versions looked for them; current
// ones ask the platform theme. The theme's question is answered from there.
class SloveneQtTranslator final : public QTranslator {
 public:
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    QString text = QTranslator::translate(context, sourceText, disambiguation, n);
    if (text.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0) {
      text = QTranslator::translate("QDialogButtonBox", sourceText, disambiguation, n);
    }
    return text;
  }
};

}  // namespace

TApplication* Application = &theApplication;

TApplication::TApplication() = default;

TApplication::~TApplication() { Terminate(); }

void TApplication::Initialize(int& argc, char** argv) {
  // Fontconfig's first initialisation parses its configuration and maps its caches, a good
  // part of the start-up time; it runs on the second core while the toolkit loads its platform
  // plugin and connects to the display, and the toolkit then finds it done.
  std::thread fontconfig([] { FcInit(); });
  qt_ = std::make_unique<QApplication>(argc, argv);
  fontconfig.join();
  // Lets a desktop match the window with its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("plane-intersection"));
  // Every window's icon, also where no icon theme knows the program (run from the build folder).
  QIcon icon;
  for (const char* size : {"48x48", "256x256"}) {
    icon.addFile(QStringLiteral(":/icons/%1/plane-intersection.png").arg(QLatin1String(size)));
  }
  QApplication::setWindowIcon(icon);
  // The window's font for everything, message boxes included; no second face is loaded.
  QApplication::setFont(FontOfHeight(MainWindowLayout().fontHeight));
  // Every text the toolkit shows (message box buttons, a field's context menu) in Slovene, as
  // the program's own, whatever the user's language.
  auto qtTexts = std::make_unique<SloveneQtTranslator>();
  if (qtTexts->load(QLocale(QLocale::Slovenian), QStringLiteral("qt"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qtTexts.get());
    qtTexts_ = std::move(qtTexts);
  }
  InstallAccessibleRoles();
  // Reads LC_ALL, then LC_NUMERIC, then LANG, as the user's regional settings.
  SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}

int TApplication::Run() { return QApplication::exec(); }

void TApplication::ShowException(const std::exception& error) {
  if (reporter_) {
    reporter_(error.what());
    return;
  }
  if (!qt_) {  // the toolkit did not start: there is no screen to show a box on
    std::fprintf(stderr, "%s: %s\n", kProgramName, error.what());
    return;
  }
  QWidget* mainWindow = forms_.empty() ? nullptr : forms_.front().get();
  MakeMessageBox(mainWindow, QString::fromUtf8(kProgramName), QString::fromUtf8(error.what()))
      ->exec();
}

void TApplication::Dispatch(const std::function<void()>& handler) noexcept {
  CallGuarded(handler, [this](const std::exception& error) { ShowException(error); });
}

void TApplication::Terminate() {
  forms_.clear();
  qtTexts_.reset();
  qt_.reset();
}
