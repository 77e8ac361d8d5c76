#include "support/x_display.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <vector>

namespace testing_support {
namespace {

constexpr char kChildMark[] = "VESMIR_X_DISPLAY_CHILD";

// Forks and executes; argv and the environment are made before the fork, so
// the child calls nothing but setpgid, dup2 and exec (the parent has Qt's
// threads). A program in a group of its own is ended whole by stop(); one left
// in the test's group ends with the test when it is interrupted (Ctrl+C).
pid_t spawn(const QStringList& command, int keepFd, bool ownGroup) {
  std::vector<QByteArray> words;
  words.reserve(std::size_t(command.size()));
  for (const QString& word : command) words.push_back(word.toLocal8Bit());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (QByteArray& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (ownGroup) ::setpgid(0, 0);
    // The server's and window manager's chatter is not the test's.
    if (devNull >= 0) {
      ::dup2(devNull, STDOUT_FILENO);
      ::dup2(devNull, STDERR_FILENO);
    }
    if (keepFd >= 0) ::fcntl(keepFd, F_SETFD, 0);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  // Also here, so the group is there whichever of the two runs first.
  if (pid > 0 && ownGroup) ::setpgid(pid, pid);
  if (devNull >= 0) ::close(devNull);
  return pid;
}

void stop(pid_t& pid) {
  if (pid <= 0) return;
  // The whole group, where it has one of its own.
  if (::kill(-pid, SIGTERM) != 0) ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
  pid = -1;
}

bool exited(pid_t pid) {
  int status = 0;
  return ::waitpid(pid, &status, WNOHANG) == pid;
}

}  // namespace

XDisplay::XDisplay(const Options& options) {
  hadDisplay_ = qEnvironmentVariableIsSet("DISPLAY");
  oldDisplay_ = qgetenv("DISPLAY");
  hadPlatform_ = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
  oldPlatform_ = qgetenv("QT_QPA_PLATFORM");

  // The server picks a free display itself and writes its number into the pipe,
  // so cases running side by side never race for one.
  int ready[2];
  if (::pipe2(ready, O_CLOEXEC) != 0) {
    error_ = QStringLiteral("pipe failed");
    return;
  }
  const QString screen =
      QStringLiteral("%1x%2x24").arg(options.screen.width()).arg(options.screen.height());
  server_ = spawn({QStringLiteral("Xvfb"), QStringLiteral("-displayfd"), QString::number(ready[1]),
                   QStringLiteral("-screen"), QStringLiteral("0"), screen,
                   QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                  ready[1], false);
  ::close(ready[1]);
  QByteArray number;
  pollfd wait{ready[0], POLLIN, 0};
  while (::poll(&wait, 1, 10000) > 0) {
    char buffer[16];
    const ssize_t got = ::read(ready[0], buffer, sizeof buffer);
    if (got <= 0) break;
    number.append(buffer, got);
    if (number.endsWith('\n')) break;
  }
  ::close(ready[0]);
  number = number.trimmed();
  if (server_ <= 0 || number.isEmpty()) {
    error_ = QStringLiteral("Xvfb did not start (is the Debian package xvfb installed?)");
    return;
  }
  name_ = QStringLiteral(":") + QString::fromLatin1(number);
  qputenv("DISPLAY", name_.toLatin1());
  qputenv("QT_QPA_PLATFORM", "xcb");
  qputenv(kChildMark, "1");

  if (options.windowManager.isEmpty()) return;
  // Its own group: one started through dbus-run-session has a bus and the window
  // manager itself under it, which the wrapper does not stop when it is stopped.
  // It ends with the server in any case.
  windowManager_ = spawn(options.windowManager, -1, true);
  // Managing once it names itself on the root window.
  const QDeadlineTimer deadline(10000);
  while (!deadline.hasExpired()) {
    if (exited(windowManager_)) {
      windowManager_ = -1;
      break;
    }
    bool ok = false;
    const QString check =
        runTool(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, &ok);
    if (ok && check.contains(QStringLiteral("window id"))) return;
    QThread::msleep(50);
  }
  error_ = QStringLiteral("%1 did not start").arg(options.windowManager.first());
}

XDisplay::~XDisplay() {
  stop(windowManager_);
  stop(server_);
  if (hadDisplay_) {
    qputenv("DISPLAY", oldDisplay_);
  } else {
    qunsetenv("DISPLAY");
  }
  if (hadPlatform_) {
    qputenv("QT_QPA_PLATFORM", oldPlatform_);
  } else {
    qunsetenv("QT_QPA_PLATFORM");
  }
  qunsetenv(kChildMark);
}

bool inDisplayChild() { return qEnvironmentVariableIsSet(kChildMark); }

QString runTool(const QString& program, const QStringList& arguments, bool* ok) {
  QProcess tool;
  tool.start(program, arguments);
  const bool ran = tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit &&
                   tool.exitCode() == 0;
  if (ok != nullptr) *ok = ran;
  return ran ? QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed() : QString();
}

}  // namespace testing_support
