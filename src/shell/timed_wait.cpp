#include "shell/timed_wait.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

#include "platform/fatal.h"
#include "platform/forms.h"

namespace shell {

int waitInterval(double seconds) {
  // nearbyint rounds halves to even in the default rounding mode.
  const double ms = std::nearbyint(seconds * 1000.0);
  if (!(ms >= 0 && ms <= double(std::numeric_limits<int>::max()))) {
    platform::fatalError(QStringLiteral("недопустимое время ожидания: %1 с").arg(seconds));
  }
  return int(ms);
}

TimedWait::TimedWait(QWidget* parent) : QWidget(parent), timer(new QTimer(this)) {
  timer->setTimerType(Qt::PreciseTimer);
  timer->setSingleShot(true);
  connect(timer, &QTimer::timeout, this, &TimedWait::onTimeout);
}

void TimedWait::wait(double seconds) {
  const int ms = waitInterval(seconds);
  if (ms == 0) return;
  waiting_ = true;
  timer->start(ms);
  while (waiting_) {
    // Sleeps until an event comes, the tick at the latest, so the processor
    // stays idle for the wait.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    platform::runPendingEvents();
  }
}

void TimedWait::onTimeout() { waiting_ = false; }

}  // namespace shell
