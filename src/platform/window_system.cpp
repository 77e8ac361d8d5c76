#include "platform/window_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/dialogs.h"

namespace platform {
namespace {

void openStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int opened = ::open("/dev/null", O_RDWR);
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
}

bool platformChosenByPlayer(int argc, char** argv) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
      return true;
    }
  }
  return false;
}

// Qt's platform for this session, or none to leave Qt's own choice. Wayland
// lets no program place its windows, and the pages and purchase windows stand
// where their tables put them: X is asked first wherever it is offered, and
// Wayland still serves if its server does not answer. A Wayland session
// without X gets Wayland, whatever XDG_SESSION_TYPE says.
const char* windowSystemFor(int argc, char** argv) {
  if (platformChosenByPlayer(argc, argv)) return nullptr;
  const bool x = !qEnvironmentVariableIsEmpty("DISPLAY");
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (x) return wayland ? "xcb;wayland" : "xcb";
  return wayland ? "wayland" : nullptr;
}

// One message Qt gave while the application object was being made.
struct HeldMessage {
  QtMsgType type;
  QByteArray file;
  int line;
  QByteArray function;
  QByteArray category;
  QString text;
};

std::mutex heldLock;
bool holding = false;
std::vector<HeldMessage> held;
QtMessageHandler handlerBefore = nullptr;

const char* orNull(const QByteArray& bytes) { return bytes.isNull() ? nullptr : bytes.constData(); }

[[noreturn]] void noDisplay() {
  const QString text =
      appTitle() +
      QStringLiteral(
          ": нет дисплея, на котором можно показать мастер.\n"
          "Нужен X-сервер (DISPLAY) или Wayland (WAYLAND_DISPLAY и пакет qt6-wayland).\n");
  std::fputs(text.toLocal8Bit().constData(), stderr);
  std::fflush(stderr);
  std::_Exit(1);
}

// Qt's platform plugins report a display they cannot reach as warnings and end
// with a fatal message that advises reinstalling; neither helps the player.
void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) noDisplay();
  {
    const std::lock_guard lock(heldLock);
    if (holding) {
      held.push_back({type, QByteArray(context.file), context.line, QByteArray(context.function),
                      QByteArray(context.category), text});
      return;
    }
  }
  handlerBefore(type, context, text);
}

}  // namespace

void prepareWindowSystem(int argc, char** argv) {
  openStandardDescriptors();
  if (const char* platform = windowSystemFor(argc, argv)) qputenv("QT_QPA_PLATFORM", platform);
  {
    const std::lock_guard lock(heldLock);
    holding = true;
  }
  handlerBefore = qInstallMessageHandler(holdMessage);
}

void windowSystemReady() {
  qInstallMessageHandler(handlerBefore);
  std::vector<HeldMessage> messages;
  {
    const std::lock_guard lock(heldLock);
    holding = false;
    messages.swap(held);
  }
  for (const HeldMessage& message : messages) {
    const QMessageLogContext context(orNull(message.file), message.line, orNull(message.function),
                                     orNull(message.category));
    handlerBefore(message.type, context, message.text);
  }
}

}  // namespace platform
