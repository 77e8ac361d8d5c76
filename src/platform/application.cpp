#include "platform/application.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QTranslator>
#include <exception>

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

// Runs before QApplication's constructor, which opens the display.
int& beforeTheDisplay(int& argc, char** argv) {
  prepareWindowSystem(argc, argv);
  // The look is the program's own: the desktop's platform theme (qt6ct, KDE's,
  // GNOME's) brings no palette, fonts or style sheet of its own.
  QApplication::setDesktopSettingsAware(false);
  return argc;
}

}  // namespace

Application::Application(int& argc, char** argv)
    : QApplication(beforeTheDisplay(argc, argv), argv) {
  windowSystemReady();
  setApplicationName(appTitle());
  // Every window is drawn the same whatever the desktop's style, palette or
  // QT_STYLE_OVERRIDE: Fusion with its own light palette and Qt's plain
  // "Sans Serif" for the boxes Qt makes. Every colour and face of the windows
  // is set on their controls; these only fill in what those leave to the style.
  setStyle(QStringLiteral("Fusion"));
  setPalette(style()->standardPalette());
  setFont(QFont(QStringLiteral("Sans Serif"), 9));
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
