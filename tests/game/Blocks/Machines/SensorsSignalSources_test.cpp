// Signal sources and displays: the switch and the momentary button with a bound HUD button,
// the constant source, the fire-control source, the lamp on its channel, the digit
// displays and the alarm's blink cycle and sounds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "game/Blocks/Machines/Sensors/Alarm.h"
#include "game/Blocks/Machines/Sensors/FunctionGenerator.h"
#include "game/Blocks/Machines/Sensors/NumericalDisplay.h"
#include "game/Blocks/Machines/Sensors/Predictor.h"
#include "game/Blocks/Machines/Sensors/SignalButton.h"
#include "game/Blocks/Machines/Sensors/SignalLamp.h"
#include "game/Blocks/Machines/Signal/Wifi.h"
#include "game/GameSetting.h"
#include "tests/support/SensorKit.h"

namespace {

using game::BindId;
using game::Dir;
using game::IPoint;
using testing_support::SensorGrid;
using testing_support::SignalProbe;

constexpr IPoint kAt{5, 5};

// A block at kAt with a probe on each side, in grid order 0, 1, 2, 3.
struct Surrounded {
  // The block and its binding are in place before startPlay, and the probes cover all four sides,
  // so the block has no other neighbours next to it.
  SensorGrid g;
  std::vector<SignalProbe*> probes;
  explicit Surrounded(const char* name, int bind = BindId::None) {
    g.put(kAt, name);
    if (bind != BindId::None) g.as<game::SolidBlock>(kAt)->setBindId(bind);
    for (int d = 0; d < 4; ++d) probes.push_back(g.probe(kAt.getDirPoint(d)));
    g.startPlay();
  }
  // What the block put into each side on its last tick (0 when nothing came).
  std::vector<float> tick() {
    for (auto* p : probes) p->signals.clear();
    g.tick(kAt);
    std::vector<float> out;
    // 0 can stand for silence because the blocks tested with this rig output 301 or 1001.
    for (auto* p : probes) out.push_back(p->signals.empty() ? 0.0f : p->signals.back());
    return out;
  }
  // Runs a whole tick on every call, so calling it twice also moves a running countdown on by two.
  float tickRight() { return tick()[Dir::right]; }
};

TEST(SensorsSignalSources, SwitchTogglesOnEveryPressAndReleaseAndOnATap) {
  Surrounded s("signalButton", BindId::Up);
  EXPECT_EQ(s.tick(), (std::vector<float>{301, 301, 301, 301})) << "off: the low level to all four sides";
  struct Step {
    const char* what;
    int press;  // 1 press, 0 release, -1 tap, 2 nothing
    float out;
    int sprite;
  };
  // The steps share one switch and build on each other: the press turns it on, the release off,
  // the first tap on and the second off. The steps marked 2 show that ticking alone changes
  // nothing.
  const Step steps[] = {{"held", 1, 1001, 1},    {"still held", 2, 1001, 1}, {"released", 0, 301, 0},
                        {"tapped", -1, 1001, 1}, {"left on", 2, 1001, 1},    {"tapped again", -1, 301, 0}};
  for (const Step& st : steps) {
    if (st.press == 1 || st.press == 0) s.g.pressButton(BindId::Up, st.press == 1);
    if (st.press == -1) s.g.at(kAt)->onWorldModeClick();
    // Parentheses make this four copies of the level; braces would make a list of two numbers.
    EXPECT_EQ(s.tick(), (std::vector<float>(4, st.out))) << st.what;
    EXPECT_EQ(s.g.spriteAt(kAt), st.sprite) << st.what;
  }
  // Every toggle clicks on the idle effect source, without muting the music.
  ASSERT_NE(game::SignalButton::audioClip, nullptr);
  // Guards the access to plays[0] below.
  ASSERT_FALSE(s.g.sea.plays.empty());
  EXPECT_EQ(s.g.sea.plays[0].clip, game::SignalButton::audioClip.get());
  EXPECT_FALSE(s.g.sea.plays[0].muteMusic);
}

TEST(SensorsSignalSources, MomentaryButtonGivesThreeHighTicksAfterEachPressOrRelease) {
  Surrounded s("refailButton", BindId::Custom1);
  EXPECT_FLOAT_EQ(s.tickRight(), 301);
  s.g.at(kAt)->onWorldModeClick();
  std::vector<float> seen;
  // The tap starts a count of three: ticks 1 to 3 are high, and ticks 4 and 5 are back at the low
  // level.
  for (int i = 0; i < 5; ++i) seen.push_back(s.tickRight());
  EXPECT_EQ(seen, (std::vector<float>{1001, 1001, 1001, 301, 301}));

  // A bound HUD button: the release restarts the three ticks.
  s.g.pressButton(BindId::Custom1, true);
  // Braced lists are evaluated left to right, so the two ticks land in order. They use up two of
  // the three high ticks, and the release then starts three new ones: 2 + 3 = 5 high, then one
  // low. Without the restart the third entry would be the last high one.
  seen = {s.tickRight(), s.tickRight()};
  s.g.pressButton(BindId::Custom1, false);
  for (int i = 0; i < 4; ++i) seen.push_back(s.tickRight());
  EXPECT_EQ(seen, (std::vector<float>{1001, 1001, 1001, 1001, 1001, 301}));
  EXPECT_EQ(s.g.spriteAt(kAt), game::SignalButton::kSpriteOff);
}

// The output is the setting plus 0.9: 25 gives 25.9 and -7 gives -6.1. The source has an on and
// off state that signals and taps change, and gives out nothing while off.
TEST(SensorsSignalSources, ConstantSourceOutputsItsSettingUntilALowSignalOrATap) {
  SensorGrid g;
  auto* gen = g.put<game::FunctionGenerator>(kAt, "functionGenerator", 0);
  gen->setSettingValue(25);
  SignalProbe* out = g.probe(kAt.getDirPoint(Dir::right));  // relative side 1 while unrotated
  SignalProbe* up = g.probe(kAt.getDirPoint(Dir::up));
  g.startPlay();
  // Clears the right probe alone. The upper one keeps everything since the start, so finding it
  // empty after the first tick shows that nothing was sent there.
  auto tick = [&] {
    out->signals.clear();
    g.tick(kAt);
    return out->signals.empty() ? 0.0f : out->signals.back();
  };
  EXPECT_FLOAT_EQ(tick(), 25.9f);
  EXPECT_TRUE(up->signals.empty()) << "only relative side 1";
  struct Step {
    const char* what;
    float value;
    // Grid sides start at 0, which leaves the negative numbers free as codes for the other
    // actions.
    int from;  // grid side of the putter, -1: a tap, -2: HUD press, -3: HUD release
    float out;
  };
  // The state carries over from row to row. The low signal turns the source off, a high one on the
  // output side is ignored, and the one from above turns it on. The tap switches it off, the press
  // on again, and the release leaves it on. Exactly 500 still counts as low, so the last row ends
  // with the source off.
  const Step steps[] = {{"low on the left", 301, Dir::left, 0},
                        {"high on the output side", 700, Dir::right, 0},
                        {"high from above", 700, Dir::up, 25.9f},
                        {"tap", 0, -1, 0},
                        {"press", 0, -2, 25.9f},
                        {"release", 0, -3, 25.9f},
                        {"exactly 500 from below", 500, Dir::down, 0}};
  for (const Step& st : steps) {
    // The same probe is passed as the putter in every case; it is the side argument that varies.
    if (st.from >= 0) gen->onReciverWe(st.value, st.from, up);
    if (st.from == -1) gen->onWorldModeClick();
    if (st.from == -2 || st.from == -3) gen->onPreesButtonClick(st.from == -2);
    EXPECT_FLOAT_EQ(tick(), st.out) << st.what;
  }
  EXPECT_EQ(g.spriteAt(kAt), game::FunctionGenerator::kSpriteOff);
  gen->setSettingValue(-7);
  // The last step left the source off, so this tap turns it on again with the new setting.
  gen->onWorldModeClick();
  EXPECT_FLOAT_EQ(tick(), -6.1f) << "a setting change in play";
}

// A predictor right of an advanced sonar's lower right cell, with probes on its other sides.
struct PredictorRig {
  SensorGrid g;
  static constexpr IPoint kSonar{10, 10};
  // The sonar covers columns 10 to 12 from its origin, so column 13 touches it. Moving either
  // point breaks the contact that the predictor looks for.
  static constexpr IPoint kPredictor{13, 10};
  std::vector<SignalProbe*> probes;
  explicit PredictorRig(bool withSonar = true) {
    if (withSonar) g.place(kSonar, "advSonar");
    g.put(kPredictor, "predictor");
    // The left side gets no probe because the sonar stands there.
    for (int d : {Dir::up, Dir::right, Dir::down}) probes.push_back(g.probe(kPredictor.getDirPoint(d)));
    // These three values meet every condition for pushing. The failure test overrides one of them
    // after construction, which works because nothing has ticked yet.
    g.sea.electric = 1000;
    g.sea.iconMode = 2;
    g.sea.predictorData = 4512.99f;
    g.startPlay();
  }
  int pushes() const {
    int n = 0;
    for (auto* p : probes) n += static_cast<int>(p->signals.size());
    return n;
  }
};

TEST(SensorsSignalSources, PredictorPushesTheAimValueAndBlinksBesideAShowingSonar) {
  PredictorRig r;
  std::vector<int> pictures;
  // Twelve ticks are four picture periods of three. The picture is recorded after the tick, so
  // index 2 is the third tick, where the first new picture is due.
  for (int i = 0; i < 12; ++i) {
    r.g.tick(PredictorRig::kPredictor);
    pictures.push_back(r.g.spriteAt(PredictorRig::kPredictor));
  }
  for (auto* p : r.probes) {
    // Exactly one push per tick to each probe, with the aim value unchanged: no offset is added as
    // the sensors do.
    ASSERT_EQ(p->signals.size(), 12u);
    EXPECT_FLOAT_EQ(p->signals.back(), 4512.99f);
  }
  EXPECT_FLOAT_EQ(r.g.as<game::Predictor>(PredictorRig::kPredictor)->getRomaoteMe(), 4512.99f);
  // A new picture every third tick: 0, 1, 2, 3 (ticks before the first keep the start one).
  EXPECT_EQ((std::vector<int>{pictures[2], pictures[5], pictures[8], pictures[11]}),
            (std::vector<int>{0, 1, 2, 3}));
  // Indices 3 and 4 fall between two changes, so the picture has to hold still there.
  EXPECT_EQ(pictures[3], 0);
  EXPECT_EQ(pictures[4], 0);
}

TEST(SensorsSignalSources, PredictorWithoutSonarIconsOrPowerPushesNothingButDrawsPower) {
  struct Case {
    const char* what;
    bool sonar;
    int iconMode;
    float electric;
  };
  // Each case breaks one condition and keeps the other two, so a check that is dropped from the
  // predictor shows up under its own name.
  for (const Case c :
       {Case{"no sonar beside it", false, 2, 1000}, Case{"contact icons hidden", true, 0, 1000},
        Case{"too little electricity", true, 2, 0.5f}}) {
    PredictorRig r(c.sonar);
    r.g.sea.iconMode = c.iconMode;
    r.g.sea.electric = c.electric;
    for (int i = 0; i < 4; ++i) r.g.tick(PredictorRig::kPredictor);
    EXPECT_EQ(r.pushes(), 0) << c.what;
    EXPECT_EQ(r.g.spriteAt(PredictorRig::kPredictor), game::Predictor::kSpriteIdle) << c.what;
    // Four ticks ask for 1 unit each, even when the sonar is absent or the supply of 0.5 cannot
    // cover the request.
    EXPECT_FLOAT_EQ(r.g.sea.electricAsked, 4.0f) << c.what;
  }
}

TEST(SensorsSignalSources, LampLightsFromItsChannelWhileTheWifiNextToASwitchIsFed) {
  struct Case {
    int lampChannel, wifiChannel;
    bool channel100;
    bool lit;
  };
  // Matching channels light the lamp and 6 against 5 does not. On channel 100 a match is not
  // enough: the lamp stays dark until the game setting allows that channel.
  const Case cases[] = {
      {5, 5, false, true}, {6, 5, false, false}, {100, 100, false, false}, {100, 100, true, true}};
  for (const Case c : cases) {
    SCOPED_TRACE(testing::Message() << "lamp " << c.lampChannel << " wifi " << c.wifiChannel);
    SensorGrid g;
    game::GameSetting::isChannel100Activity = c.channel100;
    g.put(kAt, "signalButton");
    g.put({6, 5}, "wifi");
    g.as<game::SolidBlock>({6, 5})->setSettingValue(c.wifiChannel);
    g.put({20, 12}, "signalLamp");
    g.as<game::SolidBlock>({20, 12})->setSettingValue(c.lampChannel);
    g.startPlay();
    // Both ticks must come before the click, so that wifi and lamp know of each other when the
    // signal arrives.
    g.tick({6, 5});
    g.tick({20, 12});  // both join the wifi list
    EXPECT_EQ(g.spriteAt({20, 12}), game::SignalLamp::kSpriteOff);
    g.at(kAt)->onWorldModeClick();
    // The switch ticks first: it pushes its high level into the wifi beside it, which passes it to
    // the lamp on the same channel. The lamp shows it on its own next tick.
    g.tick(kAt);
    g.tick({20, 12});
    EXPECT_EQ(g.spriteAt({20, 12}), c.lit ? game::SignalLamp::kSpriteOn : game::SignalLamp::kSpriteOff);
    // The switch is still on but is not ticked again, so no new signal reaches the lamp.
    g.tick({20, 12});
    EXPECT_EQ(g.spriteAt({20, 12}), game::SignalLamp::kSpriteOff) << "the input is used once";
  }
}

TEST(SensorsSignalSources, LampTakesTheLastValueBeforeItsTick) {
  SensorGrid g;
  auto* lamp = g.put<game::SignalLamp>(kAt, "signalLamp");
  g.startPlay();
  // The first pass sends 200 then 1001 and expects on; the second sends 1001 then 300 and expects
  // off. Keeping the largest value or adding them up would light the lamp in the second pass too,
  // and keeping the smallest would leave it dark in the first.
  for (float last : {1001.0f, 300.0f}) {
    lamp->onReciverWe(last == 300.0f ? 1001.0f : 200.0f, Dir::left, nullptr);
    lamp->onReciverWe(last, Dir::left, nullptr);
    g.tick(kAt);
    EXPECT_EQ(g.spriteAt(kAt), last > 500 ? game::SignalLamp::kSpriteOn : game::SignalLamp::kSpriteOff)
        << last;
  }
}

// Three displays side by side with settings 2, 1, 0 from left to right.
struct DisplayRow {
  SensorGrid g;
  static constexpr IPoint kLeft{10, 5};
  SignalProbe* leftEnd;
  SignalProbe* rightEnd;
  DisplayRow() {
    for (int i = 0; i < 3; ++i) {
      g.put(kLeft + IPoint{i, 0}, "numericalDisplay");
      // The setting is the decimal place, so the three cells show hundreds, tens and units from
      // left to right.
      g.as<game::SolidBlock>(kLeft + IPoint{i, 0})->setSettingValue(2 - i);
    }
    leftEnd = g.probe(kLeft + IPoint{-1, 0});
    rightEnd = g.probe(kLeft + IPoint{3, 0});
    g.startPlay();
  }
  // Ticks from left to right and reads each picture right after its own tick. A second call is a
  // second tick for every display, which is how the tests see the held value run out.
  std::vector<int> show() {
    std::vector<int> out;
    for (int i = 0; i < 3; ++i) {
      g.tick(kLeft + IPoint{i, 0});
      out.push_back(g.spriteAt(kLeft + IPoint{i, 0}));
    }
    return out;
  }
};

TEST(SensorsSignalSources, DisplaysShowTheDigitsOfTheLargestValueFedAtEitherEnd) {
  struct Case {
    float value;
    bool fromLeft;
    std::vector<int> digits;
  };
  // Fractions are cut off, not rounded: 1234.5 shows 2, 3, 4 with the thousands beyond the row,
  // and 7.6 shows 0, 0, 7. Negative input shows as zero. Feeding at either end must give the same
  // picture, so values travel both ways along the row.
  const Case cases[] = {{1234.5f, true, {2, 3, 4}}, {1234.5f, false, {2, 3, 4}}, {7.6f, true, {0, 0, 7}},
                        {7.6f, false, {0, 0, 7}},   {-55, true, {0, 0, 0}},      {0, false, {0, 0, 0}}};
  for (const Case& c : cases) {
    DisplayRow r;
    const IPoint end = c.fromLeft ? DisplayRow::kLeft : DisplayRow::kLeft + IPoint{2, 0};
    SignalProbe* feeder = c.fromLeft ? r.leftEnd : r.rightEnd;
    r.g.at(end)->onReciverWe(c.value, c.fromLeft ? Dir::left : Dir::right, feeder);
    EXPECT_EQ(r.show(), c.digits) << c.value << (c.fromLeft ? " from the left" : " from the right");
    EXPECT_TRUE(feeder->signals.empty()) << "nothing goes back to the feeder";
    EXPECT_EQ(r.show(), (std::vector<int>{0, 0, 0})) << "the held value lasts one tick";
  }
  DisplayRow r;
  r.g.at(DisplayRow::kLeft)->onReciverWe(1234.5f, Dir::left, r.leftEnd);
  r.g.at(DisplayRow::kLeft)->onReciverWe(99, Dir::left, r.leftEnd);  // smaller: ignored
  EXPECT_EQ(r.show(), (std::vector<int>{2, 3, 4}));
  ASSERT_FALSE(r.rightEnd->signals.empty());
  // The right probe lies behind three displays, so the expected value is the fed one after three
  // hops.
  EXPECT_FLOAT_EQ(r.rightEnd->signals.back(), testing_support::afterHops(1234.5f, 3));
}

TEST(SensorsSignalSources, DigitPlacesOutsideTheRangeAreClamped) {
  struct Case {
    float value;
    int place;
    int digit;
  };
  // 87654320 is exact in a float.
  const Case cases[] = {{87654320.0f, 1, 2},  {87654320.0f, 7, 8}, {87654320.0f, 12, 8},
                        {87654320.0f, -3, 0}, {3e9f, 0, 7},        {1e30f, 9, 4}};  // saturated: 2147483647
  for (const Case c : cases) EXPECT_EQ(game::NumericalDisplay::digitOf(c.value, c.place), c.digit) << c.place;

  // A saved setting beyond the last place loads as the last place.
  SensorGrid g;
  auto* d = g.put<game::NumericalDisplay>(kAt, "numericalDisplay");
  game::Block::JsonWriter w = game::Block::JsonWriter::object();
  d->onWorldModeSave(w);
  // The saved record is altered to hold a setting outside 0 to 7. Place 7 of the value fed below
  // is 8, so picture 8 proves the clamp.
  w["s"] = 12;
  d->onWorldModeLoad(w, kAt);
  g.startPlay();
  d->onReciverWe(87654320.0f, Dir::left, nullptr);
  g.tick(kAt);
  EXPECT_EQ(g.spriteAt(kAt), 8);
}

TEST(SensorsSignalSources, DisplaysPlacedRightToLeftNumberThemselves) {
  SensorGrid g;
  std::vector<int> settings;
  // Each new display finds its right neighbour already there and takes that setting plus one.
  // After 7 the count starts again at 0, so the ninth and tenth displays get 0 and 1.
  for (int x = 20; x >= 11; --x) {
    g.place({x, 5}, "numericalDisplay");
    settings.push_back(g.as<game::SolidBlock>({x, 5})->getCurrentSettingValue());
  }
  EXPECT_EQ(settings, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0, 1}));
  g.place({25, 5}, "numericalDisplay");  // nothing to its right
  EXPECT_EQ(g.as<game::SolidBlock>({25, 5})->getCurrentSettingValue(), 0);
}

