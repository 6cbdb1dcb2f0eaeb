// Thermometer, sample collector, searchlight and radio: pictures, sample factors and keys,
// the searchlight count and light level, the radio's loss and its break under water.
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "game/Blocks/Machines/Signal/Instruments.h"
#include "game/Blocks/Machines/Signal/Searchlight.h"
#include "game/Blocks/Machines/Signal/Wireless.h"
#include "tests/support/SignalKit.h"

namespace {

using game::IPoint;
using game::Searchlight;
using game::SolidBlock;
using game::Wireless;
using testing_support::SignalGrid;

// The static picture rule is checked first, then a placed thermometer, whose sprite after one tick
// must be that same picture number.
TEST(SignalInstruments, ThermometerShowsItsTemperature) {
  struct Case {
    float temperature;
    int picture;
  };
  // The pictures agree with steps of a seventh of 100, about 14.29: 14.3 just reaches picture 1
  // and 50 is three and a half steps, giving 3. The top is held at 6, so 100 and 2000 look alike,
  // while negative values and NaN show 0.
  const Case cases[] = {{50, 3},    {-20, 0}, {0, 0},    {14.3f, 1},
                        {99.9f, 6}, {100, 6}, {2000, 6}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const Case c : cases)
    EXPECT_EQ(game::Thermometer::pictureFor(c.temperature), c.picture) << c.temperature;
  SignalGrid g;
  g.put({5, 5}, "thermometer")->setTemperature(50);
  g.tick({5, 5});
  EXPECT_EQ(g.spriteAt({5, 5}), 3);
}

TEST(SignalInstruments, SamplesAreWorthTheHoldersFactor) {
  struct Case {
    const char* name;
    float stored;
  };
  // Each holder collects a sample of 10, so the stored values stand for factors of 2, 1.5 and 1.
  for (const Case c : {Case{"sampleCollector", 20}, Case{"thermometer", 15}, Case{"wireless", 10}}) {
    SignalGrid g;
    auto* holder = dynamic_cast<SolidBlock*>(g.put({5, 5}, c.name));
    ASSERT_TRUE(holder && holder->isCanCollectScientific()) << c.name;
    holder->onCollectScientific(std::make_unique<game::CollectedScientificInfo>("reef", 10.0f, 2));
    EXPECT_FLOAT_EQ(holder->getCollectedScientific(), c.stored) << c.name;

    // Saved with the block and shown again after loading.
    game::Block::JsonWriter w = game::Block::JsonWriter::object();
    holder->onWorldModeSave(w);
    EXPECT_TRUE(w.contains("cs") && w.contains("hci") && w.contains("a") && w.contains("l")) << c.name;
    auto* loaded = dynamic_cast<SolidBlock*>(g.put({7, 5}, c.name));
    // Loading into a fresh block must restore the stored value as it is. Applying the factor again
    // would turn the collector's 20 into 40.
    loaded->onWorldModeLoad(w, {7, 5});
    EXPECT_FLOAT_EQ(loaded->getCollectedScientific(), c.stored) << c.name;
    ASSERT_NE(loaded->getCollectedScientificInfo(), nullptr);
    EXPECT_EQ(loaded->getCollectedScientificInfo()->name, "reef");
  }
  SignalGrid g;
  g.put({5, 5}, "sampleCollector");
  g.put({6, 5}, "sampleCollector");
  dynamic_cast<SolidBlock*>(g.at({6, 5}))
      ->onCollectScientific(std::make_unique<game::CollectedScientificInfo>("reef", 4.0f, 0));
  // The sample is already held when play starts, and no tick follows, so startPlay itself must
  // choose between the empty and the filled picture.
  g.startPlay();
  EXPECT_EQ(g.spriteAt({5, 5}), game::SampleCollector::kSpriteEmpty);
  EXPECT_EQ(g.spriteAt({6, 5}), game::SampleCollector::kSpriteFilled);
}

// Two searchlights face open water (their left cell is in the water ring), one faces the
// hull.
struct LightRig {
  SignalGrid g;
  LightRig() {
    for (IPoint c : {IPoint{5, 5}, IPoint{5, 8}, IPoint{12, 5}}) g.put(c, "searchlight");
    // Two different tag values are used, 3 and 2, and both lights must count as facing water.
    g.sea.outsideTags[{4, 5}] = 3;
    g.sea.outsideTags[{4, 8}] = 2;
    g.put({11, 5}, "steel");
    g.sea.outsideTags[{11, 5}] = 3;  // the ring, but a solid stands there
    g.startPlay();
  }
  void tickAll() {
    for (IPoint c : {IPoint{5, 5}, IPoint{5, 8}, IPoint{12, 5}}) g.tick(c);
  }
};

// searchlightCount is static, so it belongs to the class and not to this grid. The light level
// written to the sea follows that count.
TEST(SignalSearchlight, CountsLightsFacingTheWaterAndLightsTheSea) {
  LightRig r;
  EXPECT_EQ(Searchlight::searchlightCount, 2);
  r.g.sea.electric = 100;
  r.tickAll();
  EXPECT_EQ(r.g.sea.lightLevel, -1) << "light button off: nothing is written";
  EXPECT_FLOAT_EQ(r.g.sea.electric, 100);
  r.g.sea.lightButton = true;
  r.tickAll();
  EXPECT_EQ(r.g.sea.lightLevel, 2);
  // All three lights pay 0.5 each, the one facing the hull included, so 100 drops to 98.5 although
  // the light level is 2.
  EXPECT_FLOAT_EQ(r.g.sea.electric, 100 - 3 * 0.5f);
  EXPECT_EQ(r.g.spriteAt({5, 5}), Searchlight::kSpriteOff) << "the picture follows the previous grant";
  r.tickAll();
  EXPECT_EQ(r.g.spriteAt({5, 5}), Searchlight::kSpriteOn);

  r.g.engine.removeBlock({12, 5});  // the one facing the hull
  EXPECT_EQ(Searchlight::searchlightCount, 1);
  // The lower count reaches the sea when the remaining lights tick.
  r.tickAll();
  EXPECT_EQ(r.g.sea.lightLevel, 1);
}

// With the button on but no electricity the level is written as 0, unlike the untouched -1 when
// the button is off. The second round of ticks is needed because the picture lags one grant
// behind.
TEST(SignalSearchlight, NoElectricityTurnsTheLightOff) {
  LightRig r;
  r.g.sea.lightButton = true;
  r.g.sea.electric = 0;
  r.tickAll();
  EXPECT_EQ(r.g.sea.lightLevel, 0);
  r.tickAll();
  EXPECT_EQ(r.g.spriteAt({5, 5}), Searchlight::kSpriteOff);
}

// The run must end when the count falls to none, not at each loss. wirelessCount is static and
// shared by both grids here, while gameOvers is kept by each grid's own sea.
TEST(SignalWireless, LosingTheLastRadioEndsTheRun) {
  SignalGrid g;
  g.put({5, 5}, "wireless");
  g.put({9, 5}, "wireless");
  g.startPlay();
  EXPECT_EQ(Wireless::wirelessCount, 2);
  g.engine.removeBlock({5, 5});
  EXPECT_EQ(g.sea.gameOvers, 0) << "one radio left: the run goes on";
  g.engine.removeBlock({9, 5});
  EXPECT_EQ(g.sea.gameOvers, 1);

  SignalGrid none;
  none.put({5, 5}, "steel");
  none.startPlay();
  // The radio count is zero here as well, so removing another kind of block must not be taken for
  // the loss of the last radio.
  none.engine.removeBlock({5, 5});
  EXPECT_EQ(none.sea.gameOvers, 0) << "a ship without a radio is never ended this way";
}

TEST(SignalWireless, BreaksWhenWaterOnAllSidesPressesHarderThanItHolds) {
  struct Case {
    float ownPress;
    float waterPress;
    bool oneSideSolid;
    bool breaks;
  };
  // The first three rows vary the water around a radio at 1500: 1600 on all four sides breaks it,
  // one solid side saves it, and exactly 1500 still holds, so the comparison is strict. In the
  // last row the water presses with 0, yet the radio's own 1600 breaks it even beside a solid.
  const Case cases[] = {
      {1500, 1600, false, true},
      {1500, 1600, true, false},
      {1500, 1500, false, false},
      {1600, 0, true, true},  // its own pressure alone
  };
  for (const Case c : cases) {
    SignalGrid g;
    g.put({5, 5}, "wireless")->press = c.ownPress;
    for (int d = 0; d < 4; ++d) {
      const IPoint n = IPoint{5, 5}.getDirPoint(d);
      // The steel side gets the same pressure as the water, so the first two rows differ just in
      // the material of one neighbour.
      g.put(n, d == 0 && c.oneSideSolid ? "steel" : "water")->press = c.waterPress;
    }
    g.startPlay();
    g.tick({5, 5});
    // A broken radio is recognised by its cell having turned to air after a single tick.
    EXPECT_EQ(g.at({5, 5})->isAir(), c.breaks) << c.ownPress << " " << c.waterPress << " " << c.oneSideSolid;
  }
}

}  // namespace
