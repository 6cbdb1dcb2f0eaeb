// The HUD instruments on the instruments' template: the texts they show for the readings the
// submarine and the HUD controller give them, the radar's sweep line, the electric rate, the
// console's window of last lines, the area caption, the block progress bar and the compass.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Gui/AirMeter.h"
#include "game/Pooler/Gui/AreaNameView.h"
#include "game/Pooler/Gui/BlockProgress.h"
#include "game/Pooler/Gui/Console.h"
#include "game/Pooler/Gui/DeepGauge.h"
#include "game/Pooler/Gui/ElectricMeter.h"
#include "game/Pooler/Gui/Gyro.h"
#include "game/Pooler/Gui/InstrumentKit.h"
#include "game/Pooler/Gui/Radar.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Pooler/HudKit.h"
#include "tests/support/LogCapture.h"

namespace {

using game::ILang;
using game::InstrumentKit;

class HudInstruments : public ::testing::Test {
 protected:
  // The template is in the canvas before a test body starts, because the instruments look up their
  // objects as they are constructed.
  HudInstruments() { root = hud.add("Prefabs/Pooler/HudInstruments"); }
  // A missing text widget yields a marker string, so the test fails with a readable mismatch
  // instead of reading through an empty handle.
  static std::string text(const engine::Handle<engine::ui::Text>& t) { return t ? t->text() : "<no text>"; }

