/*
 * Checks the weapon, pump and heat block types against two tables of expected values, using the
 * registry of a fresh ShipGrid. The first test looks types up by id and compares name, class,
 * melting point, breaking pressure, melt product and icon. The second looks them up by name and
 * compares their recipe row by row. Nothing is placed on the grid or ticked, so the results depend
 * only on what the registry hands out. A constant or recipe that changes in a block type must
 * change in its table row too.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/Blocks/Machines/Heat/ControlRod.h"
#include "game/Blocks/Machines/Heat/Cooler.h"
#include "game/Blocks/Machines/Heat/ElectorHeater.h"
#include "game/Blocks/Machines/Heat/Refrigerator.h"
#include "game/Blocks/Machines/Pumps/AdvPump.h"
#include "game/Blocks/Machines/Pumps/Pressurizer.h"
#include "game/Blocks/Machines/Pumps/Valve.h"
#include "game/Blocks/Machines/Weapons/Torpedp.h"
#include "game/Blocks/Machines/Weapons/TorpedpTube.h"
#include "game/Blocks/Machines/Weapons/TurretCore.h"
#include "game/Blocks/Machines/Weapons/TurretShell.h"
#include "tests/support/ShipGridKit.h"

namespace {

using game::Block;
using testing_support::ShipGrid;

// The cast also succeeds for classes derived from T, so true means "T or a subclass", not the
// exact type. A null block gives false.
template <class T>
bool is(const Block* b) {
  return dynamic_cast<const T*>(b) != nullptr;
}

struct SlotCase {
  int id;
  const char* name;
  // A plain function pointer lets each row carry its own instantiation of is<T> in one table.
  bool (*isType)(const Block*);
  float meltingPoint, maxPress;
  const char* molten;  // "" when it melts into air
};

// Each type sits in its id slot with its melting and breaking constants.
TEST(WeaponPumpHeatSlots, EveryTypeIsRegisteredInItsSlot) {
  const SlotCase cases[] = {
      {17, "torpedp", &is<game::Torpedp>, 1430, 1320, "steelLiquid"},
      {51, "smallTorpedp", &is<game::SmallTorpedp>, 1430, 1320, "steelLiquid"},
      {18, "torpedpTube", &is<game::TorpedpTube>, 1430, 1320, "steelLiquid"},
      {80, "turretCore", &is<game::TurretCore>, 1430, 1320, "steelLiquid"},
      {161, "depthChargeThrowerCore", &is<game::DepthChargeThrowerCore>, 1430, 1320, "steelLiquid"},
      {79, "turretShell", &is<game::TurretShell>, 1430, 1320, "steelLiquid"},
      {162, "depthCharge", &is<game::DepthCharge>, 1535, 1750, "steelLiquid"},
      {10, "pump", &is<game::Pump>, 1535, 1750, "steelLiquid"},
      {46, "advPump", &is<game::AdvPump>, 1535, 1750, "steelLiquid"},
      {172, "vacuumPump", &is<game::VacuumPump>, 1535, 1750, "steelLiquid"},
      {48, "valve", &is<game::Valve>, 1535, 1750, "steelLiquid"},
      {53, "pressurizer", &is<game::Pressurizer>, 1535, 1750, "steelLiquid"},
      {55, "pressGenerator", &is<game::PressGenerator>, 1357, 1750, "copperLiquid"},
      {70, "electorHeater", &is<game::ElectorHeater>, 1535, 1750, "steelLiquid"},
      {160, "advElectorHeater", &is<game::AdvElectorHeater>, 2700, 1750, "fineSteelLiquid"},
      {72, "refrigerator", &is<game::Refrigerator>, 1535, 1750, "steelLiquid"},
      {50, "cooler", &is<game::Cooler>, 1357, 1120, "copperLiquid"},
      {27, "controlRod", &is<game::ControlRod>, 1535, 1550, ""},
  };
  ShipGrid g;
  for (const SlotCase& c : cases) {
    const Block* b = g.registry->getBlockById(c.id);
    // An empty slot ends the test here, because every check below dereferences b.
    ASSERT_NE(b, nullptr) << c.name;
    EXPECT_EQ(b->getName(), c.name);
    EXPECT_TRUE(c.isType(b)) << c.name;
    EXPECT_EQ(b->getMeltingPoint(), c.meltingPoint) << c.name;
    EXPECT_EQ(b->getSolidMaxPress(), c.maxPress) << c.name;
    const game::BlockPtr placed = b->clone(nullptr, *g.registry, {});  // prototypes carry no links
    // The reference cast throws std::bad_cast if the block is not solid, which fails the test
    // instead of reading through a null pointer.
    const Block* molten = dynamic_cast<const game::SolidBlock&>(*placed).getLiquidBlockStatic();
    EXPECT_EQ(molten ? molten->getName() : std::string(), c.molten) << c.name;
    // Sprite indices start at zero, so the count must be greater than the index: an icon at index
    // 4 needs at least 5 sprites.
    EXPECT_GT(b->getSprites()->count(), b->getSyntIconSpriteIndex())
        << c.name << ": the sheet holds its icon";
  }
}

struct RecipeCase {
  const char* name;
  // Ingredient name and amount. Rows are compared by position, so a recipe with the same
  // ingredients in another order fails.
  std::vector<std::pair<const char*, int>> rows;
  int produces;
};

TEST(WeaponPumpHeatSlots, RecipesNameTheirIngredientsFromTheRegistry) {
  const RecipeCase cases[] = {
      {"torpedp", {{"fineSteel", 15}, {"sulfurPowder", 15}, {"coalPowder", 30}, {"semiconductor", 18}}, 15},
      {"smallTorpedp", {{"fineSteel", 5}, {"sulfurPowder", 5}, {"coalPowder", 10}, {"semiconductor", 6}}, 5},
      {"torpedpTube", {{"fineSteel", 21}}, 21},
      {"turretCore", {{"fineSteel", 9}, {"smallElectorEngine", 6}, {"circuitBoard", 6}}, 9},
      {"depthChargeThrowerCore", {{"fineSteel", 9}, {"smallElectorEngine", 6}, {"circuitBoard", 6}}, 9},
      {"turretShell", {{"fineSteel", 2}, {"sulfurPowder", 5}, {"coalPowder", 5}}, 2},
      {"depthCharge", {{"fineSteel", 1}, {"sulfurPowder", 3}, {"coalPowder", 3}}, 1},
      {"advPump", {{"pump", 1}, {"fineSteel", 1}}, 1},
      {"vacuumPump", {{"advPump", 1}, {"steel", 1}}, 1},
      {"electorHeater", {{"winding", 2}, {"fineSteel", 1}, {"circuitBoard", 2}}, 1},
      {"advElectorHeater", {{"electorHeater", 1}, {"fineSteel", 1}, {"siliconCarbide", 2}}, 1},
      {"refrigerator", {{"steel", 4}, {"chlorine", 5}, {"circuitBoard", 6}}, 1},
      {"controlRod", {{"coalPowder", 10}, {"fineSteel", 4}}, 1},
  };
  ShipGrid g;
  for (const RecipeCase& c : cases) {
    const Block& b = g.proto(c.name);
    const auto recipes = b.getSyntInfo(*g.registry);
    ASSERT_EQ(recipes.size(), 1u) << c.name;
    // Compares addresses: the recipe must point at the very prototype that g.proto returns, not at
    // a copy of the same name.
    EXPECT_EQ(recipes[0].produeBlockStatic, &b) << c.name;
    EXPECT_EQ(recipes[0].produeNumber, c.produces) << c.name;
    // The sizes must match before the loop, which indexes syntData by the table's row count.
    ASSERT_EQ(recipes[0].syntData.size(), c.rows.size()) << c.name;
    for (size_t i = 0; i < c.rows.size(); ++i) {
      // Entry 0 is the ingredient's id and entry 1 its amount. The advPump row {"pump", 1}
      // therefore expects {10, 1}, 10 being the pump's slot in the table above.
      EXPECT_EQ(recipes[0].syntData[i][0], g.proto(c.rows[i].first).blockId) << c.name << " row " << i;
      EXPECT_EQ(recipes[0].syntData[i][1], c.rows[i].second) << c.name << " row " << i;
    }
  }
  // Types without a recipe answer with an empty list.
  for (const char* none : {"pressurizer", "pressGenerator", "cooler"})
    EXPECT_TRUE(g.proto(none).getSyntInfo(*g.registry).empty()) << none;
}

}  // namespace
