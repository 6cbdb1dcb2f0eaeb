/*
 * Checks the services the running ship offers its blocks: sharing out electricity, air, cargo and
 * torpedoes, passing weapon fire on to the 3D sea, ending the run when the last radio is lost, the
 * heat colour and the terrain sonar. Most tests build a small steel box with boxWith, start a
 * SeaScene on it and call pooler->services() directly, then look at the blocks or at the shared
 * run state. startUp has to come before anything that reads the grid. The box is recentred on the
 * way in, so design column 10 becomes grid column 96, and the tests use grid coordinates from
 * there on.
 */
#include "game/Pooler/PoolerServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Shader.h"
#include "game/Blocks/IBlockRegistry.h"
#include "game/Blocks/Machines/Power/Battery.h"
#include "game/Blocks/Machines/Signal/Wireless.h"
#include "game/Pooler/3D/Torpedo3DMono.h"
#include "tests/game/Pooler/SeaSceneFixture.h"
#include "tests/support/BlockTestKit.h"

namespace {

using game::Block;
using game::IPoint;
using game::Pooler;
using pooler_test::SeaScene;

// A 10 x 6 steel box at (10, 10) with air inside and the given cells of other types inside.
std::string boxWith(const std::vector<std::pair<int, IPoint>>& extra) {
  // Writes one record for each of the 60 cells. Extras are looked up by cell, so one placed
  // outside the box is silently left out. The sw, sh, w and h fields are fixed and not worked out
  // from the box.
  std::string blocks;
  int n = 0;
  // n serves both as the key of the record and as the running count, and a comma goes before every
  // record but the first.
  auto add = [&](int id, IPoint p) {
    if (n) blocks += ",";
    blocks += "\"" + std::to_string(n++) + "\":{\"id\":" + std::to_string(id) +
              ",\"x\":" + std::to_string(p.x) + ",\"y\":" + std::to_string(p.y) + "}";
  };
  for (int x = 10; x < 20; ++x)
    for (int y = 10; y < 16; ++y) {
      const bool wall = x == 10 || y == 10 || x == 19 || y == 15;
      // An extra wins over both the wall and the air inside, so it can also replace a piece of
      // hull.
      auto it = std::find_if(extra.begin(), extra.end(), [&](const auto& e) {
        return e.second == IPoint{x, y};
      });
      add(it != extra.end() ? it->first : wall ? 2 : 0, {x, y});
    }
  return "{\"sw\":0,\"sh\":0,\"w\":1,\"h\":1,\"blocks\":{" + blocks + "},\"count\":" + std::to_string(n) +
         "}";
}

// Hue in 0..1 of an RGB colour.
float hueOf(glm::vec4 c) {
  // Finds the sixth of the colour circle from the largest channel and scales it to 0..1. Pure blue
  // gives (0 - 0) / 1 + 4 = 4, and 4 / 6 is 0.667. A grey has no hue and returns 0.
  const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b}), d = mx - mn;
  if (d <= 0) return 0;
  float h = mx == c.r   ? std::fmod((c.g - c.b) / d, 6.0f)
            : mx == c.g ? (c.b - c.r) / d + 2
                        : (c.r - c.g) / d + 4;
  h /= 6;
  // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6 = -0.083, which wraps to
  // 0.917.
  return h < 0 ? h + 1 : h;
}

// A torpedo rack holding `left` torpedoes.
struct Rack : testing_support::KitBlock<Rack> {
  // A function-local static, so all racks share one type row that lives as long as the program.
  static game::BlockType& row() {
    static game::BlockType t{.blockName = "rack", .attributeCardName = "weapon"};
    return t;
  }
  Rack(int id, game::BlocksEngine* p, game::CellObjectId o) : KitBlock(id, p, o) {
    pState = game::PState::solid;
    initBlock(row());
  }
  // Hands out a torpedo and counts down only while some are left, so the count stops at 0 and
  // later calls return false.
  bool giveOneTorpedp(Block*) override { return left > 0 && left-- > 0; }
  int left = 1;
};

