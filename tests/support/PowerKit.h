// A grid over the real block registry for the power, drive and propulsion machines: a sea
// scene whose electricity is a real battery pool, with the submarine's speed, the sea
// line, hull tags and the body's thrust lists, plus play start, ticks and HUD controls.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/Blocks/Machines/Power/ElectricPool.h"
#include "tests/support/MachineTestKit.h"

namespace testing_support {

class PowerSea final : public game::ISeaServices {
 public:
  float air = 0.0f;
  float speed = 0.0f;  // the submarine's speed through the water
  int forward = 1;
  float charged = 0.0f, lost = 0.0f;  // poured into the pool, and what no battery took
  int meterRecounts = 0;
  std::map<std::pair<int, int>, int> outsideTags;
  std::set<std::pair<int, int>> aboveSeaLine;
  std::vector<std::weak_ptr<game::Block>> forwardForceBlocks, sideForceBlocks;
  game::ElectricPool ownPool;
  game::ElectricPool* pool = &ownPool;  // the batteries' pool; a test may point it at its own

  bool isFreedomMode() const override { return true; }
  int getOutsideAreaTag(game::IPoint c) const override {
    auto it = outsideTags.find({c.x, c.y});
    return it == outsideTags.end() ? 0 : it->second;
  }
  float requireElectric(game::Block& taker, float require) override {
    return pool->requireElectric(&taker, require);
  }
  void chargeElectric(game::Block& generator, float charge) override {
    charged += charge;
    lost += pool->chargeElectric(&generator, charge);
  }
  game::ElectricPool* electricPool() override { return pool; }
  float requireAir(float require) override {
    if (require <= 0.0f) return 0.0f;
    const float got = std::min(require, air);
    air -= got;
    return got;
  }
  void chargeAir(float charge) override { air += charge; }
  void requestMaxElectricRecount() override { ++meterRecounts; }
  float submarineSpeed() const override { return speed; }
  int submarineForward() const override { return forward; }
  bool isAboveSeaLine(game::IPoint c) const override { return aboveSeaLine.contains({c.x, c.y}); }
  void addForwardForceBlock(const game::BlockPtr& b) override { forwardForceBlocks.push_back(b); }
  void removeForwardForceBlock(const game::Block& b) override { drop(forwardForceBlocks, b); }
  void addSideForceBlock(const game::BlockPtr& b) override { sideForceBlocks.push_back(b); }
  void removeSideForceBlock(const game::Block& b) override { drop(sideForceBlocks, b); }

  // The body's sums: reverse thrust counts 70 %; side thrust times the force ratio 30.
  float forwardForce() const {
    float sum = 0.0f;
    for (auto& w : forwardForceBlocks)
      if (auto b = w.lock()) {
        const float f = b->getForce();
        sum += f < 0.0f ? f * 0.7f : f;
      }
    return sum;
  }
  float sideForce() const {
    float sum = 0.0f;
    for (auto& w : sideForceBlocks)
      if (auto b = w.lock()) sum += b->getSideForce();
    return sum * 30.0f;
  }

 private:
  static void drop(std::vector<std::weak_ptr<game::Block>>& list, const game::Block& b) {
    std::erase_if(list, [&](const std::weak_ptr<game::Block>& w) { return w.lock().get() == &b; });
  }
};

// A type's one recipe as ingredient name -> count, and how many it yields (empty, 0 when it
// has none or more than one).
struct Recipe {
  std::map<std::string, int> ingredients;
  int yields = 0;
  bool operator==(const Recipe&) const = default;
};
inline Recipe recipeOf(const game::Block& b, game::IBlockRegistry& registry) {
  const auto recipes = b.getSyntInfo(registry);
  if (recipes.size() != 1) return {};
  Recipe r;
  r.yields = recipes[0].produeNumber;
  for (auto [id, count] : recipes[0].syntData) r.ingredients[registry.getBlockById(id)->getName()] = count;
  return r;
}

// A machine type's constants as a test states them.
struct TypeRow {
  const char* name;
  int id;
  game::IPoint size;
  int icon;
  float density, transmissivity, airStore, meltingPoint, maxPress;
  bool rootUnlock;
  Recipe recipe;
};
inline void expectTypeRow(game::BlocksManager& registry, const TypeRow& row) {
  SCOPED_TRACE(row.name);
  const game::Block* b = registry.getBlockById(row.id);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->getName(), row.name);
  const auto* large = dynamic_cast<const game::LargeBlock*>(b);
  EXPECT_EQ((large ? large->getSize() : game::IPoint{1, 1}), row.size);
  EXPECT_EQ(b->getSyntIconSpriteIndex(), row.icon);
  EXPECT_GT(b->getSprites()->count(), row.icon);
  EXPECT_FLOAT_EQ(b->density, row.density);
  EXPECT_FLOAT_EQ(b->transmissivity, row.transmissivity);
  EXPECT_EQ(b->getCanStoreAir(), row.airStore);
  EXPECT_EQ(b->getMeltingPoint(), row.meltingPoint);
  EXPECT_EQ(b->getSolidMaxPress(), row.maxPress);
  EXPECT_EQ(b->isRootUnlock(), row.rootUnlock);
  EXPECT_EQ(recipeOf(*b, registry), row.recipe);
}

struct PowerGrid : SeaGrid<PowerSea> {
  explicit PowerGrid(game::IPoint size = {40, 30}) : SeaGrid(size) { fillAir(); }

  MeProbe* probe(game::IPoint c) { return putProto<MeProbe>(c, probeProto); }
  // Play start, listing the animated and bound cells.
  void startPlay() { SeaGrid::startPlay({.animated = true, .bound = true}); }

  MeProbe probeProto{MeProbe::kId, nullptr, {}};
};

}  // namespace testing_support
