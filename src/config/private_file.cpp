#include "config/private_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>

#include "config/code_page_1251.h"
#include "platform/fatal.h"

namespace config {
namespace {

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

bool writeAll(int fd, const char* data, qsizetype size) {
  while (size > 0) {
    const ssize_t done = ::write(fd, data, std::size_t(size));
    if (done < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += done;
    size -= done;
  }
  return true;
}

// Refuses what must not be written through: anything but one regular file of
// this user's.
std::optional<QString> checkOwnRegularFile(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return systemErrorText(errno);
  if (!S_ISREG(st.st_mode)) return QStringLiteral("это не обычный файл");
  if (st.st_uid != ::geteuid()) return QStringLiteral("файл принадлежит другому пользователю");
  if (st.st_nlink != 1) return QStringLiteral("у файла есть другие имена (жёсткие ссылки)");
  return std::nullopt;
}

QString openFailure(int error) {
  if (error == ELOOP) return QStringLiteral("это символическая ссылка");
  return systemErrorText(error);
}

// Where the path is a folder to write into, a missing entry is the folder.
QString folderFailure(int error) {
  if (error == ENOENT) return QStringLiteral("такой папки нет");
  return systemErrorText(error);
}

// Where saving onto a path writes: the path itself, or the file a chain of
// symbolic links there ends at, as editors do.
struct Destination {
  QByteArray path;
  bool exists = false;
  struct stat existing {};
};

// The system's rule for following a link (fs.protected_symlinks), kept whether
// or not it is switched on, since the chain is followed here and not by the
// system: in a folder with the sticky bit that every account may write, such as
// /tmp, another account may have planted a link naming a file of the player's,
// so only a link of the player's own or of the folder's owner is followed.
bool mayFollowLink(const struct stat& link, const struct stat& folder) {
  const mode_t shared = S_ISVTX | S_IWOTH;
  return (folder.st_mode & shared) != shared || link.st_uid == ::geteuid() ||
         link.st_uid == folder.st_uid;
}

QByteArray folderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return ".";
  return slash == 0 ? QByteArray("/") : path.left(slash);
}

// Follows the chain link by link, each judged in its own folder, as the system
// would. The names are handed to the system as they stand, so ".." in a link
// means what it means to the system. A name that cannot be looked up is taken
// as missing: making the new file there reports why.
std::optional<QString> followLinks(const QByteArray& chosen, Destination& destination) {
  QByteArray at = chosen;
  for (int hops = 0;; ++hops) {
    struct stat st {};
    if (::lstat(at.constData(), &st) != 0) {
      destination = {at, false, {}};
      return std::nullopt;
    }
    if (!S_ISLNK(st.st_mode)) {
      destination = {at, true, st};
      return std::nullopt;
    }
    if (hops == 40) return systemErrorText(ELOOP);
    const QByteArray folder = folderOf(at);
    struct stat folderStat {};
    if (::stat(folder.constData(), &folderStat) != 0) return systemErrorText(errno);
    if (!mayFollowLink(st, folderStat)) {
      return QStringLiteral("это символическая ссылка другого пользователя в общей папке");
    }
    char body[PATH_MAX];
    const ssize_t size = ::readlink(at.constData(), body, sizeof body);
    if (size < 0) return systemErrorText(errno);
    if (size == ssize_t(sizeof body)) return systemErrorText(ENAMETOOLONG);
    const QByteArray named(body, size);
    at = named.startsWith('/') ? named : folder + "/" + named;
  }
}

// The hidden name a new file is written under beside `name`: the name itself
// if that leaves room, else as much of it as fits, cut before a character.
QByteArray hiddenName(QByteArray name, const QByteArray& folder) {
  static constexpr char kHeadAndTail[] = "..XXXXXX";
  long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
  if (longest <= 0) longest = NAME_MAX;
  qsizetype room = qsizetype(longest) - qsizetype(sizeof kHeadAndTail - 1);
  if (name.size() > room) {
    while (room > 0 && (std::uint8_t(name[room]) & 0xC0) == 0x80) --room;
    name.truncate(room);
  }
  return "." + name + ".XXXXXX";
}

// Save replaces only a plain file the player may write: a device, a pipe or a
// socket would become a plain file, and a read-only one would lose what the
// player protected. A file with no write permission at all is read-only even
// for root, who would otherwise be let through.
std::optional<QString> refusedDestination(const QByteArray& target, const struct stat& existing) {
  if (S_ISDIR(existing.st_mode)) return systemErrorText(EISDIR);
  if (!S_ISREG(existing.st_mode)) return QStringLiteral("это не обычный файл");
  if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0) {
    return systemErrorText(errno);
  }
  if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return systemErrorText(EACCES);
  return std::nullopt;
}

std::optional<QByteArray> readWhole(int fd) {
  QByteArray bytes;
  char chunk[65536];
  off_t at = 0;
  for (;;) {
    const ssize_t got = ::pread(fd, chunk, sizeof chunk, at);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (got == 0) return bytes;
    bytes.append(chunk, got);
    at += got;
  }
}

mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

QString systemErrorText(int error) {
  switch (error) {
    case ENOENT:
      return QStringLiteral("нет такого файла или папки");
    case ENOTDIR:
      return QStringLiteral("часть пути — не папка");
    case EACCES:
    case EPERM:
      return QStringLiteral("нет прав на запись");
    case EISDIR:
      return QStringLiteral("с этим именем уже есть папка");
    case ENOSPC:
    case EDQUOT:
      return QStringLiteral("на диске не хватает места");
    case EROFS:
      return QStringLiteral("диск открыт только для чтения");
    case ENAMETOOLONG:
      return QStringLiteral("слишком длинное имя");
    case EFBIG:
      return QStringLiteral("файл слишком велик");
    case ELOOP:
      return QStringLiteral("слишком много символических ссылок подряд");
    case EIO:
      return QStringLiteral("ошибка ввода-вывода");
    default:
      return QString::fromLocal8Bit(std::strerror(error));
  }
}

PrivateTextFile::PrivateTextFile(int fd, QString path) : fd_(fd), path_(std::move(path)) {}

PrivateTextFile::~PrivateTextFile() { ::close(fd_); }

void PrivateTextFile::writeLine(QStringView text) {
  QByteArray bytes = toCodePage1251(text);
  bytes.append("\r\n");
  write(bytes);
}

void PrivateTextFile::write(const QByteArray& bytes) {
  const off_t end = ::lseek(fd_, 0, SEEK_END);
  if (writeAll(fd_, bytes.constData(), bytes.size())) return;
  const int error = errno;
  // A line reaches the file whole or not at all: what a full disk let through is
  // taken back.
  if (end >= 0) ::ftruncate(fd_, end);
  platform::fatalError(
      QStringLiteral("не удалось записать в файл %1: %2").arg(path_, systemErrorText(error)));
}

// Not QSaveFile: it names its temporary file after the whole name plus a
// suffix, so a name as long as the system allows could not be saved (the hidden
// name here is cut to fit), and it replaces whatever is at the name, where Save
// refuses anything but a plain file.
std::optional<QString> PrivateTextFile::copyTo(const QString& destination) const {
  const std::optional<QByteArray> bytes = readWhole(fd_);
  if (!bytes) return systemErrorText(errno);

  Destination to;
  if (std::optional<QString> refused = followLinks(nativePath(destination), to)) return refused;
  if (to.exists) {
    if (std::optional<QString> refused = refusedDestination(to.path, to.existing)) return refused;
  }

  // Written beside the destination, then renamed over it in one step; the
  // rename replaces the name itself and follows no link.
  const QByteArray folder = folderOf(to.path);
  const QByteArray name = to.path.mid(to.path.lastIndexOf('/') + 1);
  QByteArray temp = folder + "/" + hiddenName(name, folder);
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return folderFailure(errno);
  int error = 0;
  if (!writeAll(fd, bytes->constData(), bytes->size())) error = errno;
  if (error == 0 && ::fchmod(fd, to.exists ? (to.existing.st_mode & 07777) : newFileMode()) != 0) {
    error = errno;
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temp.constData(), to.path.constData()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.constData());
    return folderFailure(error);
  }
  return std::nullopt;
}

