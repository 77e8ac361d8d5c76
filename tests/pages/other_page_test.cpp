/*
 * Tests the colour picker widget on its own and the "other" settings page through the GUI. The
 * picker tests press its arrow buttons and check the levels, the boxes and the swatch. The page
 * tests type, paste or drop text, then press Done and compare the section appended to the temp
 * file with the bytes captured in SetUp.
 */
#include "pages/other_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>

#include "platform/forms.h"
#include "platform/units.h"
#include "shell/main_window.h"
#include "support/gui_actions.h"
#include "support/wizard_test.h"
#include "widgets/color_picker.h"

namespace {

using testing_support::clickMenu;
using testing_support::mainWindow;
using testing_support::spinDown;
using testing_support::spinUp;
using testing_support::typeText;

class ColorPickerTest : public testing_support::WizardTest {};

TEST_F(ColorPickerTest, Presses) {
  // Each case gives the presses on each arrow and the levels and swatch they must leave; every
  // level starts at 235 and moves by 5 per press.
  struct Case {
    int redUp, redDown, greenDown, blueUp;
    int r, g, b;
    std::uint32_t swatch;
  };
  // For example, 4 up on red gives 235+20=255, and 47 down on green gives 235-235=0. The swatch
  // packs blue in the high byte and red in the low one, so red 230, green 235 and blue 240 give
  // 0x00F0EBE6.
  const Case cases[] = {
      {0, 0, 0, 0, 235, 235, 235, 0x00EBEBEB}, {4, 0, 47, 0, 255, 0, 235, 0x00EB00FF},
      {9, 0, 50, 0, 255, 0, 235, 0x00EB00FF},  // held at the ends
      {0, 47, 0, 4, 0, 235, 255, 0x00FFEB00},  {0, 1, 0, 1, 230, 235, 240, 0x00F0EBE6},
  };
  for (const Case& c : cases) {
    QWidget page;
    widgets::ColorPicker picker(&page);
    spinUp(picker.redArrows, c.redUp);
    spinDown(picker.redArrows, c.redDown);
    spinDown(picker.greenArrows, c.greenDown);
    spinUp(picker.blueArrows, c.blueUp);
    EXPECT_EQ(picker.red(), c.r);
    EXPECT_EQ(picker.green(), c.g);
    EXPECT_EQ(picker.blue(), c.b);
    EXPECT_EQ(picker.redBox->text(), QString::number(c.r));
    EXPECT_EQ(picker.greenBox->text(), QString::number(c.g));
    EXPECT_EQ(picker.blueBox->text(), QString::number(c.b));
    EXPECT_EQ(picker.previewColor(), c.swatch);
    // The swatch's background must equal the packed value passed through bgrColor, so the painted
    // colour follows the same levels.
    EXPECT_EQ(picker.swatch->palette().color(QPalette::Window), platform::bgrColor(c.swatch));
  }
  // Pure red: four up on R, 47 down on G and on B.
  QWidget page;
  widgets::ColorPicker picker(&page);
  spinUp(picker.redArrows, 4);
  spinDown(picker.greenArrows, 47);
  spinDown(picker.blueArrows, 47);
  // With only red left, at 255, the packed value is 0x000000FF, since red sits in the lowest byte.
  EXPECT_EQ(picker.previewColor(), 0x000000FFu);
}

TEST_F(ColorPickerTest, TypingChangesNoLevel) {
  QWidget page;
  widgets::ColorPicker picker(&page);
  EXPECT_FALSE(picker.redBox->isReadOnly());
  picker.redBox->selectAll();
  // Typing edits only the box, and red() keeps 235 until an arrow is pressed.
  QTest::keyClicks(picker.redBox, "12");
  EXPECT_EQ(picker.redBox->text(), QStringLiteral("12"));
  EXPECT_EQ(picker.red(), 235);
  // The press steps from the kept level 235, not from the typed 12, and writes 230 back into the
  // box.
  spinDown(picker.redArrows, 1);
  EXPECT_EQ(picker.redBox->text(), QStringLiteral("230"));
}

class OtherPageTest : public testing_support::PagesTest {
 protected:
  void SetUp() override {
    PagesTest::SetUp();
    // These bytes are captured before the page opens, so each test's section is whatever follows
    // them in the temp file.
    fresh_ = tempFileBytes();
    clickMenu(mainWindow().otherLabel);
  }
  QByteArray fresh_;
};

TEST_F(OtherPageTest, CaptionsListsAndStart) {
  pages::OtherPage& p = platform::instance<pages::OtherPage>();
  EXPECT_EQ(p.captions.size(), 15);
  EXPECT_EQ(p.captions[3]->text(),
            QStringLiteral("Идентифицирующая надпись при  наведении на игрока"));
  EXPECT_TRUE(p.nameBox->text().isEmpty());
  EXPECT_FALSE(p.nameBox->isReadOnly());
  EXPECT_EQ(p.connectionList->itemText(1), QStringLiteral("14,4 kb modem"));
  EXPECT_EQ(p.connectionList->itemText(6), QStringLiteral("Кабельное соед."));
  // Holds the starting index of each list below, in the same order; these match the values
  // kOtherStart in the section writer test uses.
  const int starts[] = {0, 1, 1, 1, 0, 0, 1, 0, 7, 0};
  widgets::DropDownList* lists[] = {
      p.consoleMessagesList, p.centerIdList, p.fastSwitchList,    p.radarList,
      p.netGraphList,        p.autoAimList,  p.zoomCrosshairList, p.showFpsList,
      p.connectionList,      p.menuList};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(lists[i]->currentIndex(), starts[i]) << i;
}

// The player types a Cyrillic name and a server name, picks a colour and a connection.
TEST_F(OtherPageTest, TypedCyrillicReachesTheFileInCodePage1251) {
  pages::OtherPage& p = platform::instance<pages::OtherPage>();
  // The name and hostname lines expected below carry these texts as code page 1251 bytes, not as
  // UTF-8.
  typeText(p.nameBox, QStringLiteral("Вася ё€"));
  typeText(p.serverNameBox, QStringLiteral("Сервер ☺"));
  // 47 presses take red from 235 to 0, which gives con_color "0 235 235".
  spinDown(p.consoleColorPicker->redArrows, 47);
  // 25 presses from 0 leave the death notice time at 2.5.
  spinUp(p.deathNoticeTimeValue->arrows, 25);
  // Index 4 is written as rate "4200".
  p.connectionList->setCurrentIndex(4);
  QTest::mouseClick(p.doneButton, Qt::LeftButton);
  EXPECT_EQ(tempFileBytes(),
            fresh_ +
                "\r\n// [ Othen Setting ] \r\n"
                "name \"\xC2\xE0\xF1\xFF \xB8\x88\"\r\n"
                "hostname \"\xD1\xE5\xF0\xE2\xE5\xF0 ?\"\r\n"
                "developer \"0\"\r\nscr_conspeeder \"99999\"\r\nhud_capturemouse \"1\"\r\n"
                "hud_centerid \"1\"\r\nhud_deathnotice_time \"2.5\"\r\nhud_fastswitch \"1\"\r\n"
                "hud_saytext_time \"0\"\r\ndrawradar\r\nnet_graph \"0\"\r\nsv_aim \"0\"\r\n"
                "crosshair \"1\"\r\ncl_showfps \"0\"\r\nrate \"4200\"\r\n"
                "setinfo _vgui_menus \"0\"\r\nsetinfo vgui_menus \"0\"\r\n"
                "con_color \"0 235 235\"\r\n");
  EXPECT_FALSE(platform::instance<shell::MainWindow>().otherLabel->isActive());
}

// Whatever the player types, pastes or drops, each box gives one console
// command in one line: a quote would end the value and a line break the line,
// so both are left out.
TEST_F(OtherPageTest, TextsNeverBreakOutOfTheirLine) {
  pages::OtherPage& p = platform::instance<pages::OtherPage>();
  // A console line would end its value at these quotes, so the name box must drop them.
  const QString breakingOut = QStringLiteral("Bob\"; quit; echo \"");
  typeText(p.nameBox, breakingOut);
  QMimeData dropped;
  // The CR LF inside the dropped text would start a new console line.
  dropped.setText(breakingOut + QStringLiteral("\r\nbind w kill"));
  // Anything other than IgnoreAction means the box accepted the drop.
  EXPECT_NE(testing_support::deliverDrop(p.serverNameBox, &dropped, Qt::CopyAction),
            Qt::IgnoreAction);
  QTest::mouseClick(p.doneButton, Qt::LeftButton);
  const QByteArray section = tempFileBytes().mid(fresh_.size());
  // Both quotes are gone from the name. The hostname has lost its CR LF as well, so "echo " runs
  // straight into "bind w kill".
  EXPECT_TRUE(
      section.startsWith("\r\n// [ Othen Setting ] \r\n"
                         "name \"Bob; quit; echo \"\r\n"
                         "hostname \"Bob; quit; echo bind w kill\"\r\n"
                         "developer \"0\"\r\n"))
      << section.toStdString();
  // The lines are the blank line, the header, the name, the hostname and 16 fixed lines, so any
  // stray CR or LF from the texts would raise these counts.
  EXPECT_EQ(section.count('\r'), 20);  // twenty lines, every one ended by CR LF
  EXPECT_EQ(section.count('\n'), 20);
}

// A pasted name longer than Qt's usual limit for a line edit reaches the file whole.
TEST_F(OtherPageTest, LongPastedNameReachesTheFileWhole) {
  pages::OtherPage& p = platform::instance<pages::OtherPage>();
  // 40000 is above QLineEdit's default maxLength of 32767, so a box left at that default would cut
  // the paste short.
  const QByteArray name(40000, 'n');
  QApplication::clipboard()->setText(QString::fromLatin1(name));
  p.nameBox->setFocus();
  QTest::keyClick(p.nameBox, Qt::Key_V, Qt::ControlModifier);
  QTest::mouseClick(p.doneButton, Qt::LeftButton);
  // The server name is empty, so no hostname line sits between the name and developer.
  EXPECT_TRUE(
      tempFileBytes().mid(fresh_.size()).contains("\r\nname \"" + name + "\"\r\ndeveloper"));
}

}  // namespace
