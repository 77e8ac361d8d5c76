#include "config/config_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <vector>

#include "config/config_text.h"
#include "config/private_file.h"
#include "platform/dialogs.h"
#include "support/expected_template.h"
#include "support/wizard_test.h"

namespace {

using testing_support::readFile;
using testing_support::writeFile;

QByteArray expectedFreshFile() {
  QByteArray bytes;
  for (const char* line : testing_support::kTemplateLines) bytes += QByteArray(line) + "\r\n";
  return bytes + "\r\n";
}

class ConfigFileTest : public testing_support::WizardTest {};

TEST_F(ConfigFileTest, FreshFileIsTemplateAndOneEmptyLine) {
  config::createConfigFile();
  const QByteArray bytes = tempFileBytes();
  EXPECT_EQ(bytes, expectedFreshFile());
  EXPECT_EQ(bytes.size(), 3857 + 2);
  EXPECT_EQ(bytes.count("\r\n"), 128);
  EXPECT_EQ(bytes.count('\t'), 1);
  EXPECT_TRUE(bytes.endsWith("cl_timeout \"45\"\r\n\r\n"));
}

TEST_F(ConfigFileTest, LinesReachTheFileAtOnceInCodePage1251) {
  config::createConfigFile();
  config::writeLines(config::section(u"Othen Setting", {config::valueLine(u"name", u"Игрок")}));
  // Read while the stream is still open: nothing waits in a buffer.
  EXPECT_EQ(tempFileBytes(),
            expectedFreshFile() + "\r\n// [ Othen Setting ] \r\nname \"\xC8\xE3\xF0\xEE\xEA\"\r\n");
}

TEST_F(ConfigFileTest, EachStartReplacesTheFileAndKeepsItPrivate) {
  writeFile(tempFilePath(), QByteArray(10000, 'x'));
  ::chmod(QFile::encodeName(tempFilePath()).constData(), 0666);
  config::createConfigFile();
  EXPECT_EQ(tempFileBytes(), expectedFreshFile());
  config::writeLines({QStringLiteral("late line")});
  config::closeConfigFile();
  config::createConfigFile();
  EXPECT_EQ(tempFileBytes(), expectedFreshFile());

  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(tempFilePath()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ConfigFileTest, FullDiskNeverLeavesACutLine) {
  // The file may grow to a size that ends inside the section's value line.
  constexpr rlim_t kRoom = 3859 + 2 + 23 + 10;
  // The death test's process runs the test again from its top, in a folder of its
  // own; it writes into this one, which it finds by name.
  if (!qEnvironmentVariableIsSet("VESMIR_FULL_DISK_DIR")) {
    qputenv("VESMIR_FULL_DISK_DIR", QFile::encodeName(inTemp(QString())));
  }
  EXPECT_EXIT(
      {
        qputenv("TMPDIR", qgetenv("VESMIR_FULL_DISK_DIR"));
        std::signal(SIGXFSZ, SIG_IGN);
        config::createConfigFile();
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = kRoom;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        config::writeLines(
            config::section(u"Video Setting", {config::valueLine(u"gl_lightholes", u"1")}));
      },
      ::testing::ExitedWithCode(1), "cfg\\.cfg");
  qunsetenv("VESMIR_FULL_DISK_DIR");
  EXPECT_EQ(tempFileBytes(), expectedFreshFile() + "\r\n// [ Video Setting ] \r\n");
}

// Save writes through a symbolic link to the file it names, keeping that
// file's permissions, and takes any name the system does.
class SaveTest : public ConfigFileTest {
 protected:
  void saveAs(const QString& path) {
    dialogs_.saveAnswers.push_back(path);
    EXPECT_TRUE(config::saveConfigFile()) << path.toStdString();
    EXPECT_TRUE(dialogs_.boxes.empty());
  }
  // What the folder holds besides cfg.cfg and the named files: nothing, hidden or not.
  QStringList others(const QStringList& named) const {
    QStringList others =
        QDir(inTemp(QString())).entryList(QDir::Files | QDir::Hidden | QDir::System);
    others.removeAll(QStringLiteral("cfg.cfg"));
    for (const QString& name : named) others.removeAll(name);
    return others;
  }
};

TEST_F(SaveTest, ThroughALinkWritesTheFileItNames) {
  config::createConfigFile();
  const QString target = inTemp(QStringLiteral("real.cfg"));
  writeFile(target, "old");
  ::chmod(QFile::encodeName(target).constData(), 0640);
  // A relative link, and a link to that link.
  ASSERT_EQ(
      ::symlink("real.cfg", QFile::encodeName(inTemp(QStringLiteral("link.cfg"))).constData()), 0);
  ASSERT_EQ(
      ::symlink("link.cfg", QFile::encodeName(inTemp(QStringLiteral("outer.cfg"))).constData()), 0);
  saveAs(inTemp(QStringLiteral("outer.cfg")));
  EXPECT_EQ(readFile(target), expectedFreshFile());
  EXPECT_TRUE(QFileInfo(inTemp(QStringLiteral("outer.cfg"))).isSymLink());
  EXPECT_TRUE(QFileInfo(inTemp(QStringLiteral("link.cfg"))).isSymLink());
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(
      others({QStringLiteral("real.cfg"), QStringLiteral("link.cfg"), QStringLiteral("outer.cfg")}),
      QStringList());
}

TEST_F(SaveTest, NamesUpToTheLongestTheSystemTakes) {
  config::createConfigFile();
  const QString names[] = {
      QString(244, QLatin1Char('a')) + QStringLiteral(".cfg"),  // 248 bytes
      QString(251, QLatin1Char('b')) + QStringLiteral(".cfg"),  // 255 bytes
      QString(125, QChar(0x0436)) + QStringLiteral(".cfg"),     // 254 bytes, two each
  };
  for (const QString& name : names) {
    SCOPED_TRACE(QFile::encodeName(name).size());
    saveAs(inTemp(name));
    EXPECT_EQ(readFile(inTemp(name)), expectedFreshFile());
    EXPECT_EQ(others({name}), QStringList());
    QFile::remove(inTemp(name));
  }
}

// Save replaces only a missing file or a plain file the player may write; a
// read-only file is one with no write permission, for root too. Anything else
// is reported, naming the file and the reason, and left exactly as it was
// (through a link as well), and Save can be tried again.
TEST_F(SaveTest, RefusesWhatIsNoPlainFileThePlayerMayWrite) {
  config::createConfigFile();
  struct Case {
    const char* name;
    std::function<int(const QByteArray&)> make;  // 0, or the error that stopped it
    const char* reason;
  };
  const auto made = [](int result) { return result == 0 ? 0 : errno; };
  const Case cases[] = {
      {"device.cfg",
       [&](const QByteArray& p) { return made(::mknod(p, S_IFCHR | 0666, makedev(1, 3))); },
       "это не обычный файл"},
      {"pipe.cfg", [&](const QByteArray& p) { return made(::mkfifo(p, 0666)); },
       "это не обычный файл"},
      {"socket.cfg",
       [&](const QByteArray& p) {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         std::strncpy(address.sun_path, p.constData(), sizeof address.sun_path - 1);
         const int result =
             made(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address));
         ::close(fd);
         return result;
       },
       "это не обычный файл"},
      {"read-only.cfg",
       [&](const QByteArray& p) {
         writeFile(QFile::decodeName(p), "protected");
         return made(::chmod(p, 0444));
       },
       "нет прав на запись"},
      {"link-to-pipe.cfg", [&](const QByteArray& p) { return made(::symlink("pipe.cfg", p)); },
       "это не обычный файл"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = inTemp(QString::fromLatin1(c.name));
    const QByteArray native = QFile::encodeName(path);
    if (const int error = c.make(native); error != 0) {
      // Making a device takes a privilege that a container may withhold.
      ASSERT_EQ(error, EPERM);
      std::cout << "not checked, cannot be made here: " << c.name << std::endl;
      continue;
    }
    struct stat before {};
    ASSERT_EQ(::lstat(native, &before), 0);
    const QByteArray bytes = S_ISREG(before.st_mode) ? readFile(path) : QByteArray();
    dialogs_.boxes.clear();
    dialogs_.saveAnswers.push_back(path);
    EXPECT_FALSE(config::saveConfigFile());
    const QString shown = dialogs_.boxes.empty() ? QString() : dialogs_.boxes[0].prompt;
    EXPECT_EQ(dialogs_.boxes.size(), 1u);
    EXPECT_TRUE(shown.contains(path));
    EXPECT_TRUE(shown.contains(QString::fromUtf8(c.reason))) << shown.toStdString();
    struct stat after {};
    ASSERT_EQ(::lstat(native, &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(after.st_size, before.st_size);
    if (S_ISREG(after.st_mode)) {
      EXPECT_EQ(readFile(path), bytes);
    }
  }
  // Nothing half-written was left behind, and the next name is taken.
  for (const QString& name :
       QDir(inTemp(QString())).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    EXPECT_FALSE(name.startsWith(QLatin1Char('.'))) << name.toStdString();
  }
  dialogs_.boxes.clear();
  saveAs(inTemp(QStringLiteral("good.cfg")));
  EXPECT_EQ(readFile(inTemp(QStringLiteral("good.cfg"))), expectedFreshFile());
}

// A link in a folder with the sticky bit that every account may write (/tmp)
// is followed only when it is the player's own or the folder owner's, link by
// link along a chain, as the system's protection of such folders has it: another
// account's link there is refused and nothing is written where it points, even
// where the dialog has already asked to replace that file.
TEST_F(SaveTest, AnotherAccountsLinkInASharedFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another account takes root";
  config::createConfigFile();
  const uid_t player = ::geteuid();
  const uid_t other = 65534;
  const QString home = inTemp(QStringLiteral("home"));
  const QString mine = inTemp(QStringLiteral("mine"));
  ASSERT_TRUE(QDir().mkdir(home));
  ASSERT_TRUE(QDir().mkdir(mine));
  struct Case {
    const char* what;
    mode_t folderMode;
    uid_t folderOwner;
    uid_t linkOwner;
    bool targetExists;
    bool throughOwnLink;  // saved through the player's own link elsewhere, which names it
    bool followed;
  };
  const Case cases[] = {
      {"another's link in a sticky folder all may write", 01777, player, other, false, false,
       false},
      {"the same, naming a file that exists", 01777, player, other, true, false, false},
      {"the same, reached through the player's own link", 01777, player, other, false, true, false},
      {"the player's own link there", 01777, player, player, true, false, true},
      {"the player's own link there, naming no file yet", 01777, player, player, false, false,
       true},
      {"the folder owner's link there", 01777, other, other, false, false, true},
      {"another's link in a folder without the sticky bit", 0777, player, other, false, false,
       true},
      {"another's link in a sticky folder only its group may write", 01775, player, other, false,
       false, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++n;
    const QString folder = inTemp(QStringLiteral("shared-%1").arg(n));
    const QString link = folder + QStringLiteral("/userconfig.cfg");
    const QString target = home + QStringLiteral("/probe-%1.cfg").arg(n);
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder), c.folderMode), 0);
    ASSERT_EQ(::chown(QFile::encodeName(folder), c.folderOwner, c.folderOwner), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(target), QFile::encodeName(link)), 0);
    ASSERT_EQ(::lchown(QFile::encodeName(link), c.linkOwner, c.linkOwner), 0);
    if (c.targetExists) writeFile(target, "the player's own");
    QString chosen = link;
    if (c.throughOwnLink) {
      chosen = mine + QStringLiteral("/outer-%1.cfg").arg(n);
      ASSERT_EQ(::symlink(QFile::encodeName(link), QFile::encodeName(chosen)), 0);
    }

    dialogs_.boxes.clear();
    dialogs_.saveAnswers.push_back(chosen);
    EXPECT_EQ(config::saveConfigFile(), c.followed);
    if (c.followed) {
      EXPECT_TRUE(dialogs_.boxes.empty());
      EXPECT_EQ(readFile(target), expectedFreshFile());
    } else {
      EXPECT_EQ(dialogs_.boxes.size(), 1u);
      const QString shown = dialogs_.boxes.empty() ? QString() : dialogs_.boxes[0].prompt;
      EXPECT_TRUE(shown.contains(chosen)) << shown.toStdString();
      EXPECT_TRUE(shown.contains(
          QStringLiteral("это символическая ссылка другого пользователя в общей папке")))
          << shown.toStdString();
      EXPECT_EQ(QFileInfo::exists(target), c.targetExists);
      if (c.targetExists) {
        EXPECT_EQ(readFile(target), "the player's own");
      }
    }
    // The links stay as they were, and nothing half-written is left anywhere.
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    for (const QString& where : {folder, home, mine}) {
      for (const QString& name : QDir(where).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        EXPECT_FALSE(name.startsWith(QLatin1Char('.'))) << name.toStdString();
      }
    }
  }
}

// An environment variable set for one case and put back after it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<QByteArray>& value) : name_(name) {
    if (qEnvironmentVariableIsSet(name)) old_ = qgetenv(name);
    if (value) {
      qputenv(name, *value);
    } else {
      qunsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      qputenv(name_, *old_);
    } else {
      qunsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<QByteArray> old_;
};

mode_t modeOf(const QString& path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path), &st) != 0) return 0;
  return st.st_mode;
}

