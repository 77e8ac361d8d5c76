#include "platform/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/window_place.h"
#include "platform/x11_window_hints.h"

namespace platform {
namespace {

std::vector<AppWindow*>& allWindows() {
  static std::vector<AppWindow*> forms;
  return forms;
}

std::vector<QPointer<AppWindow>>& unloadedWindows() {
  static std::vector<QPointer<AppWindow>> forms;
  return forms;
}

bool& endFlag() {
  static bool ended = false;
  return ended;
}

EndHandler& endHandlerSlot() {
  static EndHandler handler;
  return handler;
}

AppWindow* owningWindow(QObject* object) {
  for (; object != nullptr; object = object->parent()) {
    if (auto* form = qobject_cast<AppWindow*>(object)) return form;
  }
  return nullptr;
}

// The screen area a window placed at `at` lies in; the primary screen's for a
// place on none.
QRect availableArea(const QPoint& at) {
  QScreen* screen = QGuiApplication::screenAt(at);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

void scheduleDeletion() {
  if (QCoreApplication::instance() == nullptr) return;
  QTimer::singleShot(0, QCoreApplication::instance(), [] { deleteUnloadedWindows(); });
}

}  // namespace

AppWindow::AppWindow(StartUpPosition position, Role role)
    : QWidget(nullptr), position_(position), role_(role) {
  allWindows().push_back(this);
  switch (role) {
    case Role::Standalone:
      break;
    // A normal window, not a tool window: metacity and mutter keep a tool
    // window above every window of the program that has no tool or dialog
    // type, a page too. Its taskbar button is taken away before it is mapped.
    case Role::Main:
      setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
      break;
    // A dialog to Qt, which then makes the main window its owner (WM_TRANSIENT_FOR)
    // before the window is mapped, so every window manager keeps it above the
    // main window; announced to the window manager as a normal window.
    case Role::Page:
      setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
      break;
  }
}

AppWindow::~AppWindow() { std::erase(allWindows(), this); }

void AppWindow::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit mousePressed(event->button());
}

void AppWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

// Runs before the native window is mapped, so the window manager gets the
// place, the owner and what it is told of the window with the window. (A
// spontaneous one comes when the window system shows a window already mapped.)
void AppWindow::showEvent(QShowEvent* event) {
  if (role_ == Role::Page) stackAboveMainWindow();
  if (!event->spontaneous()) tellWindowManager();
  if (!shownOnce_) {
    shownOnce_ = true;
    placeOnScreen();
  }
  QWidget::showEvent(event);
}

void AppWindow::placeOnScreen() {
  // The frame is known only once a window manager has framed the window; until
  // then it is the window itself (the pages have none).
  const QRect frame = frameGeometry();
  QRect wanted = frame;
  QRect area;
  if (position_ == StartUpPosition::CenterScreen) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    area = screen->availableGeometry();
    wanted.moveCenter(area.center());
  } else {
    area = availableArea(frame.topLeft());
  }
  if (area.isEmpty()) return;
  const QRect kept = keptInside(wanted, area);
  if (kept.topLeft() != frame.topLeft()) move(kept.topLeft());
}

void AppWindow::stackAboveMainWindow() {
  QWindow* own = windowHandle();
  if (own == nullptr) return;
  for (AppWindow* form : allWindows()) {
    if (form->role_ != Role::Main || form->isUnloaded()) continue;
    if (QWindow* main = form->windowHandle()) own->setTransientParent(main);
    return;
  }
}

void AppWindow::tellWindowManager() {
  const QWindow* own = windowHandle();
  if (own == nullptr) return;
  switch (role_) {
    case Role::Standalone:
      break;
    case Role::Main:
      x11LeaveOutOfTaskbar(*own);
      break;
    case Role::Page:
      x11AnnounceAsNormalWindow(*own);
      break;
  }
}

void placeSideBySide(AppWindow& left, AppWindow& right) {
  const auto [keptLeft, keptRight] = keptInsideSideBySide(
      left.frameGeometry(), right.frameGeometry(), availableArea(left.frameGeometry().topLeft()));
  left.move(keptLeft.topLeft());
  right.move(keptRight.topLeft());
}

namespace detail {
void runLoad(AppWindow& form) {
  if (form.state_ != AppWindow::State::New) return;
  form.state_ = AppWindow::State::Loaded;
  WindowBusy busy(&form);
  form.onLoad();
}
}  // namespace detail

void unloadWindow(AppWindow& form) {
  if (form.state_ != AppWindow::State::Loaded) return;
  form.state_ = AppWindow::State::Unloading;
  {
    WindowBusy busy(&form);
    form.onUnload();
  }
  form.state_ = AppWindow::State::Unloaded;
  form.hide();
  unloadedWindows().emplace_back(&form);
  scheduleDeletion();
}

void deleteUnloadedWindows() {
  auto& pending = unloadedWindows();
  std::vector<QPointer<AppWindow>> keep;
  std::vector<QPointer<AppWindow>> now = std::move(pending);
  pending.clear();
  for (auto& form : now) {
    if (!form) continue;
    if (form->busy_ > 0) {
      keep.push_back(form);
    } else {
      delete form.data();
    }
  }
  pending.insert(pending.end(), keep.begin(), keep.end());
}

void runPendingEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents();
  deleteUnloadedWindows();
}

void destroyAllWindows() {
  unloadedWindows().clear();
  std::vector<AppWindow*> forms = allWindows();
  for (AppWindow* form : forms) delete form;
}

void endProgram() {
  endFlag() = true;
  if (endHandlerSlot()) {
    endHandlerSlot()(0);
    return;
  }
  // Every line of the configuration is already in its file; nothing else is owed.
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(0);
}

bool endRequested() { return endFlag(); }

void windowDestroyedElsewhere(WId id) {
  // Windows Qt takes down itself are gone from the list, or unloaded, by the time
  // the news comes back.
  for (AppWindow* form : allWindows()) {
    if (form->internalWinId() == id && !form->isUnloaded()) {
      endProgram();
      return;
    }
  }
  // Any other window is one of Qt's boxes or dialogs (a message, the input box,
  // the save dialog) or a popup of one: it counts as closed by its close box (a
  // message box's OK, a dialog's Cancel), so the loop waiting for it ends and the
  // program goes on.
  const QWidgetList topLevels = QApplication::topLevelWidgets();
  for (QWidget* box : topLevels) {
    if (box->internalWinId() != id || !box->isVisible() || qobject_cast<AppWindow*>(box)) continue;
    // Closed as the window manager's close would be: as an event of its own,
    // not from inside the handling of the X event.
    QTimer::singleShot(0, box, [alive = QPointer<QWidget>(box)] {
      if (alive) alive->close();
      // One that refuses its close box cannot stay shown without a window either.
      if (alive && alive->isVisible()) alive->hide();
    });
    return;
  }
}

void setEndHandler(EndHandler handler) { endHandlerSlot() = std::move(handler); }

void clearEndRequest() { endFlag() = false; }

WindowBusy::WindowBusy(QObject* receiver) : window_(owningWindow(receiver)) {
  if (window_) ++window_->busy_;
}

WindowBusy::~WindowBusy() {
  if (!window_) return;
  if (--window_->busy_ == 0 && window_->isUnloaded()) scheduleDeletion();
}

}  // namespace platform
