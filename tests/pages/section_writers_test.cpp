// The section each settings page appends, from the values its controls hold.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "pages/mouse_section.h"
#include "pages/other_section.h"
#include "pages/player_section.h"
#include "pages/sound_section.h"
#include "pages/video_section.h"
#include "support/lines.h"

namespace {

using testing_support::utf8Lines;

// What each page's controls hold when the page opens.
const pages::VideoChoices kVideoStart{.gamma = QStringLiteral("1"),
                                      .brightness = QStringLiteral("1"),
                                      .texGamma = QStringLiteral("1"),
                                      .smokePuffs = QStringLiteral("0"),
                                      .decals = QStringLiteral("0"),
                                      .crosshair = 0,
                                      .hiModels = 1,
                                      .dynamicLight = 1,
                                      .mmx = 1,
                                      .smokeRealism = 0,
                                      .blood = 1,
                                      .mode3dfx = 1};
// The designated initializers follow each struct's declaration order, as C++ requires; the tests
// below that build these structs positionally rely on the same order.
const pages::SoundChoices kSoundStart{.volume = QStringLiteral("0"),
                                      .cdVolume = QStringLiteral("0"),
                                      .hiSound = 1,
                                      .load8bit = 0,
                                      .effects3d = 0};
const pages::PlayerChoices kPlayerStart{.bob = 1,
                                        .rightHand = 1,
                                        .observerCrosshair = 0,
                                        .backSpeed = QStringLiteral("400"),
                                        .forwardSpeed = QStringLiteral("400"),
                                        .sideSpeed = QStringLiteral("400")};
// These indexes match MousePageTest's starting indexes, and both sensitivity texts start at "0".
const pages::MouseChoices kMouseStart{.sensitivity = QStringLiteral("0"),
                                      .zoomSensitivity = QStringLiteral("0"),
                                      .filter = 1,
                                      .pitchReverse = 1,
                                      .yawReverse = 0,
                                      .lookStrafe = 0,
                                      .mouseLook = 1};
// The list indexes match OtherPageTest's starts, and each colour level starts at 235 like a new
// ColorPicker. The empty name and server name add no lines.
const pages::OtherChoices kOtherStart{.name = QString(),
                                      .serverName = QString(),
                                      .consoleMessages = 0,
                                      .centerId = 1,
                                      .deathNoticeTime = QStringLiteral("0"),
                                      .fastSwitch = 1,
                                      .sayTextTime = QStringLiteral("0"),
                                      .radar = 1,
                                      .netGraph = 0,
                                      .autoAim = 0,
                                      .zoomCrosshair = 1,
                                      .showFps = 0,
                                      .connection = 7,
                                      .menu = 0,
                                      .red = 235,
                                      .green = 235,
                                      .blue = 235};

TEST(VideoSection, StartingAndChangedChoices) {
  // With the starting choices each text is written as given, crosshair 0 gives gl_spriteblend "0"
  // and mode3dfx 1 gives gl_lightholes "1". The last eleven lines hold fixed values.
  EXPECT_EQ(pages::videoSection(kVideoStart),
            utf8Lines({"gamma \"1\"",          "brightness \"1\"",      "texgamma \"1\"",
                       "max_smokepuffs \"0\"", "r_decals \"0\"",        "gl_spriteblend \"0\"",
                       "cl_himodels \"1\"",    "r_dynamic \"1\"",       "r_mmx \"1\"",
                       "fastsprites \"0\"",    "violence_ablood \"1\"", "violence_hblood \"1\"",
                       "gl_lightholes \"1\"",  "max_shells \"0\"",      "fps_max \"99\"",
                       "violence_hgibs \"1\"", "violence_agibs \"1\"",  "sv_maxspeed \"320\"",
                       "viewsize \"120\"",     "gl_round_down \"3\"",   "gl_max_size \"256\"",
                       "gl_flipmatrix \"0\"",  "mp_decals \"256\"",     "gl_monolights \"0\""}));
  pages::VideoChoices c = kVideoStart;
  // Texts pass through unchecked, so an out-of-range gamma or a negative brightness lands in the
  // line as typed.
  c.gamma = QStringLiteral("21000");
  c.brightness = QStringLiteral("-3");
  c.smokeRealism = 2;
  // blood 0 sets both violence_ablood and violence_hblood, so one choice drives two lines.
  c.blood = 0;
  c.mode3dfx = 0;
  c.crosshair = 1;
  // An index of -1 is written as the number itself, "-1".
  c.hiModels = -1;
  const QStringList lines = pages::videoSection(c);
  EXPECT_EQ(lines[0], QStringLiteral("gamma \"21000\""));
  EXPECT_EQ(lines[1], QStringLiteral("brightness \"-3\""));
  EXPECT_EQ(lines[5], QStringLiteral("gl_spriteblend \"1\""));
  EXPECT_EQ(lines[6], QStringLiteral("cl_himodels \"-1\""));
  EXPECT_EQ(lines[9], QStringLiteral("fastsprites \"2\""));
  EXPECT_EQ(lines[10], QStringLiteral("violence_ablood \"0\""));
  EXPECT_EQ(lines[11], QStringLiteral("violence_hblood \"0\""));
  EXPECT_EQ(lines[12], QStringLiteral("gl_lightholes \"0\""));
  // Lines from index 13 on stay the same whatever the choices.
  EXPECT_EQ(lines.mid(13), pages::videoSection(kVideoStart).mid(13));  // the fixed lines stay
}

TEST(SoundSection, StartingAndChangedChoices) {
  // The volume and cdVolume texts fill volume and bgmvolume. hiSound 1 and load8bit 0 are written
  // as given, and effects3d 0 puts "0" on s_a3d, s_eax and s_geometry; the rest are fixed.
  EXPECT_EQ(
      pages::soundSection(kSoundStart),
      utf8Lines({"volume \"0\"", "hisound \"1\"", "loadas8bit \"0\"", "bgmvolume \"0\"",
                 "s_a3d \"0\"", "s_eax \"0\"", "s_geometry \"0\"", "s_distance \"60\"",
                 "_snd_mixahead \"0.1\"", "s_distance \"60\"", "s_automin_distance \"2\"",
                 "s_automax_distance \"30\"", "s_min_distance \"8\"", "s_max_distance \"1000\""}));
  // effects3d of 1 and of -1 both give "1" on all three effect lines.
  for (int effects : {1, -1}) {
    // The positional order is volume "0.37", cdVolume "1", hiSound 0, load8bit 1 and effects3d, so
    // hiSound 0 gives hisound "0" and cdVolume lands on bgmvolume.
    const QStringList lines =
        pages::soundSection({QStringLiteral("0.37"), QStringLiteral("1"), 0, 1, effects});
    EXPECT_EQ(lines.mid(0, 7),
              utf8Lines({"volume \"0.37\"", "hisound \"0\"", "loadas8bit \"1\"", "bgmvolume \"1\"",
                         "s_a3d \"1\"", "s_eax \"1\"", "s_geometry \"1\""}));
  }
}

TEST(PlayerSection, StartingAndChangedChoices) {
  EXPECT_EQ(pages::playerSection(kPlayerStart),
            utf8Lines({"cl_bob \"0.01\"", "cl_bobup \"0.5\"", "cl_bobcycle \"0.8\"",
                       "cl_forwardspeed \"400\"", "cl_backspeed \"400\"", "cl_sidespeed \"400\"",
                       "cl_righthand \"1\"", "cl_observercrosshair \"0\""}));
  // The positional order is bob 0, rightHand 0, observerCrosshair 1, back speed 390, forward speed
  // 800 and side speed 0. The forward line comes before the back line, though the struct holds
  // back speed first.
  const QStringList lines = pages::playerSection(
      {0, 0, 1, QStringLiteral("390"), QStringLiteral("800"), QStringLiteral("0")});
  EXPECT_EQ(lines,
            utf8Lines({"cl_bob \"0\"", "cl_bobup \"0.5\"", "cl_bobcycle \"0.8\"",
                       "cl_forwardspeed \"800\"", "cl_backspeed \"390\"", "cl_sidespeed \"0\"",
                       "cl_righthand \"0\"", "cl_observercrosshair \"1\""}));
  // bob -1 writes the same "0.01" as bob 1, so only 0 gives "0"; cl_bobup and cl_bobcycle never
  // change here.
  pages::PlayerChoices none = kPlayerStart;
  none.bob = -1;
  EXPECT_EQ(pages::playerSection(none).first(), QStringLiteral("cl_bob \"0.01\""));
}

TEST(MouseSection, StartingChoicesAndChangedOnes) {
  EXPECT_EQ(
      pages::mouseSection(kMouseStart),
      utf8Lines({"sensitivity \"0\"", "zoom_sensitivity_ratio \"0\"", "m_filter \"1\"",
                 "m_pitch \"-0.022\"", "m_yaw \"0.022\"", "lookstrafe \"0\"", "+mlook",
                 "m_forward \"1\"", "m_side \"0.8\"", "lookspring \"0\"", "default_fov \"110\""}));

  pages::MouseChoices changed = kMouseStart;
  // Each changed index flips its line: pitchReverse 0 gives a positive m_pitch, yawReverse 1 a
  // negative m_yaw and mouseLook 0 gives -mlook. filter and lookStrafe are written as their
  // indexes.
  changed.sensitivity = QStringLiteral("1.5");
  changed.zoomSensitivity = QStringLiteral("10");
  changed.filter = 0;
  changed.pitchReverse = 0;
  changed.yawReverse = 1;
  changed.lookStrafe = 1;
  changed.mouseLook = 0;
  EXPECT_EQ(
      pages::mouseSection(changed),
      utf8Lines({"sensitivity \"1.5\"", "zoom_sensitivity_ratio \"10\"", "m_filter \"0\"",
                 "m_pitch \"0.022\"", "m_yaw \"-0.022\"", "lookstrafe \"1\"", "-mlook",
                 "m_forward \"1\"", "m_side \"0.8\"", "lookspring \"0\"", "default_fov \"110\""}));

  // No selection: only index 0 takes the first text.
  pages::MouseChoices none{QStringLiteral("0"), QStringLiteral("0"), -1, -1, -1, -1, -1};
  const QStringList lines = pages::mouseSection(none);
  // filter and lookStrafe write -1 as it is, while pitch, yaw and mouse look fall to the same text
  // as index 1.
  EXPECT_EQ(lines[2], QStringLiteral("m_filter \"-1\""));
  EXPECT_EQ(lines[3], QStringLiteral("m_pitch \"-0.022\""));
  EXPECT_EQ(lines[4], QStringLiteral("m_yaw \"-0.022\""));
  EXPECT_EQ(lines[5], QStringLiteral("lookstrafe \"-1\""));
  EXPECT_EQ(lines[6], QStringLiteral("+mlook"));
}

TEST(OtherSection, StartingChoicesAndTheOptionalLines) {
  // These are the sixteen lines that follow the optional name and hostname lines; with an empty
  // name and server name nothing comes before them.
  const QStringList start = utf8Lines(
      {"developer \"0\"", "scr_conspeeder \"99999\"", "hud_capturemouse \"1\"",
       "hud_centerid \"1\"", "hud_deathnotice_time \"0\"", "hud_fastswitch \"1\"",
       "hud_saytext_time \"0\"", "drawradar", "net_graph \"0\"", "sv_aim \"0\"", "crosshair \"1\"",
       "cl_showfps \"0\"", "rate \"20000\"", "setinfo _vgui_menus \"0\"",
       "setinfo vgui_menus \"0\"", "con_color \"235 235 235\""});
  EXPECT_EQ(pages::otherSection(kOtherStart), start);  // 18 with the empty line and the header

  struct Case {
    const char* name;
    const char* server;
    QStringList head;
  };
  // Each case lists the lines that must come before start. An empty text leaves its line out,
  // while otherSection writes spaces and a quote unchanged.
  const Case cases[] = {
      {"Игрок", "Мой сервер", utf8Lines({"name \"Игрок\"", "hostname \"Мой сервер\""})},
      {"", "srv", utf8Lines({"hostname \"srv\""})},
      {"me", "", utf8Lines({"name \"me\""})},
      {"  ", "", utf8Lines({"name \"  \""})},
      {"a\"b", "", utf8Lines({"name \"a\"b\""})},
  };
  for (const Case& c : cases) {
    pages::OtherChoices choices = kOtherStart;
    choices.name = QString::fromUtf8(c.name);
    choices.serverName = QString::fromUtf8(c.server);
    // Streams the name so that a failing case names itself.
    EXPECT_EQ(pages::otherSection(choices), c.head + start) << c.name;
  }
}

TEST(OtherSection, ChangedChoices) {
  // Holds the rate text for connection indexes 0 to 7; index 7, the starting one, gives 20000.
  const char* rates[] = {"0", "1500", "2500", "3400", "4200", "5000", "6000", "20000"};
  for (int i = 0; i < 8; ++i) {
    pages::OtherChoices c = kOtherStart;
    c.connection = i;
    // Index 12 is the rate line only because the empty name and server name add no lines ahead of
    // it.
    EXPECT_EQ(pages::otherSection(c)[12], QStringLiteral("rate \"%1\"").arg(rates[i]));
  }
  pages::OtherChoices c = kOtherStart;
  // connection -1 drops the rate line entirely, so the expected list below has 15 lines.
  c.connection = -1;
  // radar 0 gives hideradar. menu 1 changes only the _vgui_menus line and leaves vgui_menus at
  // "0".
  c.radar = 0;
  c.menu = 1;
  c.centerId = 0;
  c.deathNoticeTime = QStringLiteral("2.5");
  c.sayTextTime = QStringLiteral("5");
  c.red = 0;
  // con_color lists red, green and blue in that order, so red 0, green 235 and blue 255 give "0
  // 235 255".
  c.blue = 255;
  EXPECT_EQ(pages::otherSection(c),
            utf8Lines({"developer \"0\"", "scr_conspeeder \"99999\"", "hud_capturemouse \"1\"",
                       "hud_centerid \"0\"", "hud_deathnotice_time \"2.5\"", "hud_fastswitch \"1\"",
                       "hud_saytext_time \"5\"", "hideradar", "net_graph \"0\"", "sv_aim \"0\"",
                       "crosshair \"1\"", "cl_showfps \"0\"", "setinfo _vgui_menus \"1\"",
                       "setinfo vgui_menus \"0\"", "con_color \"0 235 255\""}));
  pages::OtherChoices none = kOtherStart;
  none.radar = -1;
  // radar -1 writes drawradar like the starting index 1, so only 0 hides the radar.
  EXPECT_EQ(pages::otherSection(none)[7], QStringLiteral("drawradar"));
}

}  // namespace