namespace {

[[noreturn]] void folderUnavailable(const QString& folder, const QString& reason) {
  platform::fatalError(QStringLiteral("временная папка %1 недоступна: %2").arg(folder, reason));
}

// A folder only this user can enter: nobody else can put anything in it first.
bool isPrivateFolder(const QString& folder) {
  struct stat st {};
  return QDir::isAbsolutePath(folder) && ::stat(nativePath(folder).constData(), &st) == 0 &&
         S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

}  // namespace

QString temporaryFolder() {
  const QString named = qEnvironmentVariable("TMPDIR");
  if (named.isEmpty()) {
    return ownTemporaryFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), QStringLiteral("/tmp"));
  }
  // The folder Qt would name, but one that is missing is reported: Qt's answer
  // for it is empty, and the file would land in the current folder.
  const QString folder = QFileInfo(named).absoluteFilePath();
  struct stat st {};
  if (::stat(nativePath(folder).constData(), &st) != 0)
    folderUnavailable(folder, folderFailure(errno));
  if (!S_ISDIR(st.st_mode)) folderUnavailable(folder, QStringLiteral("это не папка"));
  return QDir::toNativeSeparators(QFileInfo(folder).canonicalFilePath());
}

QString ownTemporaryFolder(const QString& sessionFolder, const QString& shared) {
  if (isPrivateFolder(sessionFolder)) return QDir::toNativeSeparators(sessionFolder);
  const QString folder =
      QDir(shared).filePath(QStringLiteral("vesmir-%1").arg(std::uint64_t(::geteuid())));
  const QByteArray native = nativePath(folder);
  if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
    folderUnavailable(folder, folderFailure(errno));
  }
  // Taken as it is only when it is this user's own folder; in a shared folder
  // with the sticky bit, as the system's is, nobody else can then replace it.
  struct stat st {};
  if (::lstat(native.constData(), &st) != 0) folderUnavailable(folder, folderFailure(errno));
  if (S_ISLNK(st.st_mode)) folderUnavailable(folder, QStringLiteral("это символическая ссылка"));
  if (!S_ISDIR(st.st_mode)) folderUnavailable(folder, QStringLiteral("это не папка"));
  if (st.st_uid != ::geteuid()) {
    folderUnavailable(folder, QStringLiteral("папка принадлежит другому пользователю"));
  }
  if ((st.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0) {
    folderUnavailable(folder, systemErrorText(errno));
  }
  return QDir::toNativeSeparators(folder);
}