// An alarm fed from its left every tick, with probes on its other sides.
struct AlarmRig {
  SensorGrid g;
  SignalProbe* feeder;
  SignalProbe* right;
  explicit AlarmRig(int sound, IPoint at = kAt) {
    g.put(at, "alarm");
    g.as<game::SolidBlock>(at)->setSettingValue(sound);
    feeder = g.probe(at.getDirPoint(Dir::left));
    right = g.probe(at.getDirPoint(Dir::right));
    g.startPlay();
  }
  // Feeds v, ticks; returns the picture and the level relayed on receiving.
  std::pair<int, float> step(float v, IPoint at = kAt) {
    // Cleared before the signal goes in, because the alarm relays while receiving and not during
    // its tick.
    right->signals.clear();
    g.at(at)->onReciverWe(v, Dir::left, feeder);
    g.tick(at);
    return {g.spriteAt(at), right->signals.empty() ? 0.0f : right->signals.back()};
  }
};

TEST(SensorsSignalSources, AlarmBlinksWithThePeriodsOfItsSound) {
  struct Case {
    int sound;
    int high, low;
  };
  // With sound 0 the picture is high for 5 ticks and low for 2, a cycle of 7; with sound 1 it is 9
  // and 2, a cycle of 11. Two cycles are run so that the return from low to high is covered as
  // well.
  for (const Case c : {Case{0, 5, 2}, Case{1, 9, 2}}) {
    SCOPED_TRACE(c.sound);
    AlarmRig r(c.sound);
    std::vector<int> pictures, expected;
    std::vector<float> relayed, expectedRelay;
    for (int cycle = 0; cycle < 2; ++cycle) {
      expected.insert(expected.end(), c.high, game::Alarm::kSpriteHigh);
      expected.insert(expected.end(), c.low, game::Alarm::kSpriteLow);
    }
    for (size_t i = 0; i < expected.size(); ++i) {
      auto [picture, level] = r.step(1001);
      pictures.push_back(picture);
      relayed.push_back(level);
      // The level relayed is the phase left by the previous tick.
      expectedRelay.push_back(i == 0 || expected[i - 1] == game::Alarm::kSpriteLow ? 301.0f : 1001.0f);
    }
    EXPECT_EQ(pictures, expected);
    EXPECT_EQ(relayed, expectedRelay);
    ASSERT_FALSE(r.g.sea.plays.empty());
    // Unlike the click of the switch, the alarm mutes the music.
    EXPECT_TRUE(r.g.sea.plays[0].muteMusic);
    EXPECT_EQ(r.g.sea.plays[0].clip, game::Alarm::audioClipArr[c.sound].get());
    EXPECT_NE(r.g.sea.plays[0].clip, nullptr);
  }
}

