#include "config/config_file.h"

#include <QDir>
#include <QFileDialog>
#include <memory>

#include "config/config_text.h"
#include "config/private_file.h"
#include "platform/dialogs.h"
#include "platform/fatal.h"

namespace config {
namespace {

// The temporary file, open all run.
std::unique_ptr<PrivateTextFile> stream;

}  // namespace

QString temporaryConfigPath() { return stream ? stream->path() : QString(); }

void createConfigFile() {
  stream = createPrivateTextFile(
      QDir(temporaryFolder()).filePath(QString::fromLatin1(kTemporaryFileName)));
  stream->writeLine(templateText());
}

void writeLines(const QStringList& lines) {
  if (!stream) platform::fatalError(QStringLiteral("файл настроек не открыт"));
  for (const QString& line : lines) stream->writeLine(line);
}

// Copies the very file this run created and wrote, from its open descriptor: the
// temporary folder is not worked out again, since its answer may have changed
// meanwhile ($TMPDIR, or the session folder's mode) and would name another run's
// file or none. A file removed meanwhile is still the run's own, and is saved.
bool saveConfigFile() {
  if (!stream) platform::fatalError(QStringLiteral("файл настроек не открыт"));
  // Qt's save dialog asks before overwriting unless told otherwise.
  const std::optional<QString> chosen =
      platform::currentDialogs().saveFileName({QStringLiteral("(*.cfg)")}, QFileDialog::Options());
  if (!chosen) return false;
  if (std::optional<QString> failure = stream->copyTo(*chosen)) {
    platform::showMessage(QStringLiteral("Не удалось сохранить настройки в файл\r%1\rПричина: %2")
                              .arg(*chosen, *failure));
    return false;
  }
  return true;
}

void closeConfigFile() { stream.reset(); }

}  // namespace config
