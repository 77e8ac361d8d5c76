/*
 * Tests the weapon-purchase page, made of a weapons window and a keyboard window, after the main
 * menu opens it. The fixture records the temporary file's bytes before the page loads, so
 * written() returns only what the page appended: the header, then one bind line per Write. Each
 * drag is captured by a drag runner installed for that drag, which records the mime data, allowed
 * actions and cursors and can deliver the drop to a key slot. The keyboard window's polling
 * handlers are called by hand so that enable states are current at every check. Done on either
 * window ends the page through the menu.
 */
#include "purchase/purchase_page.h"

#include <gtest/gtest.h>

#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "platform/drag_runner.h"
#include "platform/forms.h"
#include "purchase/keyboard_window.h"
#include "purchase/weapons_window.h"
#include "shell/main_window.h"
#include "shell/sound_cues.h"
#include "support/gui_actions.h"
#include "support/wizard_test.h"

namespace {

using testing_support::clickMenu;
using testing_support::mainWindow;

using purchase::KeyboardWindow;
using purchase::WeaponsWindow;

// Section header that the page writes as soon as it loads, with a line break before and after;
// every expected output begins with it.
const QByteArray kHeader = "\r\n// [ Buy Weapons ] \r\n";

// Weapon picture numbers and bitmap numbers differ (picture 13 shows bitmap 35, picture 14 shows
// 41), so tests compare pictures with bitmaps loaded by their own number.
QImage bitmap(int number) { return QImage(QStringLiteral(":/pictures/%1.bmp").arg(number)); }

// What a drag looked like while it ran.
struct SeenDrag {
  QString text;
  // Kept apart from text, so a drag with no text can be told from one with an empty text.
  bool hasText = false;
  QImage image;
  // The actions the drag was started with, not the action the drop chose.
  Qt::DropActions actions;
  QImage moveCursor, ignoreCursor;
  // True if an override cursor was set while the drag ran; tests also check that it is gone once
  // the drag has ended.
  bool overrideCursorDuring = false;
};

class PurchasePageTest : public testing_support::PagesTest {
 protected:
  // fresh_ is taken before the menu click, so the header written at load counts as written.
  void SetUp() override {
    PagesTest::SetUp();
    fresh_ = tempFileBytes();
    clickMenu(mainWindow().purchaseLabel);
  }

  // Only valid while the page is open; after Done the windows are deleted.
  WeaponsWindow& weaponsWindow() { return platform::instance<WeaponsWindow>(); }
  KeyboardWindow& keyboardWindow() { return platform::instance<KeyboardWindow>(); }

  // Calls both timer handlers directly instead of waiting for their 1 ms ticks, so a change shows
  // at once in the enabled state of Write and of the slots.
  void runPollTimers() {
    keyboardWindow().updateWriteButton();
    keyboardWindow().updateSlots();
  }
  // The index is into keyList, counting the built-in keys from 0 and added keys after them.
  void chooseKey(int index) {
    keyboardWindow().keyList->setCurrentIndex(index);
    runPollTimers();
  }

  // A press on weapon picture n; the drag it starts is seen and, given a
  // target, delivered there.
  SeenDrag dragWeapon(int n, QWidget* target = nullptr, Qt::MouseButton button = Qt::LeftButton) {
    SeenDrag seen;
    // The runner captures seen and target by reference; this works only because pressPicture runs
    // it before dragWeapon returns.
    platform::setDragRunner([&](QDrag& drag, Qt::DropActions allowed) {
      seen.hasText = drag.mimeData()->hasText();
      seen.text = drag.mimeData()->text();
      seen.image = qvariant_cast<QImage>(drag.mimeData()->imageData());
      seen.actions = allowed;
      seen.moveCursor = drag.dragCursor(Qt::MoveAction).toImage();
      seen.ignoreCursor = drag.dragCursor(Qt::IgnoreAction).toImage();
      seen.overrideCursorDuring = QGuiApplication::overrideCursor() != nullptr;
      // With no target the drag ends as ignored, as if it had been dropped nowhere.
      if (target == nullptr) return Qt::IgnoreAction;
      // The target's own drop handling decides the result, so a disabled or refusing slot can
      // still turn the drop down.
      return testing_support::deliverDrop(target, drag.mimeData(), allowed);
    });
    // Any mouse button starts a drag; DragDataOfAPicture also uses the right and middle buttons.
    testing_support::pressPicture(weaponsWindow().weaponPicture(n), button);
    return seen;
  }
  // The slot index is 0-based into keySlots. The drop is delivered whatever the slot's enabled
  // state.
  void dropWeapon(int n, int slot) { dragWeapon(n, keyboardWindow().keySlots[std::size_t(slot)]); }