TEST(SensorsSignalSources, AlarmStopsAtOnceWhenItsInputFallsAndRestartsHigh) {
  AlarmRig r(0);
  // Five high ticks and one low: the alarm is stopped in the middle of its low phase, so a later
  // restart can be told apart from a resumed cycle.
  for (int i = 0; i < 6; ++i) r.step(1001);
  EXPECT_EQ(r.g.spriteAt(kAt), game::Alarm::kSpriteLow);
  EXPECT_TRUE(r.g.sea.effectPlaying);
  const int stops = r.g.sea.stops;
  // 500 is not above the threshold, so it silences the alarm within the same tick.
  EXPECT_EQ(r.step(500).first, game::Alarm::kSpriteSilent);
  EXPECT_FALSE(r.g.sea.effectPlaying);
  EXPECT_FALSE(r.g.sea.musicMuted);
  r.g.tick(kAt);
  // One stop comes from the tick inside step(500) and one from the extra tick without input.
  EXPECT_EQ(r.g.sea.stops, stops + 2) << "a silent alarm stops the effect source on every tick";
  EXPECT_EQ(r.step(1001).first, game::Alarm::kSpriteHigh);
  EXPECT_TRUE(r.g.sea.effectPlaying) << "the clip starts again on the idle source";
}

TEST(SensorsSignalSources, BuildingAnAlarmLeavesTheOthersTheirSound) {
  AlarmRig r(1);
  // The second alarm is put in after startPlay, while the first already holds its clip. The shared
  // clip array must still be filled afterwards.
  r.g.put({20, 20}, "alarm");  // built in play (or loaded) after the others took their clips
  ASSERT_NE(game::Alarm::audioClipArr[1], nullptr);
  r.step(1001);
  ASSERT_EQ(r.g.sea.plays.size(), 1u);
  EXPECT_EQ(r.g.sea.plays[0].clip, game::Alarm::audioClipArr[1].get());
}