// Charges of both batteries before the call, the amount asked for, the amount returned, and what
// each battery keeps.
struct BatteryCase {
  const char* name;
  float first, second, require, granted, firstLeft, secondLeft;
};

// Covers both directions: demand drains the first battery before touching the second, and charging
// fills them in the same order.
TEST(PoolerServices, ElectricityIsTakenBatteryByBatteryInPlayStartOrder) {
  // Batteries at (12, 12) and (13, 12) land on columns 98 and 99: the left one lists first.
  SeaScene s(boxWith({{19, {12, 12}}, {19, {13, 12}}}), pooler_test::onePartAssembly());
  s.startUp();
  ASSERT_EQ(game::SeaRun::current().electricPool.battersArr().size(), 2u);
  game::Battery& a = *game::SeaRun::current().electricPool.battersArr()[0];
  game::Battery& b = *game::SeaRun::current().electricPool.battersArr()[1];
  EXPECT_LT(a.coor.x, b.coor.x);
  for (const BatteryCase& c : {BatteryCase{"met from both", 100, 50, 120, 120, 0, 30},
                               BatteryCase{"short of the demand", 100, 50, 200, 150, 0, 0},
                               BatteryCase{"nothing asked", 100, 50, 0, 0, 100, 50}}) {
    SCOPED_TRACE(c.name);
    a.setStoreElectric(c.first);
    b.setStoreElectric(c.second);
    // For 120 out of 100 and 50, the first battery is emptied and the second gives the missing 20,
    // keeping 30. For 200 the call does not refuse but grants the 150 there is.
    EXPECT_FLOAT_EQ(s.pooler->services().requireElectric(a, c.require), c.granted);
    EXPECT_FLOAT_EQ(a.getStoreElectricValue(), c.firstLeft);
    EXPECT_FLOAT_EQ(b.getStoreElectricValue(), c.secondLeft);
    // The room left for charging is the full capacity of both batteries less what they still hold.
    EXPECT_FLOAT_EQ(s.pooler->services().getCanChargeElectric(),
                    2 * game::Battery::kCapacity - c.firstLeft - c.secondLeft);
  }
  a.setStoreElectric(0);
  b.setStoreElectric(0);
  s.pooler->services().chargeElectric(a, 300);
  EXPECT_FLOAT_EQ(a.getStoreElectricValue(), 300);
  EXPECT_FLOAT_EQ(b.getStoreElectricValue(), 0);
  // The first battery already holds 300, so twice the capacity is 300 more than the two can take.
  s.pooler->services().chargeElectric(a, 2 * game::Battery::kCapacity);  // what no battery takes is lost
  EXPECT_FLOAT_EQ(a.getStoreElectricValue(), game::Battery::kCapacity);
  EXPECT_FLOAT_EQ(b.getStoreElectricValue(), game::Battery::kCapacity);
  EXPECT_FLOAT_EQ(s.pooler->services().getCanChargeElectric(), 0);
}

TEST(PoolerServices, AirIsTakenColumnByColumnFromInsideStoresOnly) {
  SeaScene s(boxWith({}), pooler_test::onePartAssembly());
  s.startUp();
  const game::IRect r = s.pooler->shipRect2;
  // Empties the cells first, so the air handed out below can come only from the four stores filled
  // by hand.
  for (int x = r.x; x < r.x + r.with; ++x)
    for (int y = r.y; y < r.y + r.height; ++y)
      if (Block* b = s.grid().getBlock(x, y)) b->storeAir = 0;
  // The left store sits in the higher row. Going row by row would reach the right one first, so
  // the amounts below tell the two orders apart.
  Block* left = s.grid().getBlock(98, 101);
  Block* right = s.grid().getBlock(103, 100);
  Block* skin = s.grid().getBlock(96, 100);  // the steel wall
  Block* ring = s.grid().getBlock(95, 100);
  ASSERT_EQ(Pooler::run().outsideArea.at(96, 100), game::HullSkin);
  ASSERT_EQ(Pooler::run().outsideArea.at(95, 100), game::WaterRing);
  for (Block* b : {left, right, skin, ring}) {
    // Raises the capacity where it is smaller, so that 10 units fit in any of the four cells, the
    // steel wall included.
    b->max_storeAir = std::max(b->max_storeAir, 100.0f);
    b->storeAir = 10;
  }
  // 10 from the left store and 5 from the right, which keeps 5 for the next call.
  EXPECT_FLOAT_EQ(s.pooler->services().requireAir(15), 15);
  EXPECT_FLOAT_EQ(left->storeAir, 0);
  EXPECT_FLOAT_EQ(right->storeAir, 5);
  EXPECT_FLOAT_EQ(s.pooler->services().requireAir(50), 5);  // short: what there is
  // The wall and the water ring keep their 10 even when the demand goes unmet.
  EXPECT_FLOAT_EQ(skin->storeAir, 10);
  EXPECT_FLOAT_EQ(ring->storeAir, 10);
  EXPECT_FLOAT_EQ(s.pooler->services().requireAir(-1), 0);
}

