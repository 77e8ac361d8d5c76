// A real X server of the test's own (Xvfb), optionally with a real window
// manager, for what only shows on a desktop: stacking, placement on a small
// screen, windows destroyed by another client.
//
// The case's own process starts the server and sets DISPLAY and
// QT_QPA_PLATFORM=xcb; its death-test child (the binary run again) then builds
// its windows on that server. inDisplayChild() tells the two apart.
#pragma once

#include <sys/types.h>

#include <QSize>
#include <QString>
#include <QStringList>

namespace testing_support {

class XDisplay {
 public:
  struct Options {
    QSize screen{1024, 768};
    // Started after the server, with its own options: {"metacity", "--sm-disable"};
    // one that needs a session bus of its own through dbus-run-session.
    QStringList windowManager;
  };

  explicit XDisplay(const Options& options);
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  // Empty when the server and its window manager are up; otherwise what failed.
  QString error() const { return error_; }
  QString name() const { return name_; }

 private:
  pid_t server_ = -1;
  pid_t windowManager_ = -1;
  QString name_;
  QString error_;
  QByteArray oldDisplay_;
  QByteArray oldPlatform_;
  bool hadDisplay_ = false;
  bool hadPlatform_ = false;
};

// True in the death-test child that runs on an XDisplay of its parent.
bool inDisplayChild();

// Runs a program to its end (xdotool, xprop ...); its standard output, trimmed.
// An empty result with ok == false when it could not run or failed.
QString runTool(const QString& program, const QStringList& arguments, bool* ok = nullptr);

}  // namespace testing_support
