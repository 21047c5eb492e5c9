// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/qt_port.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "app/qt/qt_accessibility.h"
#include "app/qt/qt_controls.h"
#include "app/qt/qt_drawing_area.h"
#include "app/qt/qt_message_box.h"
#include "app/qt/qt_working_view.h"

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

}  // namespace

TQtPort::TQtPort(int& argc, char** argv) {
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
  // Every text the toolkit shows (message box buttons, a field's context menu) in Slovene, as
  // the program's own, whatever the user's language.
  auto texts = std::make_unique<SloveneQtTranslator>();
  if (texts->load(QLocale(QLocale::Slovenian), QStringLiteral("qt"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(texts.get());
    qtTexts_ = std::move(texts);
  }
  InstallAccessibleRoles();
}

TQtPort::~TQtPort() { DestroyWindow(); }

template <typename Widget>
Widget& TQtPort::Of(const TComponent& component) const {
  const std::size_t row = layout_ != nullptr ? layout_->RowOf(component) : controls_.size();
  QWidget* widget = row < controls_.size() ? controls_[row] : nullptr;
  if (widget == nullptr) throw std::logic_error(std::string("no control ") + component.name);
  // The row's kind made the widget: a field is a TQtEdit, a button a TQtButton, and so on.
  return static_cast<Widget&>(*widget);
}

int TQtPort::Scaled(int layoutPixels) const {
  return static_cast<int>(std::lround(layoutPixels * shrink_));  // table values: far from limits
}

int TQtPort::PictureUnits(int layoutPixels) const {
  // Unshrunk, the picture is drawn at the screen's own scale over the layout's units. Shrunk to
  // fit, it is drawn at the window's scale with its lengths rounded up to whole pixels, which the
  // nearest whole units can miss by a pixel (585 at 100 pixels per inch: 610 pixels, but 406
  // units of 1,5 pixels hold 609; 513: 535 pixels, but 356 units hold 534).
  if (shrink_ >= 1.0) return Scaled(layoutPixels);
  const double screen = windowScale_ / shrink_;
  const double pixels = std::ceil(layoutPixels * windowScale_);
  return std::max(Scaled(layoutPixels), static_cast<int>(std::ceil(pixels / screen - 1e-9)));
}

QRect TQtPort::Scaled(int left, int top, int width, int height) const {
  const int x = Scaled(left), y = Scaled(top);
  return {x, y, Scaled(left + width) - x, Scaled(top + height) - y};
}

void TQtPort::Place(const TComponent& c, QWidget& widget) const {
  switch (c.kind) {
    case TComponentKind::Image: {
      auto& area = static_cast<TQtDrawingArea&>(widget);
      area.SetShrink(shrink_);
      area.resize(PictureUnits(c.width), window_->height());
      break;
    }
    case TComponentKind::Button:
    case TComponentKind::CheckBox:
    case TComponentKind::TextView:
      if (c.fontHeight != 0) widget.setFont(FontOfHeight(Scaled(c.fontHeight)));
      widget.setGeometry(Scaled(c.left, c.top, c.width, c.height));
      break;
    case TComponentKind::Edit: widget.setGeometry(Scaled(c.left, c.top, c.width, c.height)); break;
    case TComponentKind::Label:
      // A caption sizes itself to its text, as the layout's sizes were measured.
      widget.setFont(FontOfHeight(Scaled(c.fontHeight != 0 ? c.fontHeight : layout_->fontHeight)));
      widget.move(Scaled(c.left), Scaled(c.top));
      widget.adjustSize();
      break;
  }
}

void TQtPort::CreateWindow(const TWindowLayout& layout) {
  DestroyWindow();
  // The window's font for everything, message boxes included; no second face is loaded.
  QApplication::setFont(FontOfHeight(layout.fontHeight));
  window_ = std::make_unique<TQtWindow>(Text(layout.caption), layout.left, layout.top,
                                        layout.clientWidth, layout.clientHeight, layout.fontHeight);
  layout_ = &layout;
  controls_.assign(layout.components.size(), nullptr);
  shrink_ = 1.0;
}

void TQtPort::DestroyWindow() {
  controls_.clear();
  window_.reset();
  layout_ = nullptr;
}

void TQtPort::CreateControl(const TComponent& c) {
  QWidget* widget = nullptr;
  switch (c.kind) {
    case TComponentKind::Image:
      widget = new TQtDrawingArea(window_.get(), c.name, c.width, c.height);
      break;
    case TComponentKind::Button: {
      auto* button =
          new TQtButton(window_.get(), c.name, c.left, c.top, c.width, c.height, Text(c.caption));
      if (!IsSystemColour(c.colour)) {
        SetTextColour(button, QPalette::ButtonText, ColourOf(c.colour));
      }
      widget = button;
      break;
    }
    case TComponentKind::Edit:
      widget = new TQtEdit(window_.get(), c.name, c.left, c.top, c.width, c.height);
      break;
    case TComponentKind::Label:
      // A caption sizes itself to its text, as the layout's sizes were measured.
      widget =
          new TQtLabel(window_.get(), c.name, c.left, c.top, Text(c.caption), ColourOf(c.colour),
                       c.fontHeight != 0 ? c.fontHeight : layout_->fontHeight);
      break;
    case TComponentKind::CheckBox:
      widget =
          new TQtCheckBox(window_.get(), c.name, c.left, c.top, c.width, c.height, Text(c.caption));
      break;
    case TComponentKind::TextView:
      widget = new TQtWorkingView(window_.get(), c.name, c.left, c.top, c.width, c.height);
      break;
  }
  if (c.fontHeight != 0 && c.kind != TComponentKind::Label) {
    widget->setFont(FontOfHeight(c.fontHeight));
  }
  if (*c.accessibleName != '\0') widget->setAccessibleName(Text(c.accessibleName));
  controls_[layout_->RowOf(c)] = widget;
  if (shrink_ != 1.0) Place(c, *widget);
}

void TQtPort::SetTabOrder(const std::vector<const TComponent*>& order) {
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(&Of<QWidget>(*order[i - 1]), &Of<QWidget>(*order[i]));
  }
}

std::string TQtPort::FieldText(const TComponent& field) const {
  return Of<TQtEdit>(field).text().toStdString();
}

void TQtPort::SetFieldText(const TComponent& field, const std::string& text) {
  Of<TQtEdit>(field).setText(QString::fromStdString(text));
}

void TQtPort::FocusField(const TComponent& field, bool selectAll) {
  auto& edit = Of<TQtEdit>(field);
  edit.setFocus(Qt::OtherFocusReason);
  if (selectAll) edit.selectAll();
}

bool TQtPort::FieldTextFits(const TComponent& field) const { return Of<TQtEdit>(field).TextFits(); }

void TQtPort::SetToolTip(const TComponent& component, const std::string& text) {
  Of<QWidget>(component).setToolTip(QString::fromStdString(text));
}

void TQtPort::ShowFieldStart(const TComponent& field) { Of<TQtEdit>(field).setCursorPosition(0); }

void TQtPort::OnClick(const TComponent& button, std::function<void()> click) {
  if (button.kind == TComponentKind::CheckBox) {
    Of<TQtCheckBox>(button).onClick = std::move(click);
  } else {
    Of<TQtButton>(button).onClick = std::move(click);
  }
}

void TQtPort::OnFocusLost(const TComponent& field, std::function<void()> focusLost) {
  Of<TQtEdit>(field).onFocusLost = std::move(focusLost);
}

void TQtPort::OnEnter(const TComponent& field, std::function<void()> enter) {
  Of<TQtEdit>(field).onEnter = std::move(enter);
}

void TQtPort::OnTextChanged(const TComponent& field, std::function<void()> textChanged) {
  Of<TQtEdit>(field).onChanged = std::move(textChanged);
}

void TQtPort::OnPointer(const TComponent& image,
                        std::function<void(const TPointerInput&)> pointer) {
  Of<TQtDrawingArea>(image).onPointer = std::move(pointer);
}

void TQtPort::OnWheel(const TComponent& image, std::function<void(const TWheelInput&)> wheel) {
  Of<TQtDrawingArea>(image).onWheel = std::move(wheel);
}

void TQtPort::OnViewKey(const TComponent& image, std::function<void(TViewKey, bool)> key) {
  Of<TQtDrawingArea>(image).onKey = std::move(key);
}

void TQtPort::RequestFrame(std::function<void()> frame) {
  // After the input already waiting (the toolkit joins the pointer's moves), before painting;
  // gone with the window.
  if (window_) QTimer::singleShot(0, window_.get(), std::move(frame));
}

int TQtPort::AreaHeight(const TComponent& image) const {
  return static_cast<int>(std::lround(Of<TQtDrawingArea>(image).height() / shrink_));
}

void TQtPort::ShowPicture(const TComponent& image, const TBitmap& picture, double scale,
                          const TRect& changed) {
  Of<TQtDrawingArea>(image).Show(picture, scale, changed);
}

void TQtPort::ShowMessage(const std::string& message) {
  if (reporter_) {
    reporter_(message);
    return;
  }
  MakeMessageBox(window_.get(), Text(kProgramName), QString::fromStdString(message))->exec();
}

void TQtPort::SetAccessibleDescription(const TComponent& component, const std::string& words) {
  Of<QWidget>(component).setAccessibleDescription(QString::fromStdString(words));
}

double TQtPort::ScreenScale() const {
  if (shrink_ < 1.0) return windowScale_;  // exactly as chosen
  return window_ ? window_->devicePixelRatioF() : qApp->devicePixelRatio();
}

TScreenRoom TQtPort::ScreenRoom() const {
  if (!window_) return {qApp->devicePixelRatio(), {}, {}};
  const QScreen* screen = window_->ScreenOfWindow();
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
  const QMargins frame = window_->Frame();
  return {
      scale,
      {0, 0, pixels(available.width()), pixels(available.height())},
      {0, 0, pixels(frame.left() + frame.right()) + 1, pixels(frame.top() + frame.bottom()) + 1}};
}

void TQtPort::SetWindowScale(double scale) {
  if (!window_) return;
  const double screen = ScreenRoom().scale;
  const double shrink = screen > 0.0 ? std::min(scale / screen, 1.0) : 1.0;
  windowScale_ = scale;
  if (shrink == shrink_) return;
  shrink_ = shrink;
  window_->setFont(FontOfHeight(Scaled(layout_->fontHeight)));
  // The picture is as high as the window.
  window_->resize(Scaled(layout_->clientWidth), PictureUnits(layout_->clientHeight));
  for (std::size_t row = 0; row < controls_.size(); ++row) {
    if (controls_[row] != nullptr) Place(layout_->components[row], *controls_[row]);
  }
}

void TQtPort::OnScreenChanged(std::function<void()> moved) {
  if (window_) window_->onScreenChanged = std::move(moved);
}

std::string TQtPort::DecimalSeparator() const {
  // Reads LC_ALL, then LC_NUMERIC, then LANG, as the user's regional settings.
  return QLocale::system().decimalPoint().toStdString();
}

void TQtPort::ShowWorking(const TComponent& view, const Working& working) {
  Of<TQtWorkingView>(view).Show(working);
}

void TQtPort::SetControlShown(const TComponent& component, bool shown) {
  Of<QWidget>(component).setVisible(shown);
}

bool TQtPort::IsChecked(const TComponent& box) const { return Of<TQtCheckBox>(box).isChecked(); }

void TQtPort::SetChecked(const TComponent& box, bool checked) {
  Of<TQtCheckBox>(box).setChecked(checked);
}

void TQtPort::CopyToClipboard(const std::string& text) { CopyToQtClipboard(text); }

int TQtPort::Run() {
  if (window_) window_->show();
  return QApplication::exec();
}

QWidget* TQtPort::Control(const char* name) const {
  if (layout_ == nullptr) return nullptr;
  for (std::size_t row = 0; row < controls_.size(); ++row) {
    if (std::string_view(layout_->components[row].name) == name) return controls_[row];
  }
  return nullptr;
}

void TQtPort::SetMessageReporter(std::function<void(const std::string&)> reporter) {
  reporter_ = std::move(reporter);
}

std::unique_ptr<TWindowPort> StartQtPort(int& argc, char** argv) {
  return std::make_unique<TQtPort>(argc, argv);
}

QWidget* QtWindow(TWindowPort& port) { return dynamic_cast<TQtPort&>(port).Window(); }

QWidget* QtControl(TWindowPort& port, const char* name) {
  return dynamic_cast<TQtPort&>(port).Control(name);
}

void SetQtMessageReporter(TWindowPort& port, std::function<void(const std::string&)> reporter) {
  dynamic_cast<TQtPort&>(port).SetMessageReporter(std::move(reporter));
}
