#include "platform/application.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleHints>
#include <QTranslator>
#include <QtGlobal>
#include <exception>
#include <iterator>

#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "platform/forms.h"
#include "platform/units.h"
#include "platform/window_system.h"

namespace platform {
namespace {

// Qt turns the window manager's close into a close event, but says nothing when
// another X client destroys one of the windows outright.
class DestroyedWindowWatch final : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) == XCB_DESTROY_NOTIFY) {
      windowDestroyedElsewhere(
          WId(static_cast<const xcb_destroy_notify_event_t*>(message)->window));
    }
    return false;
  }
};

// The light palette the windows are drawn with, every role in every colour
// group: Fusion's standard palette as a bare X server without a desktop theme
// gives it. Fusion takes its standard palette from the platform theme, and
// GNOME's (QT_QPA_PLATFORMTHEME=gtk3) hands it the GTK theme's colours, dark
// ones included, so nothing is left for a theme to fill in. Qt's own colour
// format, 0xAARRGGBB.
struct PaletteRow {
  QPalette::ColorRole role;
  QRgb active, inactive, disabled;
};
constexpr PaletteRow kLightPalette[] = {
    {QPalette::WindowText, 0xFF000000, 0xFF000000, 0xFFBEBEBE},
    {QPalette::Button, 0xFFEFEFEF, 0xFFEFEFEF, 0xFFEFEFEF},
    {QPalette::Light, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Midlight, 0xFFCACACA, 0xFFCACACA, 0xFFCACACA},
    {QPalette::Dark, 0xFF9F9F9F, 0xFF9F9F9F, 0xFFBEBEBE},
    {QPalette::Mid, 0xFFB8B8B8, 0xFFB8B8B8, 0xFFB8B8B8},
    {QPalette::Text, 0xFF000000, 0xFF000000, 0xFFBEBEBE},
    {QPalette::BrightText, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::ButtonText, 0xFF000000, 0xFF000000, 0xFFBEBEBE},
    {QPalette::Base, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFEFEFEF},
    {QPalette::Window, 0xFFEFEFEF, 0xFFEFEFEF, 0xFFEFEFEF},
    {QPalette::Shadow, 0xFF767676, 0xFF767676, 0xFFB1B1B1},
    {QPalette::Highlight, 0xFF308CC6, 0xFF308CC6, 0xFF919191},
    {QPalette::HighlightedText, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Link, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF},
    {QPalette::LinkVisited, 0xFFFF00FF, 0xFFFF00FF, 0xFFFF00FF},
    {QPalette::AlternateBase, 0xFFF7F7F7, 0xFFF7F7F7, 0xFFF7F7F7},
    {QPalette::NoRole, 0xFF000000, 0xFF000000, 0xFF000000},
    {QPalette::ToolTipBase, 0xFFFFFFDC, 0xFFFFFFDC, 0xFFFFFFDC},
    {QPalette::ToolTipText, 0xFF000000, 0xFF000000, 0xFF000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000, 0x80000000},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // Newer Qt's accent, which is the highlight where nothing sets it.
    {QPalette::Accent, 0xFF308CC6, 0xFF308CC6, 0xFF919191},
#endif
};
static_assert(std::size(kLightPalette) == QPalette::NColorRoles, "every role has its row");

QPalette lightPalette() {
  QPalette palette;
  for (const PaletteRow& row : kLightPalette) {
    palette.setColor(QPalette::Active, row.role, QColor::fromRgba(row.active));
    palette.setColor(QPalette::Inactive, row.role, QColor::fromRgba(row.inactive));
    palette.setColor(QPalette::Disabled, row.role, QColor::fromRgba(row.disabled));
  }
  return palette;
}

// Fusion, with what it would ask the platform theme fixed as a bare X server
// answers: GNOME's theme puts Cancel before OK in the boxes.
class ProgramStyle final : public QProxyStyle {
 public:
  ProgramStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    switch (hint) {
      case SH_DialogButtonLayout:
        return QDialogButtonBox::WinLayout;
      case SH_DialogButtonBox_ButtonsHaveIcons:
        return 1;
      default:
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
  }
};

// Runs before QApplication's constructor, which opens the display.
int& beforeTheDisplay(int& argc, char** argv) {
  prepareWindowSystem(argc, argv);
  return argc;
}

}  // namespace

Application::Application(int& argc, char** argv)
    : QApplication(beforeTheDisplay(argc, argv), argv) {
  // The look is the program's own: from here on the desktop's platform theme
  // (qt6ct, KDE's, GNOME's) brings no palette, fonts or style sheet of its own.
  // Only from here: qt6ct reads its settings only when it is made for a program
  // that follows the desktop, and otherwise answers with values it never set
  // (no double click arrived, Ctrl+V and Home did nothing in a text box). What
  // the theme says of input (double-click time, keys, wheel) stays the player's.
  QApplication::setDesktopSettingsAware(false);
  windowSystemReady();
  setApplicationName(appTitle());
  // Every window is drawn the same whatever the desktop's style, palette or
  // QT_STYLE_OVERRIDE: Fusion with the program's light palette and Qt's plain
  // "Sans Serif" for the boxes Qt makes. Every colour and face of the windows
  // is set on their controls; these only fill in what those leave to the style.
  setStyle(new ProgramStyle);
  setPalette(lightPalette());
  setFont(QFont(QStringLiteral("Sans Serif"), 9));
  // Animations and hover highlights as without a desktop theme, which would
  // turn them on or off.
  setEffectEnabled(Qt::UI_General, true);
  for (Qt::UIEffect effect : {Qt::UI_AnimateMenu, Qt::UI_FadeMenu, Qt::UI_AnimateCombo,
                              Qt::UI_AnimateTooltip, Qt::UI_FadeTooltip, Qt::UI_AnimateToolBox}) {
    setEffectEnabled(effect, false);
  }
  styleHints()->setUseHoverEffects(true);
  // Closing windows never ends the program by itself; unloadWindow and endProgram do.
  setQuitOnLastWindowClosed(false);
  installFonts();
  static DestroyedWindowWatch destroyedWindowWatch;
  installNativeEventFilter(&destroyedWindowWatch);
  // The interface is Russian whatever the system's language, Qt's own dialogs too.
  // (Numbers in the file never go through the locale.)
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  auto* translator = new QTranslator(this);
  if (translator->load(QStringLiteral("qtbase_ru"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(translator);
  }
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    WindowBusy busy(receiver);
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    fatalError(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    fatalError(QStringLiteral("непредвиденная ошибка"));
  }
}

void installFonts() {
  for (const char* face : {":/fonts/ComicRelief-Regular.ttf", ":/fonts/ComicRelief-Bold.ttf"}) {
    // Compiled in, so this fails only in a broken build; the captions then
    // fall back to the system's fonts rather than stop the program.
    if (QFontDatabase::addApplicationFont(QString::fromLatin1(face)) < 0) {
      qWarning("cannot load the bundled font %s", face);
    }
  }
  QFont::insertSubstitution(kComicFamily, kBundledComicFamily);
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("DejaVu Sans"),
                              QStringLiteral("Sans Serif")});
}

}  // namespace platform
