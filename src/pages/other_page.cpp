/*
 * Builds the page of remaining settings: a column of captions at the left, each with one control
 * beside it at kValueLeft, all placed in twips. The constructor makes the captions from
 * kCaptionRows, then two typed text boxes, the drop-down lists, two value widgets and a color
 * picker, and fixes the tab order. onLoad sets each list's starting position. sectionLines reads
 * every control as it stands into the file's section, so what the page starts with is set here and
 * nowhere else.
 */
#include "pages/other_page.h"

#include <utility>

#include "widgets/fonts.h"
#include "widgets/palette.h"

namespace pages {
namespace {

// Places on the page, in twips: captions at the left, the value controls in
// one column.
constexpr int kValueLeft = 4920;
// Height given to a caption with a fixed box width, which lets its text wrap beside its control.
constexpr int kWrappedCaptionHeight = 705;
// All controls share the one left edge and differ only in size: text boxes are widest, lists the
// narrowest.
constexpr twips::Rect textBoxPlace(int top) { return {kValueLeft, top, 1935, 375}; }
constexpr twips::Rect listPlace(int top) { return {kValueLeft, top, 1215, 360}; }
constexpr twips::Rect valuePlace(int top) { return {kValueLeft, top, 1335, 375}; }
constexpr twips::Rect kNameBox = textBoxPlace(720);
constexpr twips::Rect kServerNameBox = textBoxPlace(1080);
// Set a row below its caption's top, since the caption at 1440 wraps down to 2145 (1440 + 705) and
// the list at 1560 sits within that span; the other wrapped rows work alike.
constexpr twips::Rect kConsoleMessagesList = listPlace(1560);
constexpr twips::Rect kCenterIdList = listPlace(2400);
constexpr twips::Rect kDeathNoticeTimeValue = valuePlace(3000);
constexpr twips::Rect kFastSwitchList = listPlace(3600);
constexpr twips::Rect kSayTextTimeValue = valuePlace(3960);
constexpr twips::Rect kRadarList = listPlace(4320);
constexpr twips::Rect kNetGraphList = listPlace(4800);
constexpr twips::Rect kAutoAimList = listPlace(5280);
constexpr twips::Rect kZoomCrosshairList = listPlace(5640);
constexpr twips::Rect kShowFpsList = listPlace(6000);
constexpr twips::Rect kConnectionList = listPlace(6360);
constexpr twips::Rect kMenuList = listPlace(6720);
constexpr twips::Rect kConsoleColorPicker{kValueLeft, 7080, 1935, 1215};

// One caption of the left column; the table is walked in order, so captions keeps this order.
struct CaptionRow {
  const char* text;  // UTF-8
  int top;
  int boxWidth;  // 0: one line sized to its text
};
const CaptionRow kCaptionRows[] = {
    {"Имя или Ник", 720, 0},
    {"Имя сервера", 1080, 0},
    // 45 twips wider than Comic Sans MS needs: in the bundled face the first
    // line is longer, and the caption would take three lines.
    {"Вывод вверхний левый угол экрана последних сообщений из консоли", 1440, 4170},
    {"Идентифицирующая надпись при  наведении на игрока", 2160, 4125},
    {"Время показа надписи о чьей-нидудь смерти (сек)", 2880, 4365},
    {"Режим быстрой смены оружия", 3600, 0},
    {"Время показа сообщения (сек)", 3960, 0},
    {"Радар", 4320, 0},
    {"NetGraph (показывает различные параметры соединения)", 4680, 3945},
    {"Автоприцел", 5400, 0},
    {"Прицел при приближении", 5760, 0},
    {"FPS в левом верхнем углу экрана ", 6120, 0},
    {"Соединение", 6480, 0},
    {"Меню", 6840, 0},
    {"Цвет текста консоли", 7200, 0},
};

}  // namespace

OtherPage::OtherPage()
    : SettingsPage({shell::MenuPage::Other, QStringLiteral("Othen Setting"), 6990, 8310, 6960, 8280,
                    QStringLiteral("Остальные настройки"), 1920, 3090}) {
  for (const CaptionRow& row : kCaptionRows) {
    // A one-line caption passes 0 for both width and height, leaving its size to its text.
    captions << addCaption(QString::fromUtf8(row.text), row.top, row.boxWidth,
                           row.boxWidth > 0 ? kWrappedCaptionHeight : 0);
  }

  // The name boxes are typed into, so they use a plain sans-serif face rather than the page's
  // caption font.
  const QFont typed = fonts::sansSerifFont(9.75);
  auto textBox = [&](const twips::Rect& place) {
    auto* box = new widgets::OneLineBox(this, palette::kBlack, palette::kDarkBlue, typed);
    twips::place(box, place);
    return box;
  };
  nameBox = textBox(kNameBox);
  serverNameBox = textBox(kServerNameBox);
  consoleMessagesList = addList(offOn(), kConsoleMessagesList);
  centerIdList = addList({QStringLiteral("Снизу"), QStringLiteral("По центру")}, kCenterIdList);
  deathNoticeTimeValue = addValueWidget(widgets::kSeconds, kDeathNoticeTimeValue);
  fastSwitchList = addList(offOn(), kFastSwitchList);
  sayTextTimeValue = addValueWidget(widgets::kSeconds, kSayTextTimeValue);
  radarList = addList(offOn(), kRadarList);
  netGraphList = addList(offOn(), kNetGraphList);
  autoAimList = addList(offOn(), kAutoAimList);
  zoomCrosshairList = addList(offOn(), kZoomCrosshairList);
  showFpsList = addList(offOn(), kShowFpsList);
  QStringList connections;
  // The items follow kConnections in order, so the list's position is an index into that table.
  for (const Connection& c : kConnections) connections << QString::fromUtf8(c.item);
  connectionList = addList(connections, kConnectionList);
  menuList = addList({QStringLiteral("Текстовое"), QStringLiteral("Графическое")}, kMenuList);
  consoleColorPicker = new widgets::ColorPicker(this);
  twips::place(consoleColorPicker, kConsoleColorPicker);

  // Tab order mostly follows the layout, except that the color picker comes before the menu list,
  // which lies above it.
  setTabChain({nameBox, serverNameBox, consoleMessagesList, centerIdList, deathNoticeTimeValue,
               fastSwitchList, sayTextTimeValue, radarList, netGraphList, autoAimList,
               zoomCrosshairList, showFpsList, connectionList, consoleColorPicker, menuList,
               doneButton});
}

void OtherPage::onLoad() {
  // The starting position of every list; for example, the connection list starts at position 7,
  // the eighth entry of kConnections. The text boxes, value widgets and color picker are not set
  // here.
  const std::pair<widgets::DropDownList*, int> starts[] = {
      {consoleMessagesList, 0}, {centerIdList, 1}, {fastSwitchList, 1},    {radarList, 1},
      {netGraphList, 0},        {autoAimList, 0},  {zoomCrosshairList, 1}, {showFpsList, 0},
      {connectionList, 7},      {menuList, 0},
  };
  for (const auto& [list, index] : starts) list->setCurrentIndex(index);
}

QStringList OtherPage::sectionLines() const {
  // Lists give their positions and value widgets their value texts, while the color picker gives
  // its three components separately.
  return otherSection({.name = nameBox->text(),
                       .serverName = serverNameBox->text(),
                       .consoleMessages = consoleMessagesList->currentIndex(),
                       .centerId = centerIdList->currentIndex(),
                       .deathNoticeTime = deathNoticeTimeValue->valueText(),
                       .fastSwitch = fastSwitchList->currentIndex(),
                       .sayTextTime = sayTextTimeValue->valueText(),
                       .radar = radarList->currentIndex(),
                       .netGraph = netGraphList->currentIndex(),
                       .autoAim = autoAimList->currentIndex(),
                       .zoomCrosshair = zoomCrosshairList->currentIndex(),
                       .showFps = showFpsList->currentIndex(),
                       .connection = connectionList->currentIndex(),
                       .menu = menuList->currentIndex(),
                       .red = consoleColorPicker->red(),
                       .green = consoleColorPicker->green(),
                       .blue = consoleColorPicker->blue()});
}

}  // namespace pages
