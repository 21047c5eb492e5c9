// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/qt_port.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "app/qt/controls.h"
#include "app/qt/message_box.h"
#include "app/toolkit_port.h"

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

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

// The toolkit, and the window with its widgets.
struct TQt {
  TQt(int& argc, char** argv);
  ~TQt() { DestroyWindow(); }

  void DestroyWindow() {
    widgets.clear();
    window.reset();
  }

  template <typename Widget>
  Widget& Of(const TComponent& component) const {
    const auto found = widgets.find(&component);
    auto* widget = found != widgets.end() ? dynamic_cast<Widget*>(found->second) : nullptr;
    if (widget == nullptr) throw std::logic_error(std::string("no control ") + component.name);
    return *widget;
  }

  std::unique_ptr<QApplication> qt;
  std::unique_ptr<QTranslator> qtTexts;  // the toolkit's own texts in Slovene
  std::unique_ptr<TQtForm> window;
  const TWindowLayout* layout = nullptr;  // the window's
  std::unordered_map<const TComponent*, QWidget*> widgets;
  // Toolkit units per layout pixel: the window's scale over the screen's, 1 where the window
  // fits at the screen's scale.
  double shrink = 1.0;
  double windowScale = 1.0;  // as the main window chose it, where shrink is below 1

  int Scaled(int layoutPixels) const {
    return static_cast<int>(std::lround(layoutPixels * shrink));  // table values: far from limits
  }
  // A rectangle by its edges, so that neighbouring controls stay neighbours.
  QRect Scaled(int left, int top, int width, int height) const {
    const int x = Scaled(left), y = Scaled(top);
    return {x, y, Scaled(left + width) - x, Scaled(top + height) - y};
  }
  // Gives a control its place, size and font at the window's scale.
  void Place(const TComponent& c, QWidget& widget) const;
  std::function<void(const std::string&)> reporter;  // instead of the message box
};

TQt::TQt(int& argc, char** argv) {
  // Fontconfig's first initialisation parses its configuration and maps its caches, a good
  // part of the start-up time; it runs on the second core while the toolkit loads its platform
  // plugin and connects to the display, and the toolkit then finds it done.
  std::thread fontconfig([] { FcInit(); });
  qt = std::make_unique<QApplication>(argc, argv);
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
  auto texts = std::make_unique<SloveneQtTranslator>();
  if (texts->load(QLocale(QLocale::Slovenian), QStringLiteral("qt"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(texts.get());
    qtTexts = std::move(texts);
  }
  InstallAccessibleRoles();
}

void TQt::Place(const TComponent& c, QWidget& widget) const {
  switch (c.kind) {
    case TComponentKind::Image: {
      auto& image = dynamic_cast<TQtImage&>(widget);
      image.SetShrink(shrink);
      image.resize(Scaled(c.width), window->height());
      break;
    }
    case TComponentKind::Button:
      if (c.fontHeight != 0) widget.setFont(FontOfHeight(Scaled(c.fontHeight)));
      widget.setGeometry(Scaled(c.left, c.top, c.width, c.height));
      break;
    case TComponentKind::Edit: widget.setGeometry(Scaled(c.left, c.top, c.width, c.height)); break;
    case TComponentKind::Label:
      // A caption sizes itself to its text, as the layout's sizes were measured.
      widget.setFont(FontOfHeight(Scaled(c.fontHeight != 0 ? c.fontHeight : layout->fontHeight)));
      widget.move(Scaled(c.left), Scaled(c.top));
      widget.adjustSize();
      break;
  }
}

}  // namespace

using TQtPort = TToolkitPort<TQt>;

template <>
void TQtPort::CreateWindow(const TWindowLayout& layout) {
  toolkit.DestroyWindow();
  toolkit.window = std::make_unique<TQtForm>(Text(layout.caption), layout.left, layout.top,
                                             layout.clientWidth, layout.clientHeight);
  toolkit.layout = &layout;
  toolkit.shrink = 1.0;
}

template <>
void TQtPort::DestroyWindow() {
  toolkit.DestroyWindow();
}

template <>
void TQtPort::CreateControl(const TComponent& c) {
  QWidget* widget = nullptr;
  switch (c.kind) {
    case TComponentKind::Image:
      widget = new TQtImage(toolkit.window.get(), c.name, c.width, c.height);
      break;
    case TComponentKind::Button: {
      auto* button = new TQtButton(toolkit.window.get(), c.name, c.left, c.top, c.width, c.height,
                                   Text(c.caption));
      if (c.fontHeight != 0) button->setFont(FontOfHeight(c.fontHeight));
      if (!IsSystemColour(c.colour)) {
        SetTextColour(button, QPalette::ButtonText, ColourOf(c.colour));
      }
      widget = button;
      break;
    }
    case TComponentKind::Edit:
      widget = new TQtEdit(toolkit.window.get(), c.name, c.left, c.top, c.width, c.height);
      break;
    case TComponentKind::Label:
      // A caption sizes itself to its text, as the layout's sizes were measured.
      widget = new TQtLabel(toolkit.window.get(), c.name, c.left, c.top, Text(c.caption),
                            ColourOf(c.colour),
                            c.fontHeight != 0 ? c.fontHeight : MainWindowLayout().fontHeight);
      break;
  }
  if (*c.accessibleName != '\0') widget->setAccessibleName(Text(c.accessibleName));
  toolkit.widgets[&c] = widget;
  if (toolkit.shrink != 1.0) toolkit.Place(c, *widget);
}

template <>
void TQtPort::SetTabOrder(const std::vector<const TComponent*>& order) {
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(&toolkit.Of<QWidget>(*order[i - 1]), &toolkit.Of<QWidget>(*order[i]));
  }
}

