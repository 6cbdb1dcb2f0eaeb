// Sensors: the reading table (value, sides pushed, channel broadcast), the infrared target,
// the phase test and the neighbour comparison, and the shaft sensor on a driven shaft.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "game/Blocks/Machines/Sensors/GoodsSensors.h"
#include "game/Blocks/Machines/Sensors/ReadingSensors.h"
#include "game/Blocks/Machines/Sensors/ShaftSensor.h"
#include "game/Blocks/Machines/Sensors/SignalLamp.h"
#include "game/GameSetting.h"
#include "tests/support/MachineTestKit.h"
#include "tests/support/SensorKit.h"

namespace {

using game::Dir;
using game::IPoint;
using testing_support::SensorGrid;
using testing_support::SignalProbe;

constexpr IPoint kAt{5, 5};
constexpr IPoint kLamp{20, 20};
constexpr IPoint kRight{6, 5};
constexpr int kChannel = 7;

// A sensor at kAt (facing dir) with probes on the three sides other than its right side
// (the read side while unrotated), and a lamp on the sensor's channel.
struct SensorRig {
  SensorGrid g;
  // Four null pointers: 4 does not convert to a pointer, so the braces pick the count-and-value
  // constructor instead of building a two-element list. A side that stays null has no probe and
  // comes out of tick() as NaN.
  std::vector<SignalProbe*> probes{4, nullptr};
  game::SignalLamp* lamp = nullptr;
  // The order matters: the scene goes in before the probes so that a side it occupies is left
  // alone, and the lamp is ticked after startPlay so that it is listening before the sensor's
  // first tick. The setting parameter goes to the sensor; the lamp starts on kChannel whatever is
  // passed.
  SensorRig(const char* name, int dir, const std::function<void(SensorGrid&)>& scene,
            int setting = kChannel) {
    g.put<game::SolidBlock>(kAt, name, dir)->setSettingValue(setting);
    if (scene) scene(g);
    // A null cell or block id 0 counts as free. With water at kRight, probes[1] stays null and the
    // other three sides get probes.
    for (int d = 0; d < 4; ++d)
      if (!g.at(kAt.getDirPoint(d)) || g.at(kAt.getDirPoint(d))->blockId == 0)
        probes[d] = g.probe(kAt.getDirPoint(d));
    lamp = g.put<game::SignalLamp>(kLamp, "signalLamp");
    lamp->setSettingValue(kChannel);
    g.startPlay();
    g.tick(kLamp);  // joins the wifi list
  }
  // The value each side got on one tick (NaN: nothing came, or no probe there).
  std::vector<float> tick() {
    for (auto* p : probes)
      if (p) p->signals.clear();
    // A marker that none of the expected readings equals: if broadcast() still returns it, nothing
    // reached the lamp during this tick. The lamp itself is not ticked here, so the voltage it
    // received is still there to read.
    lamp->voltage = -12345;
    g.tick(kAt);
    std::vector<float> out;
    // The last push of the tick counts. NaN, unlike 0, cannot be mistaken for a reading that
    // happens to be zero.
    for (auto* p : probes) out.push_back(p && !p->signals.empty() ? p->signals.back() : std::nanf(""));
    return out;
  }
  float broadcast() const { return lamp->voltage; }
};

// NaN compares unequal to everything, itself included, so silent sides need isnan instead of a
// float comparison. The size check comes first because the loop indexes got by the length of want.
void expectSides(const std::vector<float>& got, const std::vector<float>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t d = 0; d < want.size(); ++d) {
    if (std::isnan(want[d]))
      EXPECT_TRUE(std::isnan(got[d])) << what << " side " << d << " got " << got[d];
    else
      EXPECT_FLOAT_EQ(got[d], want[d]) << what << " side " << d;
  }
}

