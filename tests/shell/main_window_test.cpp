/*
 * Tests the main menu window, with TestPage registered as the Mouse and Video pages. A label click
 * opens its page through the opener and takes the menu out of use. The page's Done calls
 * completePage, whose callback unloads the page, and the unload appends the page's section to the
 * temporary file; the label is then greyed and does nothing. Save shows a save dialog, copies the
 * file's lines to the chosen path, plays a cue and ends the program; a failure shows a box and
 * leaves the menu usable. Expected files are fresh_ plus the sections in the order the pages were
 * completed.
 */
#include "shell/main_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include "config/config_file.h"
#include "config/config_text.h"
#include "platform/forms.h"
#include "shell/page_protocol.h"
#include "shell/sound_cues.h"
#include "support/gui_actions.h"
#include "support/wizard_test.h"

namespace {

using testing_support::click;
using testing_support::clickMenu;
using testing_support::mainWindow;

using shell::MainWindow;
using shell::MenuPage;
using testing_support::readFile;

// A page as every page lives: its Done completes it, its unload writes its section.
template <MenuPage kPage>
class TestPage : public platform::AppWindow {
 public:
  TestPage() : platform::AppWindow(StartUpPosition::CenterScreen, Role::Page) {
    doneButton = new QPushButton(QStringLiteral("Done"), this);
    // completePage receives the unload as a callback, so the section is written through onUnload.
    connect(doneButton, &QPushButton::clicked, this,
            [this] { shell::completePage(kPage, [this] { platform::unloadWindow(*this); }); });
  }
  QPushButton* doneButton;
  // Shared by all instances of one template argument, so SetUp resets it for every test.
  static inline int loads = 0;