  // Polls first so that Write's enabled state is current. If the ASSERT fails it returns only from
  // this helper, and the test goes on. Polls again afterwards so that the state after the write is
  // visible.
  void pressWrite() {
    runPollTimers();
    ASSERT_TRUE(keyboardWindow().writeButton->isEnabled());
    QTest::mouseClick(keyboardWindow().writeButton, Qt::LeftButton);
    runPollTimers();
  }
  // Bytes beyond the length recorded in SetUp; this assumes the page only appends to the file.
  QByteArray written() { return tempFileBytes().mid(fresh_.size()); }

  QByteArray fresh_;
};

TEST_F(PurchasePageTest, WeaponsWindowLoad) {
  WeaponsWindow& w = weaponsWindow();
  EXPECT_TRUE(w.isVisible());
  // No class is chosen at load, so none of the six frames is shown and no option is checked.
  for (int k = 1; k <= 6; ++k) {
    EXPECT_FALSE(w.classFrame(k)->isVisible()) << k;
    EXPECT_FALSE(w.classOption(k)->isChecked());
  }
  EXPECT_EQ(w.classOption(1)->text(), QStringLiteral("Pistols"));
  EXPECT_EQ(w.classOption(3)->text(), QStringLiteral("Sub Machine guns"));
  EXPECT_EQ(w.titleCaption->text(), QStringLiteral("Weapons"));
  EXPECT_EQ(w.doneButton->text(), QStringLiteral("Done"));

  // Each bitmap inside a one-pixel border.
  for (int n = 1; n <= 30; ++n) {
    const QImage& picture = w.weaponPicture(n)->picture();
    ASSERT_EQ(picture.size(), QSize(205, 65)) << n;
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(0xBF, 0xBF, 0xBF)) << n;
    EXPECT_EQ(w.weaponPicture(n)->borderWidth(), 1);
  }
  EXPECT_EQ(w.weaponPicture(13)->picture(), bitmap(35));

  // The pointers: a yellow face, transparent outside it.
  for (Qt::DropAction action : {Qt::IgnoreAction, Qt::MoveAction}) {
    const QImage face = w.dragPointer(action).toImage();
    EXPECT_EQ(face.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(face.pixel(0, 0)), 0);
    EXPECT_EQ(face.pixelColor(16, 4), QColor(255, 255, 0));
  }
  // The ignore and move pointers share size and colour at the tested pixels but must still differ
  // somewhere.
  EXPECT_NE(w.dragPointer(Qt::IgnoreAction).toImage(), w.dragPointer(Qt::MoveAction).toImage());
}

TEST_F(PurchasePageTest, ClassSwitchShowsOneFrame) {
  WeaponsWindow& w = weaponsWindow();
  auto shown = [&] {
    std::vector<int> frames;
    for (int k = 1; k <= 6; ++k) {
      if (w.classFrame(k)->isVisible()) frames.push_back(k);
    }
    return frames;
  };
  // Clicking 4 twice checks that clicking the current class again keeps its frame shown; after
  // each click exactly one frame is visible.
  for (int k : {4, 4, 5, 3, 1, 6, 2}) {
    QTest::mouseClick(w.classOption(k), Qt::LeftButton);
    EXPECT_EQ(shown(), std::vector<int>{k});
    EXPECT_TRUE(w.classOption(k)->isChecked());
  }
  // Class 3 is clicked again so its frame is shown; the probed point lies 100, 30 inside the cell
  // whose corner is at 206, 132, and no child widget may cover it.
  QTest::mouseClick(w.classOption(3), Qt::LeftButton);
  // Sub machine guns: five pictures, the cell at column 1, row 2 stays black.
  EXPECT_EQ(w.classFrame(3)->childAt(206 + 100, 132 + 30), nullptr);
}

