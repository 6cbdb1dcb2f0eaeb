// Material types registered from the table: prototypes carry their row, placed blocks their
// links, and the solids with rules of their own (dinas, silicon) follow them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/Blocks/Materials/Dinas.h"
#include "game/Blocks/Materials/MaterialSolid.h"
#include "game/Blocks/Materials/MaterialTable.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MaterialGridKit.h"
#include "tests/support/TempDir.h"

namespace {

using namespace game;
using testing_support::MaterialGrid;

// GoogleTest builds a fresh fixture for each test, so blocks put into the grid by one test are not
// there in the next.
class MaterialBlocks : public ::testing::Test {
 protected:
  // Declared before the grid, so the directory is built first and destroyed last. Keep this order
  // if the grid is to live wholly within the directory's lifetime.
  testing_support::TempDir dir_;
  MaterialGrid g;
};

TEST_F(MaterialBlocks, EverySolidPrototypeCarriesItsRow) {
  for (const SolidMaterial& r : solidMaterials()) {
    const Block* b = g.registry->getBlockById(r.id);
    ASSERT_NE(b, nullptr) << r.id;
    SCOPED_TRACE(b->getName());
    EXPECT_EQ(b->getPState(), PState::solid);
    EXPECT_FLOAT_EQ(b->density, r.density);
    EXPECT_FLOAT_EQ(b->transmissivity, r.transm);
    EXPECT_FLOAT_EQ(b->heatCapacity, r.heatCap);
    EXPECT_FLOAT_EQ(b->getPenetrationRate(), r.penetr);
    EXPECT_FLOAT_EQ(b->getCanStoreAir(), r.airCap);
    EXPECT_FLOAT_EQ(b->getCalorific(), r.calorific);
    EXPECT_FLOAT_EQ(b->getMeltingPoint(), r.meltAt);
    EXPECT_FLOAT_EQ(b->getSolidMaxPress(), r.maxPress);
    // 25 and 100 are not columns of the row: each solid prototype starts with this same
    // temperature and pressure.
    EXPECT_FLOAT_EQ(b->getTemperature(), 25.0f);
    EXPECT_FLOAT_EQ(b->getPress(), 100.0f);
    EXPECT_EQ(b->getSyntIconSpriteIndex(), r.syntIcon);
    EXPECT_EQ(b->getType().thumbnailColor, glm::vec4(r.colour.r, r.colour.g, r.colour.b, 1.0f));
    // The corrosion and texture flags are reached through SolidBlock, so the cast also proves that
    // the registry built the solid class for this id.
    auto* solid = dynamic_cast<const SolidBlock*>(b);
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->isCanbeCorrosion, r.corrodes);
    EXPECT_EQ(solid->isCanChangeRedAndCrackTexture, r.redCrack);
  }
}

TEST_F(MaterialBlocks, ASolidFormedDuringPlayHasItsFullCorrosionReserve) {
  auto* steel = dynamic_cast<SolidBlock*>(g.put({3, 3}, "steel"));
  ASSERT_NE(steel, nullptr);
  EXPECT_FLOAT_EQ(steel->getCorrosion(), 100.0f);
}

TEST_F(MaterialBlocks, RecipesNameRegisteredIngredients) {
  const Block& reflector = g.proto("neutronReflector");
  auto recipes = reflector.getSyntInfo(*g.registry);
  ASSERT_EQ(recipes.size(), 1u);
  EXPECT_EQ(recipes[0].produeBlockStatic, &reflector);
  EXPECT_EQ(recipes[0].produeNumber, 1);
  // Pairs of block id and count, in recipe order: 3 lead (164) and 1 fineSteel (107).
  const std::vector<std::array<int, 2>> rows = {{164, 3}, {107, 1}};
  EXPECT_EQ(recipes[0].syntData, rows);
  EXPECT_TRUE(g.proto("stone").getSyntInfo(*g.registry).empty());
}

// Silicon turns into silicon carbide only above 2000 (the rule alone: silicon that hot has
// melted in its solid update, which runs first).
TEST_F(MaterialBlocks, SiliconBecomesCarbideAbove2000) {
  struct Case {
    float t;
    std::string_view after;
  };
  // The limit itself is excluded: at 2000 the cell stays silicon, at 2001 it becomes
  // siliconCarbide.
  for (Case c : {Case{2000.0f, "silicon"}, Case{2001.0f, "siliconCarbide"}}) {
    auto* si = dynamic_cast<Silicon*>(g.put({5, 5}, "silicon", c.t));
    ASSERT_NE(si, nullptr);
    si->setPress(130.0f);
    // Holds a reference to the silicon while its own rule may replace it in the grid, as `si` is
    // only a plain pointer.
    BlockPtr keep = g.engine.getBlockRef({5, 5});
    // The rule returns false whether or not it converts the cell, so only the name found in the
    // cell tells the two cases apart.
    EXPECT_FALSE(si->dinasReduceRule(g.engine));
    EXPECT_EQ(g.nameAt({5, 5}), c.after) << c.t;
    if (c.after == "siliconCarbide") {
      // The carbide takes over the pressure of 130 set on the silicon, which differs from the
      // starting 100 and so cannot pass by accident.
      EXPECT_FLOAT_EQ(g.at({5, 5})->getPress(), 130.0f);
    }
  }
  g.put({5, 5}, "silicon", 1500.0f);
  g.tick({5, 5});
  EXPECT_EQ(g.nameAt({5, 5}), "stoneLiquid") << "above 1410 silicon melts";
}

// The information text: name, description, the phase's values, and for the wood family and
// diesel the calorific value at the end.
TEST_F(MaterialBlocks, TheInformationTextEndsWithTheCalorificValueOfFuels) {
  auto label = [](const char* key) { return "," + ILang::get(key, "menu") + ":"; };
  struct Case {
    const char* name;
    std::string tail;
  };
  // Each tail is only the end of the text. Steel and water stop at the mass, which shows that no
  // calorific value follows for them.
  const Case cases[] = {
      {"wood", label("melting point") + "3300" + label("max press") + "530" + label("Mass") + "0.75" +
                   label("calorific") + "395"},
      {"charcoal", label("Mass") + "0.75" + label("calorific") + "1115"},
      {"diesel", label("boiling point") + "180" + label("freezing point") + "4" + label("Mass") + "0.85" +
                     label("calorific") + "2604"},
      {"naturalGasLiquid", label("Mass") + "0.855" + label("calorific") + "2100"},
      {"steel", label("max press") + "1750" + label("Mass") + "7.85"},
      {"water", label("freezing point") + "0" + label("Mass") + "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Block& b = g.proto(c.name);
    const std::string description = ILang::get(c.name, "information");
    // A description equal to the bare type name counts as missing.
    EXPECT_NE(description, c.name) << "no description";
    const std::string text = b.getBasicInformation();
    const std::string head = b.getLangName() + "," + description + label("transmissivity");
    EXPECT_EQ(text.substr(0, head.size()), head);
    // Without this stop a text shorter than the tail would wrap the unsigned subtraction below,
    // and substr would throw.
    ASSERT_GE(text.size(), c.tail.size());
    EXPECT_EQ(text.substr(text.size() - c.tail.size()), c.tail);
  }
}

}  // namespace
