/*
 * Implements the fakes and fixture state for the tests. FakeDialogs records each box and answers
 * text and save prompts from queues filled in by the test. FakeSound records each wave it is
 * given. RunState saves TMPDIR and later puts every global back. WizardTest points TMPDIR at its
 * own temporary folder and installs the fakes. HandedFolder passes one folder to a death-test
 * child through an environment variable.
 */
#include "support/wizard_test.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include "app/pages.h"
#include "config/config_file.h"
#include "platform/drag_runner.h"
#include "platform/forms.h"
#include "shell/main_window.h"
#include "shell/page_protocol.h"
#include "shell/sound_cues.h"

namespace testing_support {

void FakeDialogs::showMessage(const QString& prompt, const std::optional<QString>& title) {
  boxes.push_back({prompt, title});
  // With modalMs at 0 or below, the box is only recorded and the callback gets a null window.
  // Otherwise a real modal widget runs a nested event loop for modalMs and is destroyed on return.
  if (modalMs <= 0) {
    if (whileBoxShown) whileBoxShown(boxes.back());
    return;
  }
  QWidget box;
  box.setWindowModality(Qt::ApplicationModal);
  box.resize(120, 60);
  box.show();
  const ShownBox shown{prompt, title, &box};
  if (whileBoxShown) whileBoxShown(shown);
  QEventLoop loop;
  QTimer::singleShot(modalMs, &loop, &QEventLoop::quit);
  loop.exec();
}

// Answers are taken first in, first out, and an empty queue gives an empty string.
QString FakeDialogs::askText(const QString&, const QString&) {
  if (inputAnswers.empty()) return QString();
  QString answer = inputAnswers.front();
  inputAnswers.pop_front();
  return answer;
}

std::optional<QString> FakeDialogs::saveFileName(const QStringList& nameFilters,
                                                 QFileDialog::Options options) {
  // The count, options and filters are recorded on every call, even when no answer is queued. An
  // empty queue and a queued nullopt both mean cancel.
  ++saveDialogsShown;
  saveOptions = options;
  saveNameFilters = nameFilters;
  if (saveAnswers.empty()) return std::nullopt;
  std::optional<QString> answer = saveAnswers.front();
  saveAnswers.pop_front();
  return answer;
}

void FakeSound::play(const QByteArray& wave) { played.push_back(wave); }

int cueNumber(const QByteArray& wave) {
  // Compares the bytes with each of cue resources 1 to 5. The first match wins, a resource that
  // cannot be opened is skipped, and 0 means no match.
  for (int n = 1; n <= 5; ++n) {
    QFile file(shell::cueResource(shell::Cue(n)));
    if (file.open(QIODevice::ReadOnly) && file.readAll() == wave) return n;
  }
  return 0;
}

void RunState::remember() {
  // Reset first, so a reused RunState does not keep a stale value. An unset TMPDIR is kept apart
  // from one set to empty.
  tmpDir_.reset();
  if (qEnvironmentVariableIsSet("TMPDIR")) tmpDir_ = qgetenv("TMPDIR");
}

void RunState::restore() {
  platform::destroyAllWindows();
  shell::MainWindow::holdFireLoop(false);
  shell::clearPageOpeners();
  config::closeConfigFile();
  shell::resetCues();
  platform::setDragRunner({});
  platform::setEndHandler({});
  platform::clearEndRequest();
  platform::setSoundOutput(nullptr);
  platform::setDialogs(nullptr);
  // TMPDIR is either put back or unset, as it was before the case.
  if (tmpDir_) {
    qputenv("TMPDIR", *tmpDir_);
  } else {
    qunsetenv("TMPDIR");
  }
}

void WizardTest::SetUp() {
  ASSERT_TRUE(temp_.isValid());
  // remember() runs before TMPDIR is changed, so restore() brings back the value from outside the
  // test.
  runState_.remember();
  qputenv("TMPDIR", QFile::encodeName(temp_.path()));
  platform::setDialogs(&dialogs_);
  platform::setSoundOutput(&sound_);
  platform::clearEndRequest();
  // Counts end requests instead of letting them end the test process.
  platform::setEndHandler([this](int) { ++endRequests_; });
  // Running events would otherwise enter the endless fire loop; its own tests let it go.
  shell::MainWindow::holdFireLoop(true);
}

void WizardTest::TearDown() { runState_.restore(); }

void PagesTest::SetUp() {
  // The base setup runs first, so the fakes and TMPDIR are in place before the pages are
  // registered and the window is shown.
  WizardTest::SetUp();
  app::registerPages();
  platform::showWindow<shell::MainWindow>();
}

std::vector<int> WizardTest::playedCues() const {
  std::vector<int> cues;
  for (const QByteArray& wave : sound_.played) cues.push_back(cueNumber(wave));
  return cues;
}

QString WizardTest::tempFilePath() const { return temp_.filePath(QStringLiteral("cfg.cfg")); }

QByteArray WizardTest::tempFileBytes() const { return readFile(tempFilePath()); }

HandedFolder::HandedFolder(const char* variable) : variable_(variable) {
  // A variable that is already set means this is the child, which takes the path and leaves made_
  // null, so inChild() is true.
  if (qEnvironmentVariableIsSet(variable)) {
    path_ = qEnvironmentVariable(variable);
    return;
  }
  made_ = std::make_unique<QTemporaryDir>();
  // On failure path_ stays empty, so isValid() is false and the variable is not set.
  if (!made_->isValid()) return;
  path_ = made_->path();
  qputenv(variable, QFile::encodeName(path_));
}

HandedFolder::~HandedFolder() {
  // Only the parent that exported the variable unsets it.
  if (!inChild()) qunsetenv(variable_);
}

QString HandedFolder::filePath(const QString& name) const { return QDir(path_).filePath(name); }

QByteArray readFile(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads as empty bytes, the same as an empty file.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // The assertion returns early on failure, and the result of the write is not checked.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  file.write(bytes);
}

}  // namespace testing_support