TEST(PoolerServices, CargoIsTakenOnlyWhenEveryCountIsMet) {
  SeaScene s(boxWith({}), pooler_test::onePartAssembly());
  s.startUp();
  auto& reg = s.grid().getBlocksManager();
  const Block* stone = reg.getBlockById(89);
  const Block* steel = reg.getBlockById(2);
  // Starts with a stale entry to show that a refused request also clears the list.
  std::vector<IPoint> coors{{1, 1}};
  // More asked than there are cargo cells: false at once.
  s.pooler->cargoCoors.assign(200, IPoint{98, 100});
  EXPECT_FALSE(
      s.pooler->services().getCargos({stone, reg.getBlockById(3), steel}, {150, 30, 50}, coors, false));
  EXPECT_TRUE(coors.empty());

  // Four empty cells make the hold; addCargo fills them in list order, so the stones land on
  // columns 98 and 99 and the steel on 100.
  s.pooler->cargoCoors = {{98, 100}, {99, 100}, {100, 100}, {101, 100}};
  for (IPoint c : s.pooler->cargoCoors) ASSERT_TRUE(s.grid().getBlock(c)->isAir());
  EXPECT_TRUE(s.pooler->services().addCargo(*stone));
  EXPECT_TRUE(s.pooler->services().addCargo(*stone));
  EXPECT_TRUE(s.pooler->services().addCargo(*steel));
  EXPECT_EQ(s.grid().getBlock(98, 100)->getId(), 89);
  EXPECT_EQ(s.grid().getBlock(100, 100)->getId(), 2);
  // Refused as a whole, and nothing is taken: the next call still finds both stones and the steel.
  EXPECT_FALSE(s.pooler->services().getCargos({stone, steel}, {3, 1}, coors, true));  // only two stones
  EXPECT_TRUE(s.pooler->services().getCargos({stone, steel}, {2, 1}, coors, true));
  // The cells are reported in the order of the request, stones first, and they are air again
  // afterwards.
  EXPECT_EQ(coors, (std::vector<IPoint>{{98, 100}, {99, 100}, {100, 100}}));
  for (IPoint c : coors) EXPECT_TRUE(s.grid().getBlock(c)->isAir());
  // A full hold takes nothing more.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(s.pooler->services().addCargo(*stone));
  // The four cells were all empty again, so four stones fit and the fifth is turned away.
  EXPECT_FALSE(s.pooler->services().addCargo(*stone));
}