  hud_test::HudCanvas hud;
  engine::GameObject* root = nullptr;
};

TEST_F(HudInstruments, EveryInstrumentFindsItsObjectsWithoutALogLine) {
  // The capture has to be opened before the instruments are constructed, or lines logged during
  // their lookups would be missed. Each captured line then becomes a failure of its own.
  testing_support::LogCapture log;
  game::Radar radar;
  game::DeepGauge gauge;
  game::Gyro gyro;
  game::ElectricMeter electric;
  game::AirMeter air;
  for (const auto& line : log.lines()) ADD_FAILURE() << line.text;
  EXPECT_TRUE(radar.pointParent && radar.lineRectTrans && radar.speedText && radar.posText &&
              radar.radarRectTrans);
  for (int dir = 0; dir < 4; ++dir) EXPECT_FALSE(radar.isShowArr(dir)) << dir;
  EXPECT_TRUE(gauge.deepText1 && gauge.vspeedText && gauge.deepArrTrans);
  EXPECT_TRUE(gyro.gyroText);
  EXPECT_TRUE(electric.electricBar && electric.electricText && electric.electricSpeedText);
  EXPECT_GT(electric.barWith, 0.0f);
  EXPECT_TRUE(air.progressbar);
  EXPECT_EQ(game::Radar::instance, &radar);
}

TEST_F(HudInstruments, RadarTexts) {
  game::Radar radar;
  // The shown value is the speed times 5.4: 10 gives 54.0 and 2.5 gives 13.5. For -0.001 the
  // product rounds to zero and must lose its minus sign.
  const struct {
    float speed;
    const char* shown;
  } speeds[] = {{10, "54.0km/h"}, {0, "0.0km/h"}, {2.5f, "13.5km/h"}, {-0.001f, "0.0km/h"}};
  for (const auto& c : speeds) {
    radar.setSpeed(c.speed);
    EXPECT_EQ(text(radar.speedText), c.shown) << c.speed;
  }
  radar.setLocation({12.34f, -5.06f});
  EXPECT_EQ(text(radar.posText), "12.3 , -5.1");
  radar.setAngle(30);
  // The angle of -60 is read back in the range 0 to 360, hence 300.
  EXPECT_NEAR(radar.pointParent->transform()->localEulerAngles().z, 300.0f, 1e-3f);  // 30 - 90
}

TEST_F(HudInstruments, SweepLineReachesTheSquaresEdgeAtEveryAngle) {
  // Theta is the angle between the line and the side it meets, from 45 at a corner to 90 straight
  // on. An angle of 100 gives 180 - 100 = 80; 136 is just past the corner and meets the next side,
  // so 136 - 90 = 46; 3600 is ten whole turns and counts as 0.
  const struct {
    float angle, theta;
  } cases[] = {{0, 90}, {45, 45}, {100, 80}, {-100, 80}, {135, 45}, {136, 46}, {-30, 60}, {3600, 90}};
  for (const auto& c : cases)
    EXPECT_NEAR(game::Radar::lineLength(c.angle), 81.0f / std::sin(c.theta * 0.017453f), 1e-3f) << c.angle;
  // At 45 degrees the line runs into the corner of a square with half side 81, so its length is 81
  // x 1.4142 = 114.55.
  EXPECT_NEAR(game::Radar::lineLength(45), 114.55f, 0.01f);

  game::Radar radar;
  radar.setLineAngle(100);
  EXPECT_NEAR(radar.lineRectTrans->localEulerAngles().z, 100.0f, 1e-3f);
  EXPECT_NEAR(radar.lineRectTrans->sizeDelta().y, 81.0f / std::sin(80 * 0.017453f), 1e-3f);
  EXPECT_FLOAT_EQ(radar.lineRectTrans->sizeDelta().x, 1.0f);
  // A lost angle leaves the line as it was instead of hanging in the fold.
  radar.setLineAngle(std::nanf(""));
  radar.setLineAngle(INFINITY);
  EXPECT_NEAR(radar.lineRectTrans->localEulerAngles().z, 100.0f, 1e-3f);
}

TEST_F(HudInstruments, RadarArrowsAndMarks) {
  game::Radar radar;
  radar.showArr(game::Radar::Left, true);
  EXPECT_TRUE(radar.isShowArr(game::Radar::Left));
  EXPECT_FALSE(radar.isShowArr(game::Radar::Up));
  // An index outside the four sides is ignored when setting and reads as not shown, so neither
  // call may touch an arrow for it.
  radar.showArr(7, true);  // no such side
  EXPECT_FALSE(radar.isShowArr(7));
  engine::GameObject* mark = engine::GameObject::create("mark");
  radar.addPoint(mark);
  EXPECT_EQ(mark->transform()->parent(), radar.pointParent->transform());
  const glm::vec2 placed = radar.radarRectTrans->anchoredPosition();
  // Hiding shifts the radar 1000 to the right instead of deactivating it. Showing it again must
  // restore the exact former position, so the shift may not add up over repeated toggles.
  radar.setShown(false);
  EXPECT_EQ(radar.radarRectTrans->anchoredPosition(), placed + glm::vec2(1000, 0));
  radar.setShown(true);
  EXPECT_EQ(radar.radarRectTrans->anchoredPosition(), placed);
}

TEST_F(HudInstruments, DepthGaugeTextAndArrow) {
  game::DeepGauge gauge;
  // The label is taken from the language table, so the expected texts do not depend on which
  // language is loaded.
  const std::string deep = ILang::get("deep") + ":";
  // The arrow sits at -1 - 0.06 x depth: 100 gives -7 and 2999 gives -180.94. A negative depth
  // counts as 0. The row for 0 follows the one for 100, so the arrow also has to travel back up.
  const struct {
    float depth;
    std::string shown;
    float arrowY;
  } cases[] = {{-3, deep + "0m", -1},
               {100, deep + "100m", -7},
               {0, deep + "0m", -1},
               {2999, deep + "2999m", -180.94f}};
  for (const auto& c : cases) {
    gauge.setDeep(c.depth);
    EXPECT_EQ(text(gauge.deepText1), c.shown) << c.depth;
    EXPECT_NEAR(gauge.deepArrTrans->anchoredPosition().y, c.arrowY, 1e-3f) << c.depth;
  }
  gauge.setDeep(100);
  gauge.setDeep(3500);  // past the scale: the arrow stays, the text goes on
  EXPECT_NEAR(gauge.deepArrTrans->anchoredPosition().y, -7.0f, 1e-3f);
  EXPECT_EQ(text(gauge.deepText1), deep + "3500m");
}

TEST_F(HudInstruments, VerticalSpeedArrows) {
  game::DeepGauge gauge;
  // Speeds below 0.1 in size show no arrow, two spaces holding its place. The limit applies before
  // rounding: 0.09 would round to 0.1 but shows 0.0, while 0.1 itself gets its arrow. The sign is
  // carried by the arrow, not by the number.
  const struct {
    float v;
    const char* shown;
  } cases[] = {{-0.05f, "  0.0m/s"},
               {0.09f, "  0.0m/s"},
               {-2.34f, "↓ 2.3m/s"},
               {1.0f, "↑ 1.0m/s"},
               {0.1f, "↑ 0.1m/s"}};
  for (const auto& c : cases) {
    gauge.setVerticalSpeed(c.v);
    EXPECT_EQ(text(gauge.vspeedText), c.shown) << c.v;
  }
}

TEST_F(HudInstruments, GyroShowsTheWholeHeading) {
  game::Gyro gyro;
  gyro.setAngle(123.6f);
  EXPECT_EQ(text(gyro.gyroText), ILang::get("gyro") + ":124");
}

TEST_F(HudInstruments, ElectricMeterClampsAndFillsTheBar) {
  game::ElectricMeter meter;
  const float full = meter.barWith;
  // Stored power is cut to the maximum, so 150 of 100 shows as 100/100. With a maximum of 0 the
  // bar must be empty, with no division by zero reaching its width.
  const struct {
    float max, stored;
    const char* shown;
    float fraction;
  } cases[] = {{100, 150, "100/100", 1}, {100, 25, "25/100", 0.25f}, {0, 40, "0/0", 0}, {200, 0, "0/200", 0}};
  for (const auto& c : cases) {
    // The maximum goes first because the stored value is clamped against it. All cases share one
    // meter, so the other order would clamp against the previous case's maximum.
    meter.setMaxElectirc(c.max);
    meter.setElectric(c.stored);
    EXPECT_EQ(text(meter.electricText), c.shown) << c.max << " " << c.stored;
    EXPECT_NEAR(meter.electricBar->width(), c.fraction * full, 1e-3f) << c.max << " " << c.stored;
  }
  meter.setMaxElectirc(100);
  meter.setElectric(150);
  EXPECT_FLOAT_EQ(meter.getElectric(), 100.0f);  // the stored value is clamped too
}

TEST_F(HudInstruments, ElectricRateEvery129FramesTheFirstAgainstZero) {
  game::ElectricMeter meter;
  // The maximum is set high enough that none of the amounts used below are clamped, which would
  // change the computed rates.
  meter.setMaxElectirc(100000);
  meter.setElectric(1000);
  int frame = 0;
  // The target is a running total of calls, not a number of further calls: runTo(130) after
  // runTo(129) makes exactly one.
  auto runTo = [&](int last) {
    while (frame < last) {
      ++frame;
      meter.updataPower();
    }
  };
  runTo(129);
  EXPECT_EQ(text(meter.electricSpeedText), "0.0u/t");  // armed, nothing computed yet
  runTo(130);
  EXPECT_EQ(text(meter.electricSpeedText), "43.4u/t");  // (1000 - 0) x 0.0434
  // The next rate is due 129 calls after the one at 130, so at 259. It then shows (1500 - 1000) x
  // 0.0434 = 21.7.
  meter.setElectric(1500);
  runTo(258);
  EXPECT_EQ(text(meter.electricSpeedText), "43.4u/t");
  runTo(259);
  EXPECT_EQ(text(meter.electricSpeedText), "21.7u/t");
  EXPECT_FLOAT_EQ(meter.speed_electric, 500 * 0.0434f);
  // A jump worth more than 1000 per span keeps the old text; the rate itself is still taken.
  meter.setElectric(100000);
  // The rate here is (100000 - 1500) x 0.0434, about 4275, too large for the text to take.
  runTo(388);
  EXPECT_EQ(text(meter.electricSpeedText), "21.7u/t");
  EXPECT_GT(meter.speed_electric, 1000.0f);
  meter.setElectric(99000);
  runTo(517);
  // The result is (99000 - 100000) x 0.0434 = -43.4. It shows that the skipped text still moved
  // the reference amount on to 100000; measured from 1500 the rate would again be over 1000 and
  // the text would not change.
  EXPECT_EQ(text(meter.electricSpeedText), "-43.4u/t");
}

TEST_F(HudInstruments, AirMeterShowsAirOfCapacity) {
  game::AirMeter air;
  air.setMaxAir(200);
  air.setAir(50);
  EXPECT_EQ(text(air.progressbar->text), "50/200");
  EXPECT_FLOAT_EQ(air.progressbar->percent, 0.25f);
  EXPECT_FLOAT_EQ(air.getAir(), 50);
  EXPECT_FLOAT_EQ(air.getMaxAir(), 200);
}

TEST_F(HudInstruments, ConsoleShowsTheLastLinesAndEmptiesAfter301Frames) {
  hud.frames(1);  // the console starts
  game::Console* console = game::Console::instance.get();
  ASSERT_TRUE(console);
  const engine::ui::Text* shown = console->gameObject()->getComponent<engine::ui::Text>();
  for (int i = 0; i < 5; ++i) game::Console::print("line " + std::to_string(i));
  // Of the five printed lines the normal window shows the last three.
  EXPECT_EQ(shown->text(), "line 2\nline 3\nline 4\n");
  hud.frames(300);
  EXPECT_EQ(shown->text(), "line 2\nline 3\nline 4\n");
  hud.frames(1);
  EXPECT_EQ(shown->text(), "");
  // The timeout emptied only the shown text. The lines themselves are kept, so arousing the
  // console brings all five back.
  game::Console::arouse(true);
  EXPECT_EQ(shown->text(), "line 0\nline 1\nline 2\nline 3\nline 4\n");
  hud.frames(400);  // aroused, it stays
  EXPECT_EQ(shown->text(), "line 0\nline 1\nline 2\nline 3\nline 4\n");
  for (int i = 5; i < 20; ++i) game::Console::print("line " + std::to_string(i));
  EXPECT_EQ(shown->text().rfind("line 6\n", 0), 0u);  // the last 14 of 20
  // Back in the normal state the window is three lines again, and the translated line counts as
  // one of them.
  game::Console::arouse(false);
  game::Console::printLang("heatMap_1");
  EXPECT_EQ(shown->text(), "line 18\nline 19\n" + ILang::get("heatMap_1") + "\n");
}

TEST_F(HudInstruments, ConsoleStartsEmptyEveryScene) {
  // Both calls come before the first frame, when the console has not started yet. Its state is
  // static and would otherwise carry over, so the start has to wipe the lines as well as the
  // aroused flag.
  game::Console::print("left from the last scene");
  game::Console::arouse(true);
  hud.frames(1);
  EXPECT_EQ(game::Console::stack, 0);
  EXPECT_FALSE(game::Console::isArouse);
  EXPECT_EQ(game::Console::shownText(), "");
}

TEST_F(HudInstruments, ScienceSpotNameCoversTheAreaName) {
  hud.frames(1);
  game::AreaNameView* view = game::AreaNameView::instance.get();
  ASSERT_TRUE(view);
  engine::GameObject* icon = view->icon.get();
  ASSERT_TRUE(icon && view->text);
  EXPECT_FALSE(icon->activeSelf());
  view->SetAreaString("A");
  EXPECT_EQ(view->text->text(), "A");
  view->SetSciString("B");
  EXPECT_TRUE(icon->activeSelf());
  EXPECT_EQ(view->text->text(), "B");
  // The new area name is stored although it is not shown; it is what appears once the spot's name
  // is withdrawn.
  view->SetAreaString("C");  // moving on inside the spot keeps the spot's name
  EXPECT_EQ(view->text->text(), "B");
  view->SetSciString("");
  EXPECT_FALSE(icon->activeSelf());
  EXPECT_EQ(view->text->text(), "C");
}

TEST_F(HudInstruments, BlockProgressBarStopsAtItsEnds) {
  hud.frames(1);
  game::BlockProgress* progress = game::BlockProgress::instance.get();
  ASSERT_TRUE(progress && progress->bar);
  const float full = progress->maxBarWith;
  ASSERT_GT(full, 0.0f);
  EXPECT_FLOAT_EQ(progress->bar->width(), 0.0f);  // empty at start
  // Values outside 0 to 1 stop at the nearer end. NaN needs its own case because comparisons with
  // it are false, so a plain range check can let it through to the bar's width.
  const struct { float p, fraction; } cases[] = {{0.5f, 0.5f}, {1.7f, 1}, {-0.2f, 0}, {std::nanf(""), 0}};
  for (const auto& c : cases) {
    progress->setValue(c.p);
    EXPECT_FLOAT_EQ(progress->bar->width(), c.fraction * full) << c.p;
  }
}

TEST_F(HudInstruments, CompassTurnsWithTheBoatAndItsCardBack) {
  game::SeaRun run;  // the body's
  engine::GameObject* body = engine::GameObject::create("3D MainSubmarine");
  body->addComponent<game::MainSubmarine>();
  hud.frames(1);  // the body places itself at its start
  // The heading is a turn about the y axis in the world, while the compass on the flat HUD shows
  // it as a turn about z.
  body->transform()->setEulerAngles({0, 30, 0});
  hud.frames(1);
  engine::GameObject* compass = InstrumentKit::find("compass");
  ASSERT_TRUE(compass);
  EXPECT_NEAR(compass->transform()->localEulerAngles().z, 30.0f, 1e-3f);
  // The card is a child of the compass, so it must turn by -30 locally to stay upright on screen.
  // The remainder maps an angle such as 359.999 to -0.001, so a tiny error on either side of the
  // wrap passes.
  EXPECT_NEAR(std::remainder(compass->child(0)->transform()->eulerAngles().z, 360.0f), 0.0f, 1e-3f);
}

TEST(InstrumentKitText, FixedDecimalsNeverShowANegativeZero) {
  // Rounding -0.04 to one decimal would leave "-0.0", so the sign is dropped. At -0.06 the rounded
  // value is a real -0.1 and keeps it.
  EXPECT_EQ(InstrumentKit::fixed(-0.04f, 1), "0.0");
  EXPECT_EQ(InstrumentKit::fixed(-0.4f, 0), "0");
  EXPECT_EQ(InstrumentKit::fixed(-0.06f, 1), "-0.1");
  EXPECT_EQ(InstrumentKit::fixed(1234.56f, 0), "1235");
}

}  // namespace