TEST(SensorsReadings, EachSensorPushesItsReadingAndBroadcastsOneLess) {
  const float none = std::nanf("");
  struct Case {
    const char* what;
    const char* name;
    // nullptr makes an empty function, which SensorRig tests for before calling; such a row has no
    // neighbour block, so all four sides get probes.
    std::function<void(SensorGrid&)> scene;
    std::vector<float> sides;  // grid order 0, 1, 2, 3
    float broadcast;           // -12345: none
  };
  // Sides carry the reading plus 0.1 and the channel gets 1 less: 25 gives 25.1 and 24.1, -10
  // gives -9.9 and -10.9. The height rows scale by ten and drop the sign, so -15 becomes 15 * 10 +
  // 0.1 = 150.1; speed 10 becomes 54 + 0.1.
  const Case cases[] = {
      {"pressure of water at 100",
       "pressSensor",
       [](SensorGrid& g) { g.put(kRight, "water")->press = 100; },
       {100.1f, none, 100.1f, 100.1f},
       99.1f},
      {"temperature 25",
       "temperatureSensor",
       [](SensorGrid& g) { g.put(kRight, "steel", 25); },
       {25.1f, none, 25.1f, 25.1f},
       24.1f},
      {"temperature -10",
       "temperatureSensor",
       [](SensorGrid& g) { g.put(kRight, "steel", -10); },
       {-9.9f, none, -9.9f, -9.9f},
       -10.9f},
      {"speed at rest", "speedometer", nullptr, {0.1f, 0.1f, 0.1f, 0.1f}, -0.9f},
      {"speed 10",
       "speedometer",
       [](SensorGrid& g) { g.sea.speed = 10; },
       {54.1f, 54.1f, 54.1f, 54.1f},
       53.1f},
      {"height -15",
       "altimeter",
       [](SensorGrid& g) { g.sea.height = -15; },
       {150.1f, 150.1f, 150.1f, 150.1f},
       149.1f},
      {"height 2 above the sea",
       "altimeter",
       [](SensorGrid& g) { g.sea.height = 2; },
       {20.1f, 20.1f, 20.1f, 20.1f},
       19.1f},
  };
  for (const Case& c : cases) {
    SensorRig r(c.name, 0, c.scene);
    expectSides(r.tick(), c.sides, c.what);
    EXPECT_FLOAT_EQ(r.broadcast(), c.broadcast) << c.what;
    const auto* sensor = r.g.at(kAt);
    EXPECT_TRUE(sensor->isCanSendWifi()) << c.what;
    // Side 0 has a probe in every row, so its value can stand for the reading that getRomaoteMe()
    // must return as well.
    EXPECT_FLOAT_EQ(sensor->getRomaoteMe(), c.sides[0]) << c.what;
  }
}

// The read side is the facing plus one: 1 + 1 = 2, the cell below, where the steel sits. Index 2
// is therefore the silent one, and the right side, silent while unrotated, now gets 300.1.
TEST(SensorsReadings, TurnedSensorsReadAndSkipTheirTurnedSide) {
  // Facing 1: relative side 1 is down.
  SensorRig r("temperatureSensor", 1, [](SensorGrid& g) { g.put({5, 4}, "steel", 300); });
  const float none = std::nanf("");
  expectSides(r.tick(), {300.1f, 300.1f, none, 300.1f}, "facing 1");
}

TEST(SensorsReadings, SharedChannelBroadcastNeedsTheSetting) {
  for (bool active : {false, true}) {
    SensorRig r("speedometer", 0, nullptr, game::Wifi::kSharedChannel);
    // The rig put the lamp on kChannel, so it has to move to the shared channel; otherwise the
    // broadcast would miss it with the flag on as well.
    r.lamp->setSettingValue(game::Wifi::kSharedChannel);
    r.lamp->onSettingValueChange();
    // The flag is static and shared between tests, so both passes set it explicitly before the
    // sensor ticks.
    game::GameSetting::isChannel100Activity = active;
    const std::vector<float> sides = r.tick();
    EXPECT_FLOAT_EQ(sides[0], 0.1f) << "neighbours get the reading either way";
    EXPECT_FLOAT_EQ(r.broadcast(), active ? -0.9f : -12345.0f) << active;
  }
}

