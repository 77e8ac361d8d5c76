/*
 * Builds the video settings page: twelve rows of captions at the left, with five value widgets and
 * seven drop-down lists in one column at the right. onLoad gives the lists their starting
 * positions. sectionLines reads every control into a VideoChoices, and videoSection turns that
 * into the lines written under the page's section when the page unloads.
 */
#include "pages/video_page.h"

namespace pages {
namespace {

// Places on the page, in twips: twelve rows, captions at the left, the value
// controls in one column.
constexpr int kValueLeft = 5760;
constexpr int kValueWidgetWidth = 1575;
constexpr int kValueWidgetHeight = 375;
constexpr int kListWidth = 1455;
constexpr int kListHeight = 360;
// Rows are 360 twips apart, the same as a list's height. For example, rowTop(1) = 600 and
// rowTop(12) = 240 + 4320 = 4560, so the last list ends at 4920.
constexpr int rowTop(int row) { return 240 + 360 * row; }
constexpr twips::Rect valuePlace(int row) {
  return {kValueLeft, rowTop(row), kValueWidgetWidth, kValueWidgetHeight};
}
constexpr twips::Rect listPlace(int row) {
  return {kValueLeft, rowTop(row), kListWidth, kListHeight};
}

}  // namespace

VideoPage::VideoPage()
    : SettingsPage({shell::MenuPage::Video, QStringLiteral("Video Setting"), 7410, 5175, 7380, 5160,
                    QStringLiteral("Видео настройки"), 2280, 2400}) {
  const QString captions[] = {
      QStringLiteral("Гамма"),
      QStringLiteral("Яркость"),
      QStringLiteral("Гамма текстур (небо и т.д) "),
      QStringLiteral("Максимальное кол-во дымовых спрайтов"),
      QStringLiteral("Макс. отображаемых следов от пуль, крови"),
      QStringLiteral("Качественная прорисовка моделей"),
      QStringLiteral("Динамический свет и фонарик"),
      QStringLiteral("Поддержка \u041C\u041C\u0425"),  // the three capitals are Cyrillic
      QStringLiteral("Реализм дымовых спрайтов"),
      QStringLiteral("Кровь"),
      QStringLiteral("Режим 3DFX/NVIDIA"),
      QStringLiteral("2-ой прицел"),
  };
  // captions[row - 1] is the caption for that row, so the array's order must match the rows the
  // controls are placed on below.
  for (int row = 1; row <= 12; ++row) rowCaptions << addCaption(captions[row - 1], rowTop(row));

  // Rows 1 to 5 hold value widgets and rows 6 to 12 hold lists, each placed at the same top as its
  // caption.
  gammaValue = addValueWidget(widgets::kWholeFromOne, valuePlace(1));
  brightnessValue = addValueWidget(widgets::kWholeFromOne, valuePlace(2));
  texGammaValue = addValueWidget(widgets::kWholeFromOne, valuePlace(3));
  smokePuffsValue = addValueWidget(widgets::kWholeFromZero, valuePlace(4));
  decalsValue = addValueWidget(widgets::kWholeFromZero, valuePlace(5));
  hiModelsList = addList(offOn(), listPlace(6));
  dynamicLightList = addList(offOn(), listPlace(7));
  mmxList = addList(offOn(), listPlace(8));
  smokeRealismList =
      addList({QStringLiteral("Высокий"), QStringLiteral("Средний"), QStringLiteral("Низкий")},
              listPlace(9));
  bloodList = addList(offOn(), listPlace(10));
  mode3dfxList = addList({QStringLiteral("3DFX"), QStringLiteral("NVIDIA")}, listPlace(11));
  crosshairList = addList({QStringLiteral("Одинарный"), QStringLiteral("Двойной")}, listPlace(12));

  // The tab order differs from the row order, with Done last. setTabChain gives the focus to
  // gammaValue when the window is shown.
  setTabChain({gammaValue, brightnessValue, crosshairList, texGammaValue, smokeRealismList,
               bloodList, mode3dfxList, smokePuffsValue, decalsValue, mmxList, dynamicLightList,
               hiModelsList, doneButton});
}

// Only the lists get a starting position here; the value widgets keep whatever their rules start
// them with. Index 1 of offOn() is "Вкл", mode3dfx 1 is "NVIDIA", crosshair 0 is "Одинарный" and
// smokeRealism 0 is "Высокий".
void VideoPage::onLoad() {
  crosshairList->setCurrentIndex(0);
  hiModelsList->setCurrentIndex(1);
  dynamicLightList->setCurrentIndex(1);
  mmxList->setCurrentIndex(1);
  smokeRealismList->setCurrentIndex(0);
  bloodList->setCurrentIndex(1);
  mode3dfxList->setCurrentIndex(1);
}

// Called from onUnload, so the values it reads are whatever the player left in the controls. A
// list with nothing chosen passes -1.
QStringList VideoPage::sectionLines() const {
  return videoSection({.gamma = gammaValue->valueText(),
                       .brightness = brightnessValue->valueText(),
                       .texGamma = texGammaValue->valueText(),
                       .smokePuffs = smokePuffsValue->valueText(),
                       .decals = decalsValue->valueText(),
                       .crosshair = crosshairList->currentIndex(),
                       .hiModels = hiModelsList->currentIndex(),
                       .dynamicLight = dynamicLightList->currentIndex(),
                       .mmx = mmxList->currentIndex(),
                       .smokeRealism = smokeRealismList->currentIndex(),
                       .blood = bloodList->currentIndex(),
                       .mode3dfx = mode3dfxList->currentIndex()});
}

}  // namespace pages