TEST_F(PurchasePageTest, KeyboardWindowLoad) {
  KeyboardWindow& k = keyboardWindow();
  EXPECT_TRUE(k.isVisible());
  EXPECT_EQ(k.windowTitle(), QStringLiteral("KeyBoard"));
  EXPECT_EQ(k.keyCaption->text(), QStringLiteral("Key:"));
  EXPECT_FALSE(k.keyList->isEditable());
  EXPECT_EQ(k.addKeyButton->text(), QStringLiteral("Добавить"));
  EXPECT_EQ(k.writeButton->text(), QStringLiteral("Запись "));
  EXPECT_EQ(k.writeButtonTimer->interval(), 1);
  EXPECT_EQ(k.slotsTimer->interval(), 1);

  // 35 built-in keys, none chosen (index -1), so Write and every slot start disabled.
  ASSERT_EQ(k.keyList->count(), 35);
  EXPECT_EQ(k.keyList->itemText(0), QStringLiteral("F1"));
  EXPECT_EQ(k.keyList->itemText(27), QStringLiteral("kp_PgUp"));
  EXPECT_EQ(k.keyList->itemText(34), QStringLiteral("pause"));
  EXPECT_EQ(k.keyList->currentIndex(), -1);
  EXPECT_FALSE(k.writeButton->isEnabled());
  for (auto* slot : k.keySlots) EXPECT_FALSE(slot->isEnabled());  // before any tick too
  // The header stands in the file from the load on.
  EXPECT_EQ(written(), kHeader);
  // The only cue is the one from the menu click that opened the page.
  EXPECT_EQ(playedCues(), std::vector<int>{shell::MenuCue});
}

TEST_F(PurchasePageTest, DragDataOfAPicture) {
  struct Row {
    int picture;
    const char* text;
    int bitmap;
    Qt::MouseButton button;
  };
  // Picture 2 carries "1-2;" and bitmap 12, picture 29 carries "ammo1;" and bitmap 90, and picture
  // 10 carries "3-2;" and bitmap 32.
  const Row rows[] = {{2, "1-2;", 12, Qt::RightButton},
                      {29, "ammo1;", 90, Qt::LeftButton},
                      {10, "3-2;", 32, Qt::MiddleButton}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const SeenDrag seen = dragWeapon(row.picture, nullptr, row.button);
    EXPECT_TRUE(seen.hasText);
    EXPECT_EQ(seen.text, QString::fromUtf8(row.text));
    EXPECT_EQ(seen.image, bitmap(row.bitmap));
    // Move is the only action offered, which is what a slot requires before it takes a weapon.
    EXPECT_EQ(seen.actions, Qt::DropActions(Qt::MoveAction));
    // Happy where the weapon is taken, sad elsewhere; the default pointer once it ends.
    EXPECT_EQ(seen.moveCursor, weaponsWindow()
                                   .dragPointer(Qt::MoveAction)
                                   .toImage()
                                   .convertToFormat(seen.moveCursor.format()));
    EXPECT_EQ(seen.ignoreCursor, weaponsWindow()
                                     .dragPointer(Qt::IgnoreAction)
                                     .toImage()
                                     .convertToFormat(seen.ignoreCursor.format()));
    EXPECT_TRUE(seen.overrideCursorDuring);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The dragged picture still shows its bitmap after the drag.
    EXPECT_EQ(weaponsWindow().weaponPicture(row.picture)->picture(), bitmap(row.bitmap));
  }
}

TEST_F(PurchasePageTest, DropsOnEnabledAndDisabledSlots) {
  KeyboardWindow& k = keyboardWindow();
  // With no key chosen the poll leaves every slot disabled, and the drop below changes nothing.
  runPollTimers();  // no key chosen: the slots are disabled
  EXPECT_FALSE(k.keySlots[3]->isEnabled());
  dropWeapon(14, 3);
  EXPECT_TRUE(k.keySlots[3]->picture().isNull());
  EXPECT_TRUE(k.slotTexts[3].isEmpty());

  chooseKey(0);
  ASSERT_TRUE(k.keySlots[3]->isEnabled());
  dropWeapon(14, 3);
  EXPECT_EQ(k.keySlots[3]->picture(), bitmap(41));
  EXPECT_EQ(k.slotTexts[3], QStringLiteral("4-1;"));
  // The drop also records the chosen key's name in quotes.
  EXPECT_EQ(k.boundKeyName, QStringLiteral("\"F1\""));
  // The palette keeps its picture; it can be dragged again at once.
  EXPECT_EQ(weaponsWindow().weaponPicture(14)->picture(), bitmap(41));
}