TEST(SensorsReadings, InfraredSensorReadsAtItsDistanceAndSkipsPastTheEdge) {
  struct Case {
    int dir, distance;
    IPoint target;
  };
  // The target is kAt moved by the distance along the side after the facing: facing 0 looks right,
  // 5 + 3 = 8; facing 1 down, 5 - 2 = 3; facing 2 left, 5 - 4 = 1; facing 3 up, 5 + 20 = 25.
  for (const Case c : {Case{0, 3, {8, 5}}, Case{1, 2, {5, 3}}, Case{2, 4, {1, 5}}, Case{3, 20, {5, 25}}}) {
    SensorGrid g;
    auto* s = g.put<game::TemperatureInfraredSensor>(kAt, "temperatureInfraredSensor", c.dir);
    s->setSettingValue(c.distance);
    g.put(c.target, "steel", 640);
    // Facing 0 looks through (6,5), so its probe sits above the sensor; the other three facings
    // leave the right side free.
    SignalProbe* up = c.dir == 0 ? g.probe({5, 6}) : g.probe({6, 5});
    g.startPlay();
    EXPECT_EQ(s->target(), c.target);
    g.tick(kAt);
    ASSERT_FALSE(up->signals.empty()) << c.dir;
    EXPECT_FLOAT_EQ(up->signals.back(), 640.1f) << c.dir;
    // The setting is taken up by the distance here, and the sensor reports that it does not send
    // by wifi.
    EXPECT_FALSE(s->isCanSendWifi());
  }
  // Distance 20 at 10 cells from the right edge: nothing read, nothing pushed.
  SensorGrid g;
  constexpr IPoint kNearEdge{29, 5};
  auto* s = g.put<game::TemperatureInfraredSensor>(kNearEdge, "temperatureInfraredSensor", 0);
  s->setSettingValue(20);
  SignalProbe* up = g.probe({29, 6});
  g.startPlay();
  // A planted value: a tick that stored zero for the failed reading would wipe out the 77. The
  // target column would be 29 + 20 = 49.
  s->nt = 77;
  g.tick(kNearEdge);
  EXPECT_TRUE(up->signals.empty());
  EXPECT_FLOAT_EQ(s->nt, 77) << "the last reading is kept";
}

TEST(SensorsReadings, GoodsSensorPhasesBySetting) {
  // Rows: the block faced; columns: settings 0 to 4 (true: 1001).
  struct Case {
    const char* faced;
    std::array<bool, 5> high;
  };
  // One setting is high in each row. Water and waterMushy share setting 2, so the two must not be
  // told apart.
  const Case cases[] = {
      {"air", {true, false, false, false, false}},      {"steel", {false, true, false, false, false}},
      {"water", {false, false, true, false, false}},    {"waterMushy", {false, false, true, false, false}},
      {"waterGas", {false, false, false, true, false}}, {"neutron", {false, false, false, false, true}},
  };
  for (const Case& c : cases)
    for (int setting = 0; setting < 5; ++setting) {
      SensorGrid g;
      g.put<game::GoodsSensor>(kAt, "goodsSensor", 0)->setSettingValue(setting);
      if (std::string_view(c.faced) != "air") g.put({6, 5}, c.faced);
      SignalProbe* up = g.probe({5, 6});
      SignalProbe* left = g.probe({4, 5});
      g.startPlay();
      g.tick(kAt);
      ASSERT_EQ(up->signals.size(), 1u);
      EXPECT_FLOAT_EQ(up->signals.back(), c.high[setting] ? 1001 : 301) << c.faced << " setting " << setting;
      EXPECT_FLOAT_EQ(left->signals.back(), up->signals.back());
    }
  SensorGrid g;
  EXPECT_FALSE(game::GoodsSensor::matches(*g.at(kAt), 5)) << "outside the selector: low";
  // An empty cell matches setting 0, so a selector that clamped -1 to 0 would return true here.
  // The expected false shows that such settings are rejected.
  EXPECT_FALSE(game::GoodsSensor::matches(*g.at(kAt), -1));
}