// Save copies the file this run created and wrote, whatever the temporary
// folder's answer has become since the start, and whatever is at its name now.
TEST_F(SaveTest, CopiesTheRunsOwnFileWhereverTheFolderIsFoundNow) {
  struct Case {
    const char* what;
    std::function<void(const QString& session)> change;
  };
  const Case cases[] = {
      {"TMPDIR now names another folder, holding an older file",
       [this](const QString&) {
         const QString other = inTemp(QStringLiteral("other"));
         ASSERT_TRUE(QDir().mkdir(other));
         writeFile(other + QStringLiteral("/cfg.cfg"), "an older run's file\r\n");
         qputenv("TMPDIR", QFile::encodeName(other));
       }},
      {"the session folder opened to others",
       [](const QString& session) { ::chmod(QFile::encodeName(session), 0755); }},
      {"the file removed and another put at its name",
       [](const QString& session) {
         const QString file = session + QStringLiteral("/cfg.cfg");
         ASSERT_TRUE(QFile::remove(file));
         writeFile(file, "another run's file\r\n");
       }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++n;
    const QString session = inTemp(QStringLiteral("session-%1").arg(n));
    ASSERT_EQ(::mkdir(QFile::encodeName(session), 0700), 0);
    const ScopedEnv runtime("XDG_RUNTIME_DIR", QFile::encodeName(session));
    const ScopedEnv tmpdir("TMPDIR", std::nullopt);
    config::createConfigFile();
    config::writeLines(
        config::section(u"Mouse Setting", {config::valueLine(u"sensitivity", u"3")}));
    c.change(session);

    const QString saved = inTemp(QStringLiteral("saved-%1.cfg").arg(n));
    saveAs(saved);
    EXPECT_EQ(readFile(saved),
              expectedFreshFile() + "\r\n// [ Mouse Setting ] \r\nsensitivity \"3\"\r\n");
    config::closeConfigFile();
  }
}

// Without TMPDIR the file is built in a folder of the player's own: the
// session's runtime folder when it has one.
TEST_F(ConfigFileTest, WithoutTmpdirTheSessionFolderIsUsed) {
  const QString session = inTemp(QStringLiteral("session"));
  ASSERT_EQ(::mkdir(QFile::encodeName(session), 0700), 0);
  const ScopedEnv runtime("XDG_RUNTIME_DIR", QFile::encodeName(session));
  const ScopedEnv tmpdir("TMPDIR", std::nullopt);
  config::createConfigFile();
  EXPECT_EQ(config::temporaryConfigPath(), session + QStringLiteral("/cfg.cfg"));
  EXPECT_EQ(readFile(session + QStringLiteral("/cfg.cfg")), expectedFreshFile());
  EXPECT_FALSE(QFileInfo::exists(tempFilePath()));
}

// Otherwise a folder of the player's own in the shared one, which is made when
// missing and closed to other accounts; another account's files there are not
// touched.
TEST_F(ConfigFileTest, OwnFolderInTheSharedOne) {
  const QString shared = inTemp(QString());
  const QString own = inTemp(QStringLiteral("vesmir-%1").arg(::geteuid()));
  const QString session = inTemp(QStringLiteral("session"));
  ASSERT_EQ(::mkdir(QFile::encodeName(session), 0700), 0);
  EXPECT_EQ(config::ownTemporaryFolder(session, shared), session);

  struct Case {
    const char* what;
    QString given;
    std::function<void()> make;
  };
  std::vector<Case> sessions = {
      {"no session folder", QString(), [] {}},
      {"a relative name", QStringLiteral("session"), [] {}},
      {"one others may enter", session, [&] { ::chmod(QFile::encodeName(session), 0755); }},
  };
  if (::geteuid() == 0) {  // only root can give a folder away
    sessions.push_back({"another account's", session, [&] {
                          ::chmod(QFile::encodeName(session), 0700);
                          ASSERT_EQ(::chown(QFile::encodeName(session), 65534, 65534), 0);
                        }});
  }
  for (const Case& c : sessions) {
    SCOPED_TRACE(c.what);
    c.make();
    EXPECT_EQ(config::ownTemporaryFolder(c.given, shared), own);
    EXPECT_EQ(modeOf(own), S_IFDIR | 0700u);
  }

  // A folder of the player's own that others could write into is closed to them.
  writeFile(own + QStringLiteral("/kept"), "kept");
  ::chmod(QFile::encodeName(own), 0777);
  EXPECT_EQ(config::ownTemporaryFolder(QString(), shared), own);
  EXPECT_EQ(modeOf(own), S_IFDIR | 0700u);
  EXPECT_EQ(readFile(own + QStringLiteral("/kept")), "kept");
}

// A link or something else in the way, or another account's folder, is
// reported like the file and left as it was.
TEST_F(ConfigFileTest, OwnFolderRefusedWhenItIsNotOurs) {
  const QString shared = inTemp(QString());
  const QString own = inTemp(QStringLiteral("vesmir-%1").arg(::geteuid()));
  const QByteArray native = QFile::encodeName(own);
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* reason;
  };
  std::vector<Case> cases = {
      {"link",
       [&] {
         ASSERT_TRUE(QDir().mkdir(inTemp(QStringLiteral("elsewhere"))));
         ASSERT_EQ(::symlink("elsewhere", native), 0);
       },
       "символическая ссылка"},
      {"file", [&] { writeFile(own, "theirs"); }, "не папка"},
  };
  if (::geteuid() == 0) {  // only root can give a folder away
    cases.push_back({"another account's",
                     [&] {
                       ASSERT_EQ(::mkdir(native, 0755), 0);
                       ASSERT_EQ(::chown(native, 65534, 65534), 0);
                     },
                     "другому пользователю"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::unlink(native);
    ::rmdir(native);
    c.make();
    const mode_t before = modeOf(own);
    EXPECT_EXIT(config::ownTemporaryFolder(QString(), shared), ::testing::ExitedWithCode(1),
                std::string("vesmir-[0-9]+.*") + c.reason);
    EXPECT_EQ(modeOf(own), before);
    EXPECT_FALSE(QFileInfo::exists(inTemp(QStringLiteral("elsewhere/cfg.cfg"))));
  }
}

// Anything but a regular file of this user's at cfg.cfg ends the program with
// the error report naming the path, and is left as it was.
class RefusedTempFile : public ConfigFileTest {};

TEST_F(RefusedTempFile, SymbolicLinkIsNotFollowed) {
  const QString target = inTemp(QStringLiteral("precious.txt"));
  writeFile(target, "keep me");
  ASSERT_TRUE(QFile::link(target, tempFilePath()));
  EXPECT_EXIT(config::createConfigFile(), ::testing::ExitedWithCode(1),
              "cfg\\.cfg.*символическая ссылка");
  EXPECT_EQ(readFile(target), "keep me");
  EXPECT_TRUE(QFileInfo(tempFilePath()).isSymLink());
}

TEST_F(RefusedTempFile, OtherKinds) {
  struct Case {
    const char* what;
    std::function<void(const QString&)> make;
    const char* reason;
  };
  std::vector<Case> cases = {
      {"folder", [](const QString& p) { ASSERT_EQ(::mkdir(QFile::encodeName(p), 0700), 0); },
       "cfg\\.cfg.*уже есть папка"},
      {"pipe", [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p), 0600), 0); },
       "не обычный файл"},
      {"hard link",
       [this](const QString& p) {
         const QString other = inTemp(QStringLiteral("other.txt"));
         writeFile(other, "theirs");
         ASSERT_EQ(::link(QFile::encodeName(other), QFile::encodeName(p)), 0);
       },
       "жёсткие ссылки"},
  };
  if (::geteuid() == 0) {  // only root can give a file away
    cases.push_back({"another user's file",
                     [](const QString& p) {
                       writeFile(p, "theirs");
                       ASSERT_EQ(::chown(QFile::encodeName(p), 65534, 65534), 0);
                     },
                     "другому пользователю"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(tempFilePath());
    ::rmdir(QFile::encodeName(tempFilePath()));
    c.make(tempFilePath());
    EXPECT_EXIT(config::createConfigFile(), ::testing::ExitedWithCode(1), c.reason);
    // Nothing was emptied or changed.
    if (QFileInfo(tempFilePath()).isFile()) {
      EXPECT_EQ(readFile(tempFilePath()), "theirs");
    }
  }
}

}  // namespace