// Only a weapon dragged from this program's weapons window is taken: anything
// else is refused while it hovers and again if it is dropped, so its source is
// told nothing moved, and the slot stays as it was.
TEST_F(PurchasePageTest, SlotsTakeOnlyTheWeaponsWindowsWeapons) {
  KeyboardWindow& k = keyboardWindow();
  chooseKey(0);
  // Slot 3 holds picture 14's "4-1;" before the cases, so a refused drop must leave exactly that.
  dropWeapon(14, 3);
  const QString weapon = QStringLiteral("1-1;");
  const struct {
    const char* what;
    bool ours;  // started by this program
    std::optional<QString> text;
    bool picture;
    Qt::DropActions actions;
    bool taken;
  } cases[] = {
      {"a foreign text", true, QStringLiteral("\"; quit; echo \"big;a\nquit;reset"), true,
       Qt::MoveAction, false},
      {"an empty text", true, QString(), true, Qt::MoveAction, false},
      {"no text", true, std::nullopt, true, Qt::MoveAction, false},
      {"no picture", true, weapon, false, Qt::MoveAction, false},
      {"a weapon text from another program", false, weapon, true, Qt::MoveAction, false},
      {"a weapon that may not move", true, weapon, true, Qt::CopyAction, false},
      {"a weapon", true, weapon, true, Qt::MoveAction, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<QMimeData> mime;
    // Both kinds carry the own-drag mark except the case from another program, which has the
    // weapon text and picture but no mark.
    if (c.ours) {
      mime = std::make_unique<QMimeData>();
      purchase::markAsOwnDrag(*mime);
      if (c.text) mime->setText(*c.text);
      if (c.picture) mime->setImageData(bitmap(11));
    } else {
      mime = std::make_unique<QMimeData>();
      mime->setText(*c.text);
      mime->setImageData(bitmap(11));
    }
    // Events are sent straight to slot 3 instead of through a drag runner, so the answers to
    // enter, move and drop can each be checked.
    const QPoint at = k.keySlots[3]->rect().center();
    QDragEnterEvent enter(at, c.actions, mime.get(), Qt::LeftButton, Qt::NoModifier);
    // Cleared before sending, so isAccepted reports only what the slot's handler decided.
    enter.setAccepted(false);
    QApplication::sendEvent(k.keySlots[3], &enter);
    QDragMoveEvent move(at, c.actions, mime.get(), Qt::LeftButton, Qt::NoModifier);
    move.setAccepted(false);
    QApplication::sendEvent(k.keySlots[3], &move);
    QDropEvent drop(QPointF(at), c.actions, mime.get(), Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QApplication::sendEvent(k.keySlots[3], &drop);
    // The slot decides the same way at enter, move and drop; refusing at the drop as well covers a
    // drop that arrives without an accepted hover.
    EXPECT_EQ(enter.isAccepted(), c.taken);
    EXPECT_EQ(move.isAccepted(), c.taken);
    EXPECT_EQ(drop.isAccepted(), c.taken);
    if (c.taken) {
      EXPECT_EQ(drop.dropAction(), Qt::MoveAction);
    }
    // The taken case is last, so every earlier case still finds "4-1;" and bitmap 41.
    EXPECT_EQ(k.slotTexts[3], c.taken ? weapon : QStringLiteral("4-1;"));
    EXPECT_EQ(k.keySlots[3]->picture(), bitmap(c.taken ? 11 : 41));
  }
}

// The binder's rules, each case from a fresh page.
struct Step {
  enum Kind { Choose, Drop, Click, Write, Add } kind;
  // For Choose the list index, for Drop the picture, for Click the slot; Write and Add ignore it.
  int a = 0;  // list index, picture, or slot
  int b = 0;  // slot of a drop
  // For Add, the answer queued for the input box.
  const char* answer = "";
};
struct BinderCase {
  const char* name;
  std::vector<Step> steps;
  // Each one followed by a CRLF in the file.
  std::vector<const char*> lines;  // after the header
  // keyList's current index once all the steps have run.
  int indexAfter;
};
// ctest lists a case by its name rather than by its bytes.
void PrintTo(const BinderCase& c, std::ostream* os) { *os << c.name; }

// Each parameter runs through PurchasePageTest::SetUp, so every case starts from a newly opened
// page.
class BinderRules : public PurchasePageTest, public ::testing::WithParamInterface<BinderCase> {};

TEST_P(BinderRules, LinesAndListPosition) {
  const BinderCase& c = GetParam();
  for (const Step& s : c.steps) {
    switch (s.kind) {
      case Step::Choose:
        chooseKey(s.a);
        break;
      case Step::Drop:
        dropWeapon(s.a, s.b);
        break;
      case Step::Click:
        // A click on a filled slot empties it, as ClickEmpties relies on.
        QTest::mouseClick(keyboardWindow().keySlots[std::size_t(s.a)], Qt::LeftButton);
        break;
      case Step::Write:
        pressWrite();
        break;
      case Step::Add:
        // The answer is queued before the click, because the input box is shown during the click.
        dialogs_.inputAnswers.push_back(QString::fromUtf8(s.answer));
        QTest::mouseClick(keyboardWindow().addKeyButton, Qt::LeftButton);
        break;
    }
  }
  // A bind line joins the filled slots' texts in slot order and ends with "reset": slots 0 "1-1;"
  // and 7 "4-2;" give "1-1;4-2;reset", whatever order they were dropped in.
  QByteArray expected = kHeader;
  for (const char* line : c.lines) expected += QByteArray(line) + "\r\n";
  EXPECT_EQ(written(), expected);
  // Each Write moves the list one key on: from F1 (0) to 1, and from pause (34) back to 0. In
  // KeyOfTheLastDrop, F1 is bound because it was chosen at the drop, yet the index moves from 4 to
  // 5. In AddedKeys, "ab" and the empty answer are refused, so "x" is 35 and "ё" is 36. The three
  // writes go 35 to 36, 36 to 0, then 0 to 1, and "ё" is written as the single byte shown, not as
  // UTF-8.
  EXPECT_EQ(keyboardWindow().keyList->currentIndex(), c.indexAfter);
  // A Write empties every slot; every case ends with a Write, so every slot must be empty.
  for (auto* slot : keyboardWindow().keySlots)
    EXPECT_TRUE(slot->picture().isNull() || c.lines.empty());
}

// Pictures: 1 "1-1;", 15 "4-2;", 14 "4-1;", 23 "8-1;", 26 "8-4;", 29 "ammo1;".
INSTANTIATE_TEST_SUITE_P(
    Cases, BinderRules,
    ::testing::Values(
        BinderCase{"SlotOrder",
                   {{Step::Choose, 0}, {Step::Drop, 1, 0}, {Step::Drop, 15, 7}, {Step::Write}},
                   {"bind \"F1\" \"1-1;4-2;reset\""},
                   1},
        BinderCase{"DropOrderDoesNotMatter",
                   {{Step::Choose, 0}, {Step::Drop, 15, 7}, {Step::Drop, 1, 0}, {Step::Write}},
                   {"bind \"F1\" \"1-1;4-2;reset\""},
                   1},
        BinderCase{"FilledSlotReplaced",
                   {{Step::Choose, 4}, {Step::Drop, 14, 2}, {Step::Drop, 23, 2}, {Step::Write}},
                   {"bind \"F5\" \"8-1;reset\""},
                   5},
        BinderCase{"ClickEmpties",
                   {{Step::Choose, 0},
                    {Step::Drop, 14, 0},
                    {Step::Drop, 26, 13},
                    {Step::Click, 0},
                    {Step::Write}},
                   {"bind \"F1\" \"8-4;reset\""},
                   1},
        BinderCase{"KeyOfTheLastDrop",
                   {{Step::Choose, 0}, {Step::Drop, 14, 0}, {Step::Choose, 4}, {Step::Write}},
                   {"bind \"F1\" \"4-1;reset\""},
                   5},
        BinderCase{"TwoWritesWrapAtPause",
                   {{Step::Choose, 34},
                    {Step::Drop, 29, 6},
                    {Step::Write},
                    {Step::Drop, 23, 0},
                    {Step::Write}},
                   {"bind \"pause\" \"ammo1;reset\"", "bind \"F1\" \"8-1;reset\""},
                   1},
        BinderCase{"AddedKeysAndWrapAtTheLastOne",
                   {{Step::Add, 0, 0, "x"},
                    {Step::Add, 0, 0, "ab"},
                    {Step::Add, 0, 0, ""},
                    {Step::Add, 0, 0, "ё"},
                    {Step::Choose, 35},
                    {Step::Drop, 1, 0},
                    {Step::Write},
                    {Step::Drop, 1, 0},
                    {Step::Write},
                    {Step::Drop, 1, 0},
                    {Step::Write}},
                   {"bind \"x\" \"1-1;reset\"", "bind \"\xB8\" \"1-1;reset\"",
                    "bind \"F1\" \"1-1;reset\""},
                   1}),
    [](const auto& test) { return std::string(test.param.name); });

// Write needs a chosen key and at least one filled slot, the slots need only a chosen key, and Add
// and Done are always enabled.
TEST_F(PurchasePageTest, EnableRules) {
  KeyboardWindow& k = keyboardWindow();
  auto slotsEnabled = [&] {
    for (auto* slot : k.keySlots) {
      if (!slot->isEnabled()) return false;
    }
    return true;
  };
  runPollTimers();
  EXPECT_FALSE(slotsEnabled());
  EXPECT_FALSE(k.writeButton->isEnabled());
  EXPECT_TRUE(k.addKeyButton->isEnabled());
  EXPECT_TRUE(k.doneButton->isEnabled());
  chooseKey(2);
  EXPECT_TRUE(slotsEnabled());
  EXPECT_FALSE(k.writeButton->isEnabled());  // no picture yet
  dropWeapon(3, 9);
  runPollTimers();
  EXPECT_TRUE(k.writeButton->isEnabled());
  QTest::mouseClick(k.keySlots[9], Qt::LeftButton);
  runPollTimers();
  EXPECT_FALSE(k.writeButton->isEnabled());
  dropWeapon(3, 9);
  pressWrite();
  // A write empties the slots and moves the list on but keeps a key chosen, so the slots stay
  // enabled while Write turns off.
  EXPECT_FALSE(k.writeButton->isEnabled());  // every slot emptied
  EXPECT_TRUE(slotsEnabled());               // a key is still chosen
  // The timers run by themselves.
  dropWeapon(3, 9);
  // No manual poll here: the real 1 ms timers must fire within the wait.
  QTest::qWait(20);
  EXPECT_TRUE(k.writeButton->isEnabled());
}

// Write is disabled only at the next tick; a second press before it writes
// nothing, and the list moves on once.
TEST_F(PurchasePageTest, TwoWritePressesBeforeATickWriteOneLine) {
  // Key index 2 is F3, and picture 16 carries "4-3;".
  chooseKey(2);
  dropWeapon(16, 0);
  runPollTimers();
  QTest::mouseClick(keyboardWindow().writeButton, Qt::LeftButton);
  // No poll between the clicks, so Write is still enabled for this second press.
  QTest::mouseClick(keyboardWindow().writeButton, Qt::LeftButton);
  EXPECT_EQ(written(), kHeader + "bind \"F3\" \"4-3;reset\"\r\n");
  EXPECT_EQ(keyboardWindow().keyList->currentIndex(), 3);
}

// A name the console cannot read is refused with the refusing cue: more than
// one character, or a quote, which would end the bind line's quoted key.
TEST_F(PurchasePageTest, AddAsksAndRefusesNamesTheConsoleCannotRead) {
  // Answers are used one per click, in order.
  dialogs_.inputAnswers = {QStringLiteral("ab"), QStringLiteral("\"")};
  QTest::mouseClick(keyboardWindow().addKeyButton, Qt::LeftButton);
  QTest::mouseClick(keyboardWindow().addKeyButton, Qt::LeftButton);
  EXPECT_EQ(keyboardWindow().keyList->count(), 35);
  EXPECT_EQ(playedCues(), (std::vector<int>{shell::MenuCue, shell::RefuseCue, shell::RefuseCue}));
  dialogs_.inputAnswers = {QString()};  // also what a cancelled box gives
  QTest::mouseClick(keyboardWindow().addKeyButton, Qt::LeftButton);
  EXPECT_EQ(keyboardWindow().keyList->count(), 35);
  // An empty answer adds nothing and plays no cue, so the cue count stays at three.
  EXPECT_EQ(playedCues().size(), 3u);
  dialogs_.inputAnswers = {QStringLiteral("x")};
  QTest::mouseClick(keyboardWindow().addKeyButton, Qt::LeftButton);
  EXPECT_EQ(keyboardWindow().keyList->count(), 36);
  EXPECT_EQ(keyboardWindow().keyList->itemText(35), QStringLiteral("x"));
  // Adding a key does not select it.
  EXPECT_EQ(keyboardWindow().keyList->currentIndex(), -1);
}

// A pasted line break is no key name: the answer counts without it.
TEST_F(PurchasePageTest, AddLeavesOutControlCharacters) {
  // "\r\n" is left empty and adds nothing. The other three become single letters, so DEL and
  // U+0085 also count as control characters.
  dialogs_.inputAnswers = {QStringLiteral("\r\n"), QStringLiteral("z\n"), QStringLiteral("\ty\r"),
                           QStringLiteral("\x7fw\u0085")};
  // Four clicks add three keys.
  for (int i = 0; i < 4; ++i) QTest::mouseClick(keyboardWindow().addKeyButton, Qt::LeftButton);
  EXPECT_EQ(keyboardWindow().keyList->count(), 38);
  EXPECT_EQ(keyboardWindow().keyList->itemText(35), QStringLiteral("z"));
  EXPECT_EQ(keyboardWindow().keyList->itemText(36), QStringLiteral("y"));
  EXPECT_EQ(keyboardWindow().keyList->itemText(37), QStringLiteral("w"));
}

// Write is disabled once its line is written; the focus it had goes back to the
// key list, not on to Done, so a stray Space leaves the page open.
TEST_F(PurchasePageTest, FocusAfterWriteIsNotOnDone) {
  KeyboardWindow& k = keyboardWindow();
  chooseKey(0);
  dropWeapon(1, 0);
  pressWrite();
  ASSERT_FALSE(k.writeButton->isEnabled());
  QWidget* focused = k.focusWidget();
  EXPECT_EQ(focused, k.keyList);
  ASSERT_NE(focused, nullptr);
  // Space on the key list opens its popup instead of pressing Done; hidePopup closes it again.
  QTest::keyClick(focused, Qt::Key_Space);
  k.keyList->hidePopup();
  // Lets any deferred close run before the check that both windows are still open.
  platform::runPendingEvents();
  EXPECT_TRUE(k.isVisible());
  EXPECT_TRUE(weaponsWindow().isVisible());
  EXPECT_TRUE(mainWindow().purchaseLabel->isActive());
  EXPECT_EQ(written(), kHeader + "bind \"F1\" \"1-1;reset\"\r\n");
}

// The player's road: F1, two weapons, Write, Done, and the file.
TEST_F(PurchasePageTest, RoadOfOneKey) {
  chooseKey(0);
  dropWeapon(1, 0);
  dropWeapon(15, 7);
  pressWrite();
  EXPECT_EQ(keyboardWindow().keyList->itemText(keyboardWindow().keyList->currentIndex()),
            QStringLiteral("F2"));
  QTest::mouseClick(keyboardWindow().doneButton, Qt::LeftButton);
  // Unloading is deferred, so pending events must run before the file and the menu are checked.
  platform::runPendingEvents();
  EXPECT_EQ(tempFileBytes(), fresh_ + kHeader + "bind \"F1\" \"1-1;4-2;reset\"\r\n");
  // The purchase label is greyed and the menu is in use again, and Done adds no cue to the menu
  // click's.
  EXPECT_FALSE(mainWindow().purchaseLabel->isActive());
  EXPECT_TRUE(mainWindow().isInUse());
  EXPECT_EQ(playedCues(), std::vector<int>{shell::MenuCue});
}

TEST_F(PurchasePageTest, DoneOfTheWeaponsWindowClosesBoth) {
  // A QPointer becomes null once its window has been deleted.
  QPointer<WeaponsWindow> weapons = &weaponsWindow();
  QPointer<KeyboardWindow> keys = &keyboardWindow();
  QTest::mouseClick(weaponsWindow().doneButton, Qt::LeftButton);
  platform::runPendingEvents();
  EXPECT_TRUE(weapons.isNull());
  EXPECT_TRUE(keys.isNull());
  // Only the header was written, because nothing was bound.
  EXPECT_EQ(tempFileBytes(), fresh_ + kHeader);
  EXPECT_FALSE(mainWindow().purchaseLabel->isActive());
  EXPECT_TRUE(mainWindow().isInUse());
  // The label stays grey: the page does not open again.
  clickMenu(mainWindow().purchaseLabel);
  // The greyed label must not load the page again, so no second header is written.
  EXPECT_EQ(tempFileBytes(), fresh_ + kHeader);
}

}  // namespace
