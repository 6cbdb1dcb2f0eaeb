/*
 * Checks how a single solid cell takes pressure, cracks, breaks, melts, corrodes, falls and holds
 * samples. A test puts blocks around one fixed cell and then either calls one rule directly or
 * runs the updates, where the thread pass works out the wall pressure and the main update acts on
 * it. A block that breaks, melts or corrodes away is replaced in the grid, so results are read
 * from the cell, while a counted reference keeps the old block readable.
 */
#include "game/Blocks/SolidBlocks/SolidBlock.h"

#include <gtest/gtest.h>

#include "game/Utils/Lang/ILang.h"
#include "tests/game/Blocks/SolidBlocks/SolidTestTypes.h"

namespace {

using game::Block;
using game::BlockPtr;
using game::IPoint;
using game::SolidBlock;
using solid_test::SolidGrid;

constexpr int kAir = 0, kSteel = 2, kWater = 5;
const IPoint kAt{10, 10};

// Steel at kAt with the four neighbours given as (id, pressure, outside pressure for solids).
struct Side {
  int id;
  float press;
  float outside = 0;
};

// The sides are listed in the order of direction numbers 0 to 3, and the last two values are what
// the steel in the middle should hold afterwards.
struct PressCase {
  const char* name;
  Side up, right, down, left;
  float press, outsidePress;
};

// The steel's maxPress is 1750, so the cap is 0.8 x 1750 = 1400. Between fluids the full
// difference counts: 600 - 100 = 500. With a solid on either side it is halved: (3000 - 100) / 2 =
// 1450. That is cut to 1400 beside a solid whose own pressure is 2000, but stays 1450 beside one
// at 1000. Between two solids, 4000 and 0 give 2000, cut to 1400, and 0.8 x 4000 = 3200 is passed
// on.
TEST(SolidPress, PairRulesOfTheWall) {
  const PressCase cases[] = {
      {"water 600 left, air 100 right", {kAir, 100}, {kAir, 100}, {kAir, 100}, {kWater, 600}, 500, 0},
      {"both sides solid: half the difference, 0.8 of the larger passed on",
       {kAir, 100},
       {kSteel, 0, 1000},
       {kAir, 100},
       {kSteel, 0, 0},
       500,
       800},
      {"both solid: capped at 0.8 x maxPress",
       {kAir, 100},
       {kSteel, 0, 4000},
       {kAir, 100},
       {kSteel, 0, 0},
       1400,
       3200},
      {"one solid: capped when below the solid's own pressure",
       {kAir, 100},
       {kSteel, 2000, 3000},
       {kAir, 100},
       {kAir, 100},
       1400,
       100},
      {"one solid: not capped above the solid's own pressure",
       {kAir, 100},
       {kSteel, 1000, 3000},
       {kAir, 100},
       {kAir, 100},
       1450,
       100},
      {"vertical pair wins when larger", {kWater, 900}, {kAir, 100}, {kAir, 100}, {kAir, 100}, 800, 0},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    SolidGrid g;
    auto* steel = g.put<SolidBlock>(kSteel, kAt);
    const Side sides[4] = {c.up, c.right, c.down, c.left};
    for (int d = 0; d < 4; ++d) {
      Block* n = g.put(sides[d].id, kAt.getDirPoint(d), sides[d].press);
      // Only solids take an outside pressure; for air and water the cast gives null and the value
      // is ignored.
      if (auto* s = dynamic_cast<SolidBlock*>(n)) s->outsidePress = sides[d].outside;
    }
    // The rule is called alone, so the steel cannot crack or break before its values are read.
    steel->soildPressRule(g.engine);
    EXPECT_FLOAT_EQ(steel->press, c.press);
    EXPECT_FLOAT_EQ(steel->getOusidePress(), c.outsidePress);
  }
}

// Steel between water on the left and air at 100 elsewhere, after one thread pass and one
// main update.
struct WallRun {
  SolidGrid g;
  BlockPtr steel;
  explicit WallRun(float waterPress, float temperature = 25) {
    g.put(kSteel, kAt);
    // Directions 0 to 2 are up, right and down; the left side, 3, gets the water.
    for (int d = 0; d < 3; ++d) g.put(kAir, kAt.getDirPoint(d), 100);
    g.put(kWater, kAt.getDirPoint(game::Dir::left), waterPress);
    // The reference is taken before the updates, because the steel may be gone from the grid after
    // them.
    steel = g.engine.getBlockRef(kAt);
    steel->setTemperature(temperature);
    // The order matters: the main update judges the pressure that the thread pass has just worked
    // out.
    steel->threadUpdate(g.engine);
    steel->update(g.engine);
  }
  // Whatever stands in the cell now, which after a break or a melt is no longer the steel.
  Block* cell() const { return g.engine.getBlock(kAt); }
};

TEST(SolidPress, TheWallCracksAndBreaksAtItsPressures) {
  // 600 - 100 = 500 stays below the crack limit of 0.9 x 1750 = 1575.
  WallRun normal(600);
  EXPECT_EQ(normal.cell(), normal.steel.get());
  EXPECT_EQ(normal.g.sprite(*normal.steel), 0);
  EXPECT_EQ(normal.g.sea.crashSounds, 0);

  WallRun crack(1800);  // 1700 > 0.9 x 1750
  EXPECT_EQ(crack.cell(), crack.steel.get());
  EXPECT_TRUE(static_cast<SolidBlock&>(*crack.steel).getIsCrack());
  EXPECT_EQ(crack.g.sprite(*crack.steel), 1);
  EXPECT_EQ(crack.g.sea.crashSounds, 1);
  crack.steel->update(crack.g.engine);
  EXPECT_EQ(crack.g.sea.crashSounds, 1);  // the sound plays once per crack

  WallRun broken(2000);  // 1900 > 1750
  EXPECT_TRUE(broken.cell()->isAir());
  // A broken wall leaves air with no pressure at 25 degrees, and the old block is marked for
  // deletion.
  EXPECT_FLOAT_EQ(broken.cell()->press, 0);
  EXPECT_FLOAT_EQ(broken.cell()->temperature, 25);
  EXPECT_TRUE(broken.steel->isNeedDelete());
}

TEST(SolidMelt, MeltingWinsOverBreakingAndKeepsThePressure) {
  // Both limits are passed at once: 1900 is above 1750 and 1600 is above the melting point of
  // 1535.
  WallRun run(2000, 1600);
  Block* cell = run.cell();
  EXPECT_EQ(cell->getName(), "steelLiquid");
  // The wall pressure of 2000 - 100 goes over to the molten steel; a break would have left air at
  // 0.
  EXPECT_FLOAT_EQ(cell->press, 1900);
  EXPECT_GT(cell->temperature, 1535);  // the steel's heat goes with it
}

TEST(SolidMelt, WithoutAMoltenFormTheSolidMeltsIntoAir) {
  SolidGrid g;
  // This type names "null" as its molten form when it is cloned, so there is nothing to turn into
  // and air takes the cell. Its melting point is 1700.
  auto* p = g.put<SolidBlock>(115, kAt, 300);
  BlockPtr powder = g.engine.getBlockRef(kAt);
  EXPECT_EQ(p->getLiquidBlockStatic(), nullptr);
  p->setTemperature(1800);
  powder->update(g.engine);
  EXPECT_TRUE(g.engine.getBlock(kAt)->isAir());
  // Melting into air keeps the pressure, unlike breaking, which sets it to 0.
  EXPECT_FLOAT_EQ(g.engine.getBlock(kAt)->press, 300);
}

TEST(SolidSprites, GlowAndCrackFollowTheirLimits) {
  SolidGrid g;
  BlockPtr ref;
  auto* s = g.put<SolidBlock>(kSteel, kAt);
  ref = g.engine.getBlockRef(kAt);
  // All steps act on the same block, so a crack made in one step is still there in the next. The
  // sprite adds 1 for a crack and 2 for the glow.
  auto step = [&](float t, float press) {
    s->setTemperature(t);
    s->press = press;
    s->update(g.engine);
    return g.sprite(*s);
  };
  EXPECT_EQ(step(1400, 0), 2);     // above 0.9 x 1535 = 1381.5
  // 1600 lies between the crack limit of 1575 and the breaking pressure of 1750.
  EXPECT_EQ(step(1400, 1600), 3);  // cracked while glowing
  EXPECT_EQ(step(1000, 0), 1);     // cooled: cracked, not normal
  EXPECT_EQ(step(1400, 0), 3);     // glowing again over the crack
  EXPECT_EQ(step(25, 0), 1);       // a crack never heals
  EXPECT_EQ(g.sea.crashSounds, 1);
}

TEST(SolidSprites, MachinesWithoutGlowPicturesKeepTheirSprite) {
  SolidGrid g;
  auto* s = g.put<SolidBlock>(kSteel, kAt);
  BlockPtr ref = g.engine.getBlockRef(kAt);
  // The heat and pressure below would give the glowing, cracked sprite 3 with this flag on. With
  // it off, neither the picture nor the crack state changes.
  s->isCanChangeRedAndCrackTexture = false;
  s->setTemperature(1400);
  s->press = 1600;
  s->update(g.engine);
  EXPECT_EQ(g.sprite(*s), 0);
  EXPECT_FALSE(s->getIsCrack());
}

TEST(SolidCorrosion, ATestAcidConsumesTheReserveOnTheFourthHit) {
  SolidGrid g;
  BlockPtr acid;
  g.put(100, {9, 10});
  acid = g.engine.getBlockRef({9, 10});
  auto* steel = g.put<SolidBlock>(kSteel, kAt);
  BlockPtr steelRef = g.engine.getBlockRef(kAt);
  // The start-up hook fills the corrosion reserve to 100.
  steel->onPoolerModeInitFinish();
  EXPECT_FLOAT_EQ(steel->getCorrosion(), 100);
  for (int hit = 1; hit <= 3; ++hit) {
    acid->update(g.engine);
    EXPECT_EQ(g.engine.getBlock(kAt), steel) << hit;
  }
  // Three hits of 30 leave 100 - 90 = 10. The next one uses the reserve up: the product takes the
  // steel's cell, and the acid's cell becomes air without pressure.
  EXPECT_FLOAT_EQ(steel->getCorrosion(), 10);
  acid->update(g.engine);  // 10 - 30 < 0
  EXPECT_EQ(g.engine.getBlock(kAt)->getName(), "sulfurDioxide");
  EXPECT_TRUE(g.engine.getBlock({9, 10})->isAir());
  EXPECT_FLOAT_EQ(g.engine.getBlock({9, 10})->press, 0);
}

TEST(SolidCorrosion, ANonCorrodibleSolidIgnoresAcid) {
  SolidGrid g;
  g.put(100, {9, 10});
  auto* steel = g.put<SolidBlock>(kSteel, kAt);
  steel->isCanbeCorrosion = false;
  for (int hit = 0; hit < 10; ++hit)
    EXPECT_FALSE(steel->onCorrosion(*g.engine.getBlock({9, 10}), g.registry.air(), 30));
  EXPECT_EQ(g.engine.getBlock(kAt), steel);
  // The start-up hook was not called here, so the reserve was 0 from the beginning, and the ten
  // hits did not push it below that.
  EXPECT_FLOAT_EQ(steel->getCorrosion(), 0);
}

TEST(SolidFalling, PowderFallsIntoAirAndWaterButRestsOnSolids) {
  struct Case {
    int below;
    bool falls;
  } cases[] = {{kAir, true}, {kWater, true}, {kSteel, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.below);
    SolidGrid g;
    g.put(c.below, {10, 9});
    auto* powder = g.put<SolidBlock>(115, kAt);
    powder->dinasMoveRule(g.engine);
    EXPECT_EQ(g.engine.getBlock(c.falls ? IPoint{10, 9} : kAt), powder);
    // The block's own coordinate has to move together with its place in the grid.
    EXPECT_EQ(powder->getCoor(), c.falls ? IPoint(10, 9) : kAt);
  }
}

TEST(SolidSamples, ANewSampleGivesTheHeldOneBackToItsArea) {
  SolidGrid g;
  // The id is set on the registered prototype, before the clone is made.
  static_cast<SolidBlock*>(g.registry.getBlockById(16))->setCollectedScientificId(2);
  auto* w = g.put<SolidBlock>(16, kAt);
  EXPECT_EQ(w->getCollectedScientificId(), 2);  // read from the prototype
  w->onCollectScientific(std::make_unique<game::CollectedScientificInfo>("reef", 5.0f, 1));
  EXPECT_TRUE(g.sea.returnedSamples.empty());
  // A collector holds one sample at a time. The second one pushes out "reef", which goes back with
  // its own layer 1 and the collector's id 2.
  w->onCollectScientific(std::make_unique<game::CollectedScientificInfo>("trench", 8.0f, 3));
  ASSERT_EQ(g.sea.returnedSamples.size(), 1u);
  EXPECT_EQ(g.sea.returnedSamples[0].name, "reef");
  EXPECT_EQ(g.sea.returnedSamples[0].layered, 1);
  EXPECT_EQ(g.sea.returnedSamples[0].csId, 2);
  // An amount is set by hand so that the reset has both a sample and a number to clear.
  w->collectedScientific = 16;
  w->resetCollectedScientific();
  EXPECT_EQ(w->getCollectedScientificInfo(), nullptr);
  EXPECT_FLOAT_EQ(w->getCollectedScientific(), 0);
}

TEST(SolidInfo, TheInfoTextAddsMeltingPointPressureAndMass) {
  SolidGrid g;
  auto* steel = g.put<SolidBlock>(kSteel, kAt);
  const std::string text = steel->getBasicInformation();
  std::string tail = ",";
  tail += game::ILang::get("melting point", "menu") + ":1535,";
  tail += game::ILang::get("max press", "menu") + ":1750,";
  tail += game::ILang::get("Mass", "menu") + ":7.8";
  // Without this check a text shorter than the tail would make the unsigned subtraction below wrap
  // around.
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(SolidSetting, SettingAValueRunsTheChangeHook) {
  SolidGrid g;
  auto* b = g.put<solid_test::Bindable>(120, kAt);
  b->setSettingValue(42);
  // 42 lies within this type's range of 0 to 100, so it is kept as given, and the hook counts one
  // change.
  EXPECT_EQ(b->getCurrentSettingValue(), 42);
  EXPECT_EQ(b->changes, 1);
  b->setBindId(game::BindId::PowerBar);
  EXPECT_EQ(b->getCurrentBindId(), 3);
}

}  // namespace