template <>
std::string TQtPort::FieldText(const TComponent& field) const {
  return toolkit.Of<TQtEdit>(field).text().toStdString();
}

template <>
void TQtPort::SetFieldText(const TComponent& field, const std::string& text) {
  toolkit.Of<TQtEdit>(field).setText(QString::fromStdString(text));
}

template <>
void TQtPort::FocusField(const TComponent& field, bool selectAll) {
  auto& edit = toolkit.Of<TQtEdit>(field);
  edit.setFocus(Qt::OtherFocusReason);
  if (selectAll) edit.selectAll();
}

template <>
bool TQtPort::FieldTextFits(const TComponent& field) const {
  return toolkit.Of<TQtEdit>(field).TextFits();
}

template <>
void TQtPort::SetToolTip(const TComponent& component, const std::string& text) {
  toolkit.Of<QWidget>(component).setToolTip(QString::fromStdString(text));
}

template <>
void TQtPort::ShowFieldStart(const TComponent& field) {
  toolkit.Of<TQtEdit>(field).setCursorPosition(0);
}

template <>
void TQtPort::OnClick(const TComponent& button, std::function<void()> click) {
  toolkit.Of<TQtButton>(button).onClick = std::move(click);
}

template <>
void TQtPort::OnFocusLost(const TComponent& field, std::function<void()> focusLost) {
  toolkit.Of<TQtEdit>(field).onFocusLost = std::move(focusLost);
}

template <>
void TQtPort::OnTextChanged(const TComponent& field, std::function<void()> textChanged) {
  toolkit.Of<TQtEdit>(field).onChanged = std::move(textChanged);
}

template <>
int TQtPort::AreaHeight(const TComponent& image) const {
  return static_cast<int>(std::lround(toolkit.Of<TQtImage>(image).height() / toolkit.shrink));
}

template <>
void TQtPort::ShowPicture(const TComponent& image, const TBitmap& picture, double scale,
                          const TRect& changed) {
  toolkit.Of<TQtImage>(image).Show(picture, scale, changed);
}