TEST(PoolerServices, TorpedoesComeFromTheFirstLiveRackColumnByColumn) {
  SeaScene s(boxWith({}), pooler_test::onePartAssembly());
  s.startUp();
  // A prototype without an engine; createBlock makes the racks in the grid from it, which is why
  // its results can be cast to Rack.
  static const Rack prototype(197, nullptr, {});
  auto* lower = static_cast<Rack*>(s.grid().createBlock({98, 99}, prototype, false));
  auto* upper = static_cast<Rack*>(s.grid().createBlock({98, 102}, prototype, false));
  auto* right = static_cast<Rack*>(s.grid().createBlock({101, 99}, prototype, false));
  Block& tube = *s.grid().getBlock(100, 100);
  lower->m_isNeedDelete = true;  // waiting for deletion: passed over
  // Served by the upper rack at column 98, ahead of the one at column 101 although that one is in
  // a lower row.
  EXPECT_TRUE(s.pooler->services().takeOneTorpedp(tube));
  EXPECT_EQ(lower->left, 1);
  EXPECT_EQ(upper->left, 0);
  EXPECT_TRUE(s.pooler->services().takeOneTorpedp(tube));
  EXPECT_EQ(right->left, 0);
  // The lower rack still holds its torpedo, but being marked for deletion it does not count.
  EXPECT_FALSE(s.pooler->services().takeOneTorpedp(tube));
  EXPECT_FALSE(s.pooler->services().takeOneShell(tube));
}

// Sets values on the pooler's side and reads them through the grid's sea interface, the one blocks
// use, to prove the two are joined.
TEST(PoolerServices, TheTubesReachTheSeaThroughTheGridsServices) {
  SeaScene s(boxWith({}), pooler_test::onePartAssembly());
  s.startUp();
  game::ISeaServices& sea = s.grid().sea();
  s.pooler->services().changeFireWeapon(2);
  EXPECT_EQ(sea.fireWeapon(), 2) << "a part weapon holds the fire button";
  s.pooler->services().changeFireWeapon(0);
  EXPECT_EQ(sea.fireWeapon(), 0);
  game::MainSubmarine::run().deep = 42;
  EXPECT_FLOAT_EQ(sea.mainSubmarineDeep(), 42);
  sea.fireOneTorpedp(*s.grid().getBlock(100, 100), 0, 0.5f, 0.2f, 0, -4.2f);
  std::vector<game::Torpedo3DMono*> torpedoes;
  // The torpedo is looked for among the root objects of the first scene.
  for (engine::GameObject* root : s.runtime.scenes().front()->roots())
    if (auto* t = root->getComponent<game::Torpedo3DMono>()) torpedoes.push_back(t);
  ASSERT_EQ(torpedoes.size(), 1u) << "the tube's launch reaches the 3D torpedo";
  EXPECT_FLOAT_EQ(torpedoes[0]->targetDeep, -4.2f);
  EXPECT_FALSE(torpedoes[0]->m_isEnemy);
}

TEST(PoolerServices, LosingTheLastRadioShowsTheGameOverPanelOnce) {
  SeaScene s(boxWith({}), pooler_test::onePartAssembly());
  s.startUp();
  int shown = 0;
  game::PoolerServices::RunSummary got;
  // Replaces the panel with a hook that counts the calls and keeps the summary.
  game::Pooler::run().showGameOver = [&](const game::PoolerServices::RunSummary& r) {
    ++shown;
    got = r;
  };
  game::MainSubmarine::run().maxDeep = 123.7f;
  // Set by hand, so it takes two losses to reach zero, and only the second may end the run.
  game::Wireless::wirelessCount = 2;
  s.pooler->services().decWirelessCount();
  EXPECT_EQ(shown, 0);
  s.pooler->services().decWirelessCount();
  EXPECT_EQ(shown, 1);
  // The depth is cut to whole metres, not rounded: 123.7 becomes 123.
  EXPECT_EQ(got.maxDeep, 123);
  EXPECT_EQ(got.wave, Pooler::run().wave);
}

TEST(PoolerServices, HeatColourRunsFromBlueWhenColdToOrangeWhenHot) {
  struct Case {
    // The last row wraps round the colour circle: 0.68 + 0.665 = 1.345, which is hue 0.345.
    float t, hue;
  } cases[] = {{25, 0.66f}, {1000, 0.12f}, {-10000, 0.68f + 0.665f - 1.0f}};
  SeaScene s(boxWith({}), pooler_test::onePartAssembly());
  for (const Case& c : cases) {
    const glm::vec4 col = s.pooler->services().getHeatColor(c.t);
    EXPECT_NEAR(hueOf(col), c.hue, 0.01f) << c.t;
    // The largest channel is 1 throughout, so temperature changes the hue but not the brightness.
    EXPECT_FLOAT_EQ(std::max({col.r, col.g, col.b}), 1.0f);
  }
}