TEST(SensorsReadings, AdvancedGoodsSensorComparesItsFrontWithTheSetSide) {
  // Facing 0: front up (5,6), right (6,5), back (5,4), left (4,5).
  struct Case {
    int setting;
    const char* right;
    const char* back;
    const char* left;
    bool high;
  };
  // The front is steel throughout. The first three rows put steel on the selected side alone, so
  // comparing the wrong side would give low. In the fourth, setting 1 selects the back, which is
  // water, and the steel on both other sides must not count.
  const Case cases[] = {{0, "steel", "water", "water", true},
                        {1, "water", "steel", "water", true},
                        {2, "water", "water", "steel", true},
                        {1, "steel", "water", "steel", false},
                        {0, "copper", "steel", "steel", false}};
  for (const Case& c : cases) {
    SensorGrid g;
    auto* s = g.put<game::AdvGoodsSensor>(kAt, "advGoodsSensor", 0);
    s->setSettingValue(c.setting);
    g.put({5, 6}, "steel");
    g.put({6, 5}, c.right);
    g.put({5, 4}, c.back);
    g.put({4, 5}, c.left);
    g.startPlay();
    // Side 0 is the front itself, so settings 0 to 2 map to sides 1 to 3: right, back, left.
    EXPECT_EQ(s->targetDir, c.setting + 1);
    EXPECT_EQ(g.spriteAt(kAt), c.setting) << "the picture shows the compared side";
    g.tick(kAt);
    EXPECT_FLOAT_EQ(s->nt, c.high ? 1001 : 301) << c.setting << " " << c.right << c.back << c.left;
  }
  // Placed in the builder: the side and picture follow the setting at once; a saved setting
  // out of range is clamped before it picks them.
  SensorGrid g;
  auto* placed = dynamic_cast<game::AdvGoodsSensor*>(g.place(kAt, "advGoodsSensor"));
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->targetDir, 1);
  // Written straight into the field so that onSettingValueChange meets a 9. It clamps to 2, which
  // gives side 2 + 1 = 3 and picture 2.
  placed->currentSettingValue = 9;
  placed->onSettingValueChange();
  EXPECT_EQ(placed->targetDir, 3);
  EXPECT_EQ(g.spriteAt(kAt), 2);
}

TEST(SensorsReadings, ShaftSensorPassesThePowerOnAndReportsItsSize) {
  testing_support::SensorGrid g;
  auto* s = g.put<game::ShaftSensor>(kAt, "shaftSensor", 0);  // across: ends left and right
  s->setSettingValue(kChannel);
  auto* lamp = g.put<game::SignalLamp>(kLamp, "signalLamp");
  lamp->setSettingValue(kChannel);
  const testing_support::MeProbe meProbe{testing_support::MeProbe::kId, nullptr, {}};
  // (6,5) is the end opposite the driven one, so this probe records what passes through the shaft.
  auto* out = dynamic_cast<testing_support::MeProbe*>(g.engine.createBlock({6, 5}, meProbe, false));
  ASSERT_NE(out, nullptr);
  SignalProbe* up = g.probe({5, 6});
  SignalProbe* down = g.probe({5, 4});
  g.startPlay();
  g.tick(kLamp);
  EXPECT_TRUE(s->isCanReceiveMe(g.probe({4, 5})));
  // The sensor is not ticked before the checks: relay, push and broadcast all follow from putMe.
  // The shaft keeps the sign, while the signal is the magnitude less 0.01, so -2000 gives 1999.99.
  // The lamp gets the same value as the sides, not one less as with the reading sensors, and
  // getRomaoteMe() returns the full 2000.
  g.engine.putMe(g.at({4, 5}), kAt, -2000);
  ASSERT_FALSE(out->received.empty());
  EXPECT_FLOAT_EQ(out->last(), -2000) << "passed on as a shaft does";
  EXPECT_FLOAT_EQ(up->last(), 1999.99f);
  EXPECT_FLOAT_EQ(down->last(), 1999.99f);
  EXPECT_FLOAT_EQ(lamp->voltage, 1999.99f);
  EXPECT_FLOAT_EQ(s->getRomaoteMe(), 2000);
  // Nothing drives it: nothing is pushed, the last value stays.
  up->signals.clear();
  g.tick(kAt);
  EXPECT_TRUE(up->signals.empty());
  EXPECT_FLOAT_EQ(s->outputWe, 2000);
  EXPECT_FALSE(g.registry->getBlockByName("shaftSensor")->isRootUnlock());
}

}  // namespace