template <>
void TQtPort::ShowMessage(const std::string& message) {
  if (toolkit.reporter) {
    toolkit.reporter(message);
    return;
  }
  MakeMessageBox(toolkit.window.get(), Text(kProgramName), QString::fromStdString(message))->exec();
}

template <>
void TQtPort::SetAccessibleDescription(const TComponent& component, const std::string& words) {
  toolkit.Of<QWidget>(component).setAccessibleDescription(QString::fromStdString(words));
}

template <>
double TQtPort::ScreenScale() const {
  if (toolkit.shrink < 1.0) return toolkit.windowScale;  // exactly as chosen
  return toolkit.window ? toolkit.window->devicePixelRatioF() : qApp->devicePixelRatio();
}

template <>
TScreenRoom TQtPort::ScreenRoom() const {
  if (!toolkit.window) return {qApp->devicePixelRatio(), {}, {}};
  const QScreen* screen = toolkit.window->ScreenOfWindow();
  const double scale = screen->devicePixelRatio();
  // The toolkit's units are the screen's pixels over its scale.
  const auto pixels = [scale](int units) {
    return static_cast<int>(std::floor(std::clamp(units * scale, 0.0, 1e9)));
  };
  QSize available = screen->availableGeometry().size();
  // A Wayland compositor tells no client where its panels are: the available area is the whole
  // output there. Room is kept for a panel as high as the common desktops' (32 to 44 pixels).
  constexpr int kUnknownPanel = 48;
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
      screen->availableGeometry() == screen->geometry()) {
    available.setHeight(std::max(0, available.height() - kUnknownPanel));
  }
  const QMargins frame = toolkit.window->Frame();
  return {scale,
          {pixels(available.width()), pixels(available.height())},
          {pixels(frame.left() + frame.right()) + 1, pixels(frame.top() + frame.bottom()) + 1}};
}

template <>
void TQtPort::SetWindowScale(double scale) {
  if (!toolkit.window) return;
  const double screen = ScreenRoom().scale;
  const double shrink = screen > 0.0 ? std::min(scale / screen, 1.0) : 1.0;
  toolkit.windowScale = scale;
  if (shrink == toolkit.shrink) return;
  toolkit.shrink = shrink;
  TQtForm& window = *toolkit.window;
  window.setFont(FontOfHeight(toolkit.Scaled(toolkit.layout->fontHeight)));
  window.resize(toolkit.Scaled(toolkit.layout->clientWidth),
                toolkit.Scaled(toolkit.layout->clientHeight));
  for (const auto& [component, widget] : toolkit.widgets) toolkit.Place(*component, *widget);
}

template <>
void TQtPort::OnScreenChanged(std::function<void()> moved) {
  if (toolkit.window) toolkit.window->onScreenChanged = std::move(moved);
}

template <>
std::string TQtPort::DecimalSeparator() const {
  // Reads LC_ALL, then LC_NUMERIC, then LANG, as the user's regional settings.
  return QLocale::system().decimalPoint().toStdString();
}

template <>
int TQtPort::Run() {
  if (toolkit.window) toolkit.window->show();
  return QApplication::exec();
}

std::unique_ptr<TWindowPort> StartQtPort(int& argc, char** argv) {
  return std::make_unique<TQtPort>(argc, argv);
}

QWidget* QtWindow(TWindowPort& port) { return dynamic_cast<TQtPort&>(port).toolkit.window.get(); }

QWidget* QtControl(TWindowPort& port, const char* name) {
  const TComponent* component = FindComponent(name);
  const auto& widgets = dynamic_cast<TQtPort&>(port).toolkit.widgets;
  const auto found = component != nullptr ? widgets.find(component) : widgets.end();
  return found != widgets.end() ? found->second : nullptr;
}

void SetQtMessageReporter(TWindowPort& port, std::function<void(const std::string&)> reporter) {
  dynamic_cast<TQtPort&>(port).toolkit.reporter = std::move(reporter);
}