 protected:
  void onLoad() override { ++loads; }
  void onUnload() override {
    // Writes the header and one "line", which appear in the file as "\r\n// [ Mouse Setting ]
    // \r\nline\r\n".
    config::writeLines(config::section(
        kPage == MenuPage::Mouse ? u"Mouse Setting" : u"Video Setting", {QStringLiteral("line")}));
  }
};
using MousePage = TestPage<MenuPage::Mouse>;
using VideoPage = TestPage<MenuPage::Video>;

class MainWindowTest : public testing_support::WizardTest {
 protected:
  void SetUp() override {
    WizardTest::SetUp();
    MousePage::loads = 0;
    VideoPage::loads = 0;
    // The openers must be set before the window is shown, so that a label click reaches the
    // TestPage.
    shell::setPageOpener(MenuPage::Mouse, [] { platform::showWindow<MousePage>(); });
    shell::setPageOpener(MenuPage::Video, [] { platform::showWindow<VideoPage>(); });
    platform::showWindow<MainWindow>();
    // Read after the window is shown: the file as it stands before any page has written to it.
    fresh_ = readFile(tempFilePath());
  }
  QByteArray fresh() { return fresh_; }
  QByteArray fresh_;
};

TEST_F(MainWindowTest, KindOfWindowAndCaptions) {
  MainWindow& w = mainWindow();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Vesmir"));
  EXPECT_TRUE(w.windowFlags() & Qt::WindowTitleHint);
  EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
  // No minimize or maximize buttons, and equal minimum and maximum sizes, keep the window at one
  // fixed size.
  EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(w.minimumSize(), w.maximumSize());

  const std::pair<widgets::Caption*, const char*> captions[] = {
      {w.titleCaption, "Настройки:"}, {w.videoLabel, "Видео"},
      {w.soundLabel, "Аудио"},        {w.playerLabel, "Игрока"},
      {w.mouseLabel, "Мышки"},        {w.controlsLabel, "Управление"},
      {w.otherLabel, "Остальные"},    {w.purchaseLabel, "Закупка оружия"},
      {w.saveLabel, "Сохранить"},
  };
  for (const auto& [label, text] : captions) EXPECT_EQ(label->text(), QString::fromUtf8(text));
}

TEST_F(MainWindowTest, OpeningAPageTakesTheMenuAway) {
  clickMenu(mainWindow().mouseLabel);
  EXPECT_TRUE(platform::instance<MousePage>().isVisible());
  EXPECT_FALSE(mainWindow().isInUse());
  EXPECT_EQ(playedCues(), std::vector<int>{shell::MenuCue});

  // A second page cannot be opened, Save does nothing, the window stays.
  clickMenu(mainWindow().videoLabel);
  clickMenu(mainWindow().saveLabel);
  // Closing while a page is open ends nothing either.
  mainWindow().close();
  EXPECT_EQ(VideoPage::loads, 0);
  EXPECT_EQ(dialogs_.saveDialogsShown, 0);
  EXPECT_EQ(endRequests_, 0);
  // Only the cue of the first click; the refused clicks are silent.
  EXPECT_EQ(playedCues().size(), 1u);
}

TEST_F(MainWindowTest, APageIsLeftOnlyThroughItsDone) {
  clickMenu(mainWindow().mouseLabel);
  MousePage& page = platform::instance<MousePage>();
  // close() returns false because the page refuses the close event.
  EXPECT_FALSE(page.close());  // the system's close command (Alt+F4) is refused
  EXPECT_TRUE(page.isVisible());
  EXPECT_FALSE(mainWindow().isInUse());
  EXPECT_EQ(tempFileBytes(), fresh());
}

TEST_F(MainWindowTest, DoneWritesTheSectionAndGreysTheLabel) {
  clickMenu(mainWindow().mouseLabel);
  click(platform::instance<MousePage>().doneButton, Qt::LeftButton, QPoint(2, 2));
  EXPECT_EQ(tempFileBytes(), fresh() + "\r\n// [ Mouse Setting ] \r\nline\r\n");
  EXPECT_TRUE(mainWindow().isInUse());
  EXPECT_FALSE(mainWindow().mouseLabel->isActive());
  // A greyed label draws its text in 0x808080.
  EXPECT_EQ(mainWindow().mouseLabel->palette().color(QPalette::WindowText),
            QColor(0x80, 0x80, 0x80));
  EXPECT_EQ(playedCues().size(), 1u);  // Done is silent

  // The greyed label does nothing; another page still opens.
  clickMenu(mainWindow().mouseLabel);
  // Still one load: the greyed label did not open the page again.
  EXPECT_EQ(MousePage::loads, 1);
  EXPECT_EQ(playedCues().size(), 1u);
  EXPECT_TRUE(mainWindow().videoLabel->isActive());
  clickMenu(mainWindow().videoLabel);
  EXPECT_TRUE(platform::instance<VideoPage>().isVisible());
}

TEST_F(MainWindowTest, SectionsFollowTheOrderOfCompletion) {
  clickMenu(mainWindow().mouseLabel);
  click(platform::instance<MousePage>().doneButton, Qt::LeftButton, QPoint(2, 2));
  clickMenu(mainWindow().videoLabel);
  click(platform::instance<VideoPage>().doneButton, Qt::LeftButton, QPoint(2, 2));
  // Sections appear in the order their pages were completed.
  EXPECT_EQ(tempFileBytes(), fresh() +
                                 "\r\n// [ Mouse Setting ] \r\nline\r\n"
                                 "\r\n// [ Video Setting ] \r\nline\r\n");
}

TEST_F(MainWindowTest, UnloadedPageIsDeletedOnceItsHandlerHasReturned) {
  clickMenu(mainWindow().mouseLabel);
  QPointer<MousePage> page = &platform::instance<MousePage>();
  click(page->doneButton, Qt::LeftButton, QPoint(2, 2));
  // Hidden at once, but deleted only after pending events run, so nothing is freed inside the
  // click handler.
  EXPECT_FALSE(page->isVisible());
  platform::runPendingEvents();
  EXPECT_TRUE(page.isNull());
}

TEST_F(MainWindowTest, CreditBoxOnRightClickOfBackgroundOrPanel) {
  std::vector<int> cuesWhileOpen;
  dialogs_.whileBoxShown = [&](const testing_support::ShownBox&) { cuesWhileOpen = playedCues(); };
  for (QWidget* where :
       {static_cast<QWidget*>(&mainWindow()), static_cast<QWidget*>(mainWindow().menuPanel)}) {
    SCOPED_TRACE(where->metaObject()->className());
    dialogs_.boxes.clear();
    sound_.played.clear();
    QTest::mousePress(where, Qt::RightButton, Qt::NoModifier, QPoint(1, 1));
    ASSERT_EQ(dialogs_.boxes.size(), 1u);
    EXPECT_EQ(dialogs_.boxes[0].prompt, QStringLiteral("    Made by Zelkarin"));
    // The box title is an empty string, not absent; compare the failed save's box, whose absent
    // title means the application's title.
    EXPECT_EQ(dialogs_.boxes[0].title, std::optional<QString>(QString()));
    // The cue plays only after the box has been closed.
    EXPECT_TRUE(cuesWhileOpen.empty());  // the sound waits for OK
    EXPECT_EQ(playedCues(), std::vector<int>{shell::CreditCue});
  }
}

TEST_F(MainWindowTest, NoCreditBoxElsewhere) {
  struct Press {
    QWidget* where;
    Qt::MouseButton button;
  };
  const Press presses[] = {
      {mainWindow().titleCaption, Qt::RightButton},
      {mainWindow().mouseLabel, Qt::RightButton},
      {mainWindow().saveLabel, Qt::RightButton},
      {mainWindow().fireStrip, Qt::RightButton},
      {&mainWindow(), Qt::LeftButton},
      {&mainWindow(), Qt::MiddleButton},
      {mainWindow().menuPanel, Qt::LeftButton},
      {mainWindow().menuPanel, Qt::MiddleButton},
  };
  // Right presses on the captions and the fire strip, and left or middle presses anywhere, must
  // show no box and play no cue.
  for (const Press& p : presses) QTest::mousePress(p.where, p.button, Qt::NoModifier, QPoint(1, 1));
  EXPECT_TRUE(dialogs_.boxes.empty());
  EXPECT_TRUE(playedCues().empty());

  // Nor while a page is open.
  clickMenu(mainWindow().mouseLabel);
  // With a page open, even a right press on the background shows no box.
  QTest::mousePress(&mainWindow(), Qt::RightButton, Qt::NoModifier, QPoint(1, 1));
  EXPECT_TRUE(dialogs_.boxes.empty());
}

TEST_F(MainWindowTest, ClosingEndsTheProgramAndKeepsTheFile) {
  clickMenu(mainWindow().mouseLabel);
  click(platform::instance<MousePage>().doneButton, Qt::LeftButton, QPoint(2, 2));
  const QByteArray written = tempFileBytes();
  mainWindow().close();
  EXPECT_EQ(endRequests_, 1);
  // Closing ends the program without changing the file.
  EXPECT_EQ(tempFileBytes(), written);
}

// Save: the dialog, the copy, the cue and the end.
TEST_F(MainWindowTest, SaveCopiesTheFileAndEnds) {
  clickMenu(mainWindow().mouseLabel);
  click(platform::instance<MousePage>().doneButton, Qt::LeftButton, QPoint(2, 2));
  const QString chosen = inTemp(QStringLiteral("my"));  // no extension is added
  dialogs_.saveAnswers.push_back(chosen);
  clickMenu(mainWindow().saveLabel);
  // The dialog keeps overwrite confirmation on.
  EXPECT_FALSE(dialogs_.saveOptions.testFlag(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(dialogs_.saveNameFilters, QStringList{QStringLiteral("(*.cfg)")});
  EXPECT_EQ(readFile(chosen), fresh() + "\r\n// [ Mouse Setting ] \r\nline\r\n");
  // The copy equals the temporary file byte for byte.
  EXPECT_EQ(readFile(chosen), tempFileBytes());
  EXPECT_EQ(playedCues(), (std::vector<int>{shell::MenuCue, shell::MenuCue}));
  EXPECT_EQ(endRequests_, 1);
}

TEST_F(MainWindowTest, SaveReplacesAnExistingFile) {
  const QString chosen = inTemp(QStringLiteral("old.cfg"));
  // 50000 bytes of old content, longer than anything the run writes.
  testing_support::writeFile(chosen, QByteArray(50000, 'o'));
  dialogs_.saveAnswers.push_back(chosen);
  clickMenu(mainWindow().saveLabel);
  // Equal to fresh(), so none of the old bytes remain after the copy.
  EXPECT_EQ(readFile(chosen), fresh());
  EXPECT_EQ(endRequests_, 1);
}

TEST_F(MainWindowTest, CancelledSaveChangesNothingAndALaterSaveHasTheLaterPages) {
  // nullopt answers the dialog as cancelled: no cue, no end, no box.
  dialogs_.saveAnswers.push_back(std::nullopt);
  clickMenu(mainWindow().saveLabel);
  EXPECT_EQ(dialogs_.saveDialogsShown, 1);
  EXPECT_TRUE(playedCues().empty());
  EXPECT_EQ(endRequests_, 0);
  EXPECT_TRUE(mainWindow().isInUse());
  EXPECT_TRUE(dialogs_.boxes.empty());

  clickMenu(mainWindow().mouseLabel);
  click(platform::instance<MousePage>().doneButton, Qt::LeftButton, QPoint(2, 2));
  const QString chosen = inTemp(QStringLiteral("later.cfg"));
  dialogs_.saveAnswers.push_back(chosen);
  clickMenu(mainWindow().saveLabel);
  EXPECT_EQ(readFile(chosen), fresh() + "\r\n// [ Mouse Setting ] \r\nline\r\n");
  EXPECT_EQ(endRequests_, 1);
}

TEST_F(MainWindowTest, FailedSaveIsReportedAndCanBeTriedAgain) {
  const QString folder = inTemp(QStringLiteral("a folder"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString good = inTemp(QStringLiteral("good.cfg"));
  testing_support::writeFile(good, "previous good file");
  struct Case {
    QString path;
    const char* reason;
  };
  // Two failing paths: one inside a folder that does not exist, and one naming an existing folder.
  const Case cases[] = {
      {inTemp(QStringLiteral("missing/x.cfg")), "такой папки нет"},
      {folder, "с этим именем уже есть папка"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    dialogs_.boxes.clear();
    dialogs_.saveAnswers.push_back(c.path);
    clickMenu(mainWindow().saveLabel);
    ASSERT_EQ(dialogs_.boxes.size(), 1u);
    EXPECT_TRUE(dialogs_.boxes[0].prompt.contains(c.path));
    EXPECT_TRUE(dialogs_.boxes[0].prompt.contains(QString::fromUtf8(c.reason)));
    EXPECT_TRUE(dialogs_.boxes[0].prompt.startsWith(QStringLiteral("Не удалось сохранить")));
    // No title given, so the box carries the application's title.
    EXPECT_FALSE(dialogs_.boxes[0].title.has_value());  // the application's title
    EXPECT_TRUE(playedCues().empty());
    EXPECT_EQ(endRequests_, 0);
    EXPECT_TRUE(mainWindow().isInUse());
  }
  // The folder survives the failed save, and the folder holds no files but cfg.cfg and good.cfg.
  EXPECT_TRUE(QFileInfo(folder).isDir());
  // No half-written file was left behind.
  EXPECT_EQ(QDir(inTemp(QString())).entryList(QDir::Hidden | QDir::Files),
            (QStringList{QStringLiteral("cfg.cfg"), QStringLiteral("good.cfg")}));

  dialogs_.saveAnswers.push_back(good);
  clickMenu(mainWindow().saveLabel);
  // A later save to a good path still works, replacing that file's previous content.
  EXPECT_EQ(readFile(good), fresh());
  EXPECT_EQ(endRequests_, 1);
}

// The run's lines are saved from the file it keeps open, even when its name
// has been removed meanwhile (a cleaner of the temporary folder).
TEST_F(MainWindowTest, SaveWhenTheTemporaryFileHasGoneSavesTheRunsLines) {
  clickMenu(mainWindow().mouseLabel);
  click(platform::instance<MousePage>().doneButton, Qt::LeftButton, QPoint(2, 2));
  // The path is removed while the program still holds the file open.
  ASSERT_TRUE(QFile::remove(tempFilePath()));
  const QString chosen = inTemp(QStringLiteral("after.cfg"));
  dialogs_.saveAnswers.push_back(chosen);
  clickMenu(mainWindow().saveLabel);
  // No error box: the lines come from the open file, not from its path.
  EXPECT_TRUE(dialogs_.boxes.empty());
  EXPECT_EQ(readFile(chosen), fresh() + "\r\n// [ Mouse Setting ] \r\nline\r\n");
  EXPECT_EQ(endRequests_, 1);
}

}  // namespace