TEST(SensorsSignalSources, AlarmSettingLoadedOutOfRangeStillPicksASound) {
  // The valid sounds are 0 and 1, so 5 is pulled down to 1 and -3 up to 0.
  for (auto [saved, sound] : {std::pair{5, 1}, std::pair{-3, 0}}) {
    SensorGrid g;
    auto* a = g.put<game::Alarm>(kAt, "alarm");
    game::Block::JsonWriter w = game::Block::JsonWriter::object();
    a->onWorldModeSave(w);
    w["s"] = saved;
    a->onWorldModeLoad(w, kAt);
    g.startPlay();
    EXPECT_EQ(a->selectedSound, sound) << saved;
    // The period count has to follow the clamped sound; otherwise the blinking and the clip would
    // belong to different sounds.
    EXPECT_EQ(a->soundOutputMaxStack, game::Alarm::kSoundTable[sound].periods) << saved;
    // Forced outside by a caller that skips the range: still a valid sound.
    a->currentSettingValue = 40;
    a->onSettingValueChange();
    EXPECT_EQ(a->selectedSound, 1);
  }
}

TEST(SensorsSignalSources, AlarmLeavingItsCellStopsTheSound) {
  AlarmRig r(0);
  r.step(1001);
  ASSERT_TRUE(r.g.sea.effectPlaying);
  // No tick follows the removal, so the sound has to be stopped by the removal itself; a block
  // that has left the grid gets no later tick to do it in.
  r.g.engine.removeBlock(kAt);
  EXPECT_FALSE(r.g.sea.effectPlaying);
}

}  // namespace