std::unique_ptr<PrivateTextFile> createPrivateTextFile(const QString& path) {
  const QByteArray native = nativePath(path);
  // No O_TRUNC here: nothing is emptied before the checks below have passed.
  // O_NONBLOCK keeps a FIFO at the path from stalling the open. O_APPEND: no
  // write lands anywhere but at the end.
  const int flags = O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
  const int fd = ::open(native.constData(), flags, 0600);
  if (fd < 0) {
    platform::fatalError(
        QStringLiteral("не удалось создать файл %1: %2").arg(path, openFailure(errno)));
  }
  std::optional<QString> refused = checkOwnRegularFile(fd);
  // Held until the file closes at the end of the run, so a second copy of the
  // program started meanwhile leaves this file alone. (Where the file system
  // has no locks, the program goes on without.)
  if (!refused && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    refused = QStringLiteral("файл занят другой запущенной копией программы");
  }
  if (!refused && (::fchmod(fd, 0600) != 0 || ::ftruncate(fd, 0) != 0 ||
                   ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)) {
    refused = systemErrorText(errno);
  }
  if (refused) {
    ::close(fd);
    platform::fatalError(QStringLiteral("не удалось создать файл %1: %2").arg(path, *refused));
  }
  return std::make_unique<PrivateTextFile>(fd, path);
}

}  // namespace config
