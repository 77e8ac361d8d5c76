// The files the program keeps to itself: the temporary folder, an 8-bit text
// file only this user can read that is only ever appended to, and copying it
// over another.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>

namespace config {

// A text file of this user's, open for appending for the whole run. Each line
// reaches the file, whole, before the call returns, so nothing written is lost
// if the program stops. A write that fails is a fatal error, and leaves none of
// its line in the file.
class PrivateTextFile {
 public:
  PrivateTextFile(int fd, QString path);
  ~PrivateTextFile();
  PrivateTextFile(const PrivateTextFile&) = delete;
  PrivateTextFile& operator=(const PrivateTextFile&) = delete;

  // Where the file was created.
  QString path() const { return path_; }

  // The text in the 8-bit code page, then CR LF.
  void writeLine(QStringView text = {});

  // Copies everything written so far to `destination`, read from the open file
  // itself, not looked up again by name. Replaces a file there in one step: the
  // old one stays whole until the new one is complete, and the new one keeps its
  // permissions. A symbolic link there is kept and the file it names replaced,
  // but only a link the system itself would follow: another account's link in a
  // shared folder with the sticky bit is refused. Returns nothing on success,
  // otherwise why it failed, in words for the player.
  std::optional<QString> copyTo(const QString& destination) const;

 private:
  void write(const QByteArray& bytes);

  int fd_;
  QString path_;
};

// The temporary folder's path, absolute: $TMPDIR when it is set (one that does
// not exist or is no folder is a fatal error), otherwise ownTemporaryFolder of
// the session's $XDG_RUNTIME_DIR and /tmp.
QString temporaryFolder();

// A temporary folder of this user's own, which no other account can take
// first: `sessionFolder` when it is this user's folder that nobody else may
// enter, otherwise "vesmir-" and the user's number under `shared`, made when
// missing and closed to others. A link there or another user's folder is a
// fatal error and is left untouched.
QString ownTemporaryFolder(const QString& sessionFolder, const QString& shared);

// Creates the file anew (emptying one that is there) for 8-bit text. It is
// made readable by its owner alone, and it must be a regular file of this
// user's: a link, a folder or another user's file at the path is a fatal
// error and is left untouched. The file is kept locked while it is open; a file
// another copy of the program holds is refused alike.
std::unique_ptr<PrivateTextFile> createPrivateTextFile(const QString& path);

// The reason behind a system error number, in words for the player.
QString systemErrorText(int error);

}  // namespace config