TEST(PoolerServices, TheAdvancedTerrainSonarSetsItsShaderValueOnlyOnAChange) {
  engine::Shader::setGlobalVector("_OpenSonar", {1, 0, 0, 0});  // left open by the last run
  SeaScene s(boxWith({}), pooler_test::onePartAssembly());
  EXPECT_FALSE(s.pooler->services().isOpenAdvTerrainSonar());
  EXPECT_FLOAT_EQ(engine::Shader::getGlobalVector("_OpenSonar").x, 0) << "a new scene starts closed";
  s.startUp();
  // 7 is a marker the service does not write itself: it survives closing what is already closed,
  // and would be overwritten if the value were set on every call.
  engine::Shader::setGlobalVector("_OpenSonar", {7, 0, 0, 0});
  s.pooler->services().setAdvTerrainSonarOpen(false);  // already closed
  EXPECT_FLOAT_EQ(engine::Shader::getGlobalVector("_OpenSonar").x, 7);
  s.pooler->services().setAdvTerrainSonarOpen(true);
  EXPECT_TRUE(s.pooler->services().isOpenAdvTerrainSonar());
  EXPECT_FLOAT_EQ(engine::Shader::getGlobalVector("_OpenSonar").x, 1);
  s.pooler->services().setAdvTerrainSonarOpen(false);
  EXPECT_FLOAT_EQ(engine::Shader::getGlobalVector("_OpenSonar").x, 0);
}

}  // namespace

TEST(PoolerServices, TheSonarPingsAtTheStepsNearestEveryOddTenthOfASecond) {
  struct Case {
    double time;
    bool ping;
  };
  double summed = 0;
  // Adding 0.02 five times carries rounding error, so an exact comparison with 0.1 could miss the
  // step.
  for (int i = 0; i < 5; ++i) summed += 0.02;  // 0.1 as the steps add it up, not exactly 0.1
  // With steps of 0.02 s, 0.08 and 0.12 each lie one whole step away from 0.1 and must stay
  // silent; 0.2 is an even tenth, and time 0 does not ping either.
  for (const Case c : {Case{0.1, true},
                       {summed, true},
                       {0.3, true},
                       {0.2, false},
                       {0.12, false},
                       {0.08, false},
                       {0, false},
                       {1.1, true}})
    EXPECT_EQ(Pooler::isSonarPingStep(c.time, 0.02), c.ping) << c.time;
}

// Ten frames of 0.02 s bring the clock to 0.2 s. Opening there does not ping at once; the first
// sound comes at the next odd tenth, 0.3 s.
TEST(PoolerServices, TheOpenAdvancedSonarPingsAtTheFirstOddTenthAfterItOpens) {
  SeaScene s(boxWith({}), pooler_test::onePartAssembly());
  s.startUp();
  s.runtime.runFrames(10, 0.02f);
  // Looked up afresh on each use, because the pooler's object may not have an audio source yet.
  const auto fx = [&] { return s.pooler->gameObject()->getComponent<engine::AudioSource>(); };
  EXPECT_TRUE(!fx() || !fx()->isPlaying()) << "closed: no ping";
  s.pooler->services().setAdvTerrainSonarOpen(true);
  // Stays -1 if nothing is heard within the ten frames, up to 0.4 s, and the comparison below then
  // fails.
  float heardAt = -1;
  for (int i = 0; i < 10 && heardAt < 0; ++i) {
    s.runtime.runFrames(1, 0.02f);
    if (fx() && fx()->isPlaying()) heardAt = engine::Time::time();
  }
  EXPECT_NEAR(heardAt, 0.3f, 1e-3f) << "opened at 0.2 s";
  ASSERT_TRUE(fx()->clip());
  EXPECT_NE(fx()->clip()->name().find("sonar"), std::string::npos);
}
