/*
 * Runs heat exchange, air storage, movement, display, sprite sheets, texts and build booking of a
 * block against exact numbers. The heat tests use two routes: bare cells passed straight to
 * exchangeHeat, where any mix of values can be set up, and real blocks in a small KitGrid, where
 * temperatureRule picks the neighbours itself. The grid's sea object carries the exchange
 * coefficient and the heat map mode, so a test sets those before it calls a rule or update. Text
 * tables are static and outlive a test, so the one test that edits them puts them back.
 */
#include "game/Blocks/BasicBlocks/Block.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "engine/platform/Resources.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/support/BlockTestKit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using game::Block;
using game::BlockPtr;
using game::BlockSpriteSheet;
using game::PreBlockTemperature;
using testing_support::KitGrid;

// A bare cell with the given heat values.
struct Cell : PreBlockTemperature {
  // Temperature and heat are taken separately and not reconciled, so a test can build a cell whose
  // two values disagree.
  Cell(float t, float q, float density, float capacity, float trans) : PreBlockTemperature(0) {
    temperature = t;
    heatQuantity = q;
    this->density = density;
    heatCapacity = capacity;
    transmissivity = trans;
  }
  // Derives the heat as temperature x density x capacity: 100 degrees at density 1 and capacity
  // 450 gives 45000. With density or capacity 0 the heat is 0 whatever the temperature.
  static Cell consistent(float t, float density = 1, float capacity = 450, float trans = 3.2f) {
    return Cell(t, t * density * capacity, density, capacity, trans);
  }
};

// With 450 units to a degree, losing 64 of 45000 leaves 44936 / 450 = 99.858 degrees, and the
// neighbour gains 64 / 450 = 0.142. Both sides are checked, so heat that is lost or created on the
// way shows up.
TEST(BlockHeat, WorkedExampleMovesSixtyFourHeatUnits) {
  Cell s = Cell::consistent(100), n = Cell::consistent(0);
  PreBlockTemperature::exchangeHeat(s, n, 5.0f);
  EXPECT_NEAR(s.heatQuantity, 45000.0f - 64.0f, 1e-2f);
  EXPECT_NEAR(n.heatQuantity, 64.0f, 1e-3f);
  EXPECT_NEAR(s.temperature, 99.858f, 1e-3f);
  EXPECT_NEAR(n.temperature, 64.0f / 450.0f, 1e-4f);
}

TEST(BlockHeat, NoHeatMovesWhereTheRuleSkipsTheNeighbour) {
  struct Case {
    const char* name;
    Cell s, n;
  } cases[] = {
      {"difference 0.4", Cell::consistent(10.4f), Cell::consistent(10.0f)},
      {"neighbour capacity 0", Cell::consistent(100), Cell::consistent(0, 1, 0)},
      {"neighbour density 0", Cell::consistent(100), Cell::consistent(0, 0, 450)},
      {"own capacity 0", Cell::consistent(100, 1, 0), Cell::consistent(0)},
      {"own transmissivity 0", Cell::consistent(100, 1, 450, 0), Cell::consistent(0)},
      {"both transmissivities 0", Cell::consistent(100, 1, 450, 0), Cell::consistent(0, 1, 450, 0)},
  };
  // Both cells must keep their heat exactly. A NaN from a zero capacity or from two zero
  // transmissivities would fail here too, since NaN compares equal to nothing.
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    const float qs = c.s.heatQuantity, qn = c.n.heatQuantity;
    PreBlockTemperature::exchangeHeat(c.s, c.n, 5.0f);
    EXPECT_FLOAT_EQ(c.s.heatQuantity, qs);
    EXPECT_FLOAT_EQ(c.n.heatQuantity, qn);
  }
  // The limit itself counts as enough: 10.5 and 10.0 are exact in a float, so the difference is
  // exactly 0.5, where the 0.4 of the first case is skipped.
  Cell s = Cell::consistent(10.5f), n = Cell::consistent(10.0f);
  PreBlockTemperature::exchangeHeat(s, n, 5.0f);
  EXPECT_LT(s.heatQuantity, 10.5f * 450.0f);  // 0.5 degrees moves heat
}

// The pair's common temperature is 50, and one exchange takes each cell at most half the way
// there: 100 to 75 and 0 to 25. Without the cap a huge coefficient would push the cells past each
// other.
TEST(BlockHeat, AVeryLargeCoefficientIsCappedAtHalfTheWay) {
  Cell s = Cell::consistent(100), n = Cell::consistent(0);
  PreBlockTemperature::exchangeHeat(s, n, 1e9f);
  EXPECT_FLOAT_EQ(s.temperature, 75.0f);
  EXPECT_FLOAT_EQ(n.temperature, 25.0f);
}

TEST(BlockHeat, TheCapNeverMovesHeatAgainstTheTemperatureDifference) {
  // Hotter by temperature, but the pair's heat says their common temperature is above s:
  // the cap comes out negative, and no heat may flow into the hotter cell.
  Cell s(30, 0, 1, 450, 3.2f), n(10, 45000, 1, 450, 3.2f);
  // The common temperature is 45000 / 900 = 50 degrees, above the 30 of s, so half the way there
  // would mean s gaining heat from a cell that reads only 10.
  PreBlockTemperature::exchangeHeat(s, n, 5.0f);
  EXPECT_FLOAT_EQ(s.heatQuantity, 0.0f);
  EXPECT_FLOAT_EQ(n.heatQuantity, 45000.0f);
  // The same from the colder side.
  Cell cold(10, 45000, 1, 450, 3.2f), hot(30, 0, 1, 450, 3.2f);
  PreBlockTemperature::exchangeHeat(cold, hot, 5.0f);
  EXPECT_FLOAT_EQ(cold.heatQuantity, 45000.0f);
  EXPECT_FLOAT_EQ(hot.heatQuantity, 0.0f);
}

// A created block reads 25 degrees without holding the heat for it. The first exchange works the
// temperature out again from the heat, so it falls below 1, and what remains above 0 came from the
// hot neighbour.
TEST(BlockHeat, AFreshBlockSettlesFromItsHeatAtTheFirstExchange) {
  KitGrid g({6, 6});
  Block* fresh = g.engine.createBlock({2, 2}, g.registry.steel(), false);
  Block* hot = g.engine.createBlock({2, 3}, g.registry.steel(), false);
  hot->setTemperature(300);
  EXPECT_FLOAT_EQ(fresh->temperature, 25.0f);
  fresh->temperatureRule(g.engine);
  EXPECT_LT(fresh->temperature, 1.0f);
  EXPECT_GT(fresh->temperature, 0.0f);
}

// The order shows in the numbers because each exchange starts from the result of the one before.
// Up meets s at 100 and ends at 25; right meets it at 75 and ends at 18.75. Taking right first
// would swap those two values.
TEST(BlockHeat, TheRuleTakesNeighboursUpRightDownLeftAndSeesEarlierResults) {
  KitGrid g({6, 6});
  g.sea.k = 1e9f;  // every exchange goes half the way
  Block* s = g.engine.createBlock({2, 2}, g.registry.steel(), false);
  s->setTemperature(100);
  Block* up = g.engine.createBlock({2, 3}, g.registry.steel(), false);
  Block* right = g.engine.createBlock({3, 2}, g.registry.steel(), false);
  up->setTemperature(0);
  right->setTemperature(0);
  s->temperatureRule(g.engine);  // down and left cells are empty: skipped
  EXPECT_FLOAT_EQ(up->temperature, 25.0f);
  EXPECT_FLOAT_EQ(s->temperature, 56.25f);  // 75 then half the way from 75 to 37.5
  EXPECT_FLOAT_EQ(right->temperature, 18.75f);
}

// At density 2 and capacity 100 a degree costs 200 units, so 30 degrees is 6000, 1000 units is 5
// degrees and 1200 units is 6.
TEST(BlockHeat, SettersKeepHeatQuantityAndTemperatureTogether) {
  Cell c = Cell::consistent(0, 2, 100);
  c.setTemperature(30);
  EXPECT_FLOAT_EQ(c.heatQuantity, 6000);
  c.addTemperature(5);
  EXPECT_FLOAT_EQ(c.heatQuantity, 7000);
  c.setHeatQuantity(1000);
  EXPECT_FLOAT_EQ(c.temperature, 5);
  c.addHeatQuantity(200);
  EXPECT_FLOAT_EQ(c.temperature, 6);
  Cell empty = Cell::consistent(40, 0, 100);
  empty.addHeatQuantity(50);
  empty.setHeatQuantity(60);
  EXPECT_FLOAT_EQ(empty.temperature, 40);  // no capacity: the temperature stays put
  // Inheriting passes on heat, not temperature: the 1200 units of c come to 12 degrees here,
  // because this cell needs only 100 units a degree.
  Cell other = Cell::consistent(0, 1, 100);
  other.inheritHeatQuantity(c);
  EXPECT_FLOAT_EQ(other.temperature, 12);
}

TEST(BlockAir, ChargeAndRequireKeepWithinTheStore) {
  KitGrid g({4, 4});
  Block* b = g.engine.createBlock({1, 1}, g.registry.steel(), false);  // holds 300
  b->storeAir = 280;
  // chargeAir returns what did not fit: 280 + 50 fills the store to 300 and hands back 30.
  // requireAir below returns the opposite, the amount really drawn.
  EXPECT_FLOAT_EQ(b->chargeAir(50), 30);
  EXPECT_FLOAT_EQ(b->storeAir, 300);
  EXPECT_FLOAT_EQ(b->chargeAir(10), 10);  // full
  b->storeAir = 30;
  EXPECT_FLOAT_EQ(b->requireAir(50), 30);
  EXPECT_FLOAT_EQ(b->storeAir, 0);
  EXPECT_FLOAT_EQ(b->requireAir(50), 0);
  b->storeAir = 100;
  EXPECT_FLOAT_EQ(b->requireAir(40), 40);
  EXPECT_FLOAT_EQ(b->storeAir, 60);
  // The store holds 60 here, and the inherited 1000 is cut to the capacity.
  b->inheritAir(1000);
  EXPECT_FLOAT_EQ(b->storeAir, 300);
  Block* border = g.engine.createBlock({2, 2}, g.registry.border(), false);  // no capacity
  EXPECT_FLOAT_EQ(border->chargeAir(5), 5);
}

// The rule of every store (a battery's too): only a positive amount moves air, so a store
// never goes below empty or above its capacity.
TEST(BlockAir, OnlyAPositiveAmountIsStoredOrDrawn) {
  KitGrid g({4, 4});
  Block* b = g.engine.createBlock({1, 1}, g.registry.steel(), false);  // holds 300
  // NaN fails every ordered comparison, so a guard must ask whether the amount is above 0; one
  // that asks whether it is 0 or less would let NaN into the store.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // For a charge, returned is the part refused; for a request, the part delivered. A negative
  // amount gives 0 in both and is not handed back, so a caller adding up the results gains nothing
  // from it.
  struct Case {
    float held, amount, returned, after;
  } charges[] = {{100, -50, 0, 100}, {0, -50, 0, 0}, {100, 0, 0, 100}, {100, nan, 0, 100}},
    requests[] = {{300, -40, 0, 300}, {100, -40, 0, 100}, {100, 0, 0, 100}, {100, nan, 0, 100}};
  for (const Case& c : charges) {
    b->storeAir = c.held;
    EXPECT_EQ(b->chargeAir(c.amount), c.returned) << c.held << " + " << c.amount;
    EXPECT_EQ(b->storeAir, c.after) << c.held << " + " << c.amount;
  }
  for (const Case& c : requests) {
    b->storeAir = c.held;
    EXPECT_EQ(b->requireAir(c.amount), c.returned) << c.held << " - " << c.amount;
    EXPECT_EQ(b->storeAir, c.after) << c.held << " - " << c.amount;
  }
}

// A move exchanges the two blocks, and the grid, each block's own coordinate and the drawn cell's
// position must all follow.
TEST(BlockMove, MoveToSwapsTwoCellsAndARetiredBlockStays) {
  KitGrid g({6, 6});
  g.fillAir({0, 0, 6, 6});
  Block* s = g.engine.createBlock({2, 2}, g.registry.steel(), false);
  Block* a = g.engine.getBlock(2, 1);
  s->moveToByDir(game::Dir::down);
  EXPECT_EQ(g.engine.getBlock(2, 1), s);
  EXPECT_EQ(g.engine.getBlock(2, 2), a);
  EXPECT_EQ(s->coor, (game::IPoint{2, 1}));
  EXPECT_EQ(a->coor, (game::IPoint{2, 2}));
  // Row 1 less half of the grid's height of 6, at 0.16 a cell: -0.32.
  EXPECT_FLOAT_EQ(g.cells.find(s->blockObject)->position.y, (1 - 3) * 0.16f);
  EXPECT_EQ(s->getNeighborBlock(0), a);
  EXPECT_EQ(s->getNeighborBlock(4), a);  // folds to up
  // The reference has to be taken before the removal; it keeps the block alive so that moveTo can
  // be called on a block the grid no longer holds.
  BlockPtr retired = g.engine.getBlockRef({2, 1});
  g.engine.removeBlock({2, 1});
  retired->moveTo({2, 2});
  EXPECT_EQ(g.engine.getBlock(2, 2), a);
}

TEST(BlockView, HeatMapTintsByTemperatureOrPressureButNotTheWaterRing) {
  KitGrid g({6, 6});
  Block* b = g.engine.createBlock({1, 1}, g.registry.steel(), false);
  b->setTemperature(321);
  b->press = 654;
  // Red is the value divided by 1000: 321 degrees gives 0.321 in mode 1 and a pressure of 654
  // gives 0.654 in mode 2. Outside tag 3 leaves the cell untinted although the mode is on, while
  // tag 5 does not.
  struct Case {
    int mode, tag;
    float red;
    bool heatMaterial;
  } cases[] = {{1, 0, 0.321f, true}, {2, 5, 0.654f, true}, {1, 3, 0, false}, {0, 0, 0, false}};
  for (const auto& c : cases) {
    // Starting from black makes the red of 0 in the last two rows prove that update left the tint
    // alone.
    g.cells.setTint(b->blockObject, {0, 0, 0, 1});
    g.sea.heatMap = c.mode;
    g.sea.outsideTags[{1, 1}] = c.tag;
    b->update(g.engine);
    EXPECT_NEAR(g.cells.find(b->blockObject)->tint().r, c.red, 1.0f / 255) << c.mode << "/" << c.tag;
    EXPECT_EQ(g.cells.find(b->blockObject)->heatMap, c.heatMaterial);
  }
  // Called directly, with the sea's mode left at 0 by the last row: opening paints plain blue
  // until an update tints by value, and closing brings back the type's normal colour.
  b->openHeatMapMode(true);
  EXPECT_EQ(g.cells.find(b->blockObject)->tint(), (glm::vec4{0, 0, 1, 1}));
  b->openHeatMapMode(false);
  EXPECT_EQ(g.cells.find(b->blockObject)->tint(), b->getType().normalColor);
  // A block made while the view is on starts blue.
  g.sea.heatMap = 1;
  Block* fresh = g.engine.createBlock({2, 2}, g.registry.steel(), false);
  EXPECT_EQ(g.cells.find(fresh->blockObject)->tint(), (glm::vec4{0, 0, 1, 1}));
}

TEST(BlockView, TypeConstantsAreSharedAndRetiredBlocksIgnoreSprites) {
  KitGrid g({6, 6});
  Block* a = g.engine.createBlock({1, 1}, g.registry.steel(), false);
  Block* b = g.engine.createBlock({2, 1}, g.registry.steel(), false);
  EXPECT_EQ(&a->getType(), &b->getType());
  EXPECT_EQ(a->getSprites(), g.registry.steel().getSprites());
  EXPECT_EQ(a->getTexturePath(), "blocks/steel");
  EXPECT_EQ(a->getPrice(), 3);
  EXPECT_EQ(a->getAttributeCardName(), "structure");
  // Held past the removal, since the grid's own reference goes with it and the next calls need a
  // living block.
  BlockPtr held = g.engine.getBlockRef({1, 1});
  g.engine.removeBlock({1, 1});
  held->setSpriteRect(1);  // no object: nothing happens
  EXPECT_TRUE(held->getBlockObject().isNull());
}

TEST(BlockView, AModSheetIsCutIntoSixteenPixelTilesFromTheTop) {
  testing_support::TempDir dir;
  std::vector<unsigned char> pixels(32 * 48 * 4, 255);
  // The sheet is 2 tiles wide and 3 high. Row 32, column 16 is pixel 32 x 32 + 16 = 1040, the top
  // left corner of tile 5, so finding the 7 there proves that rows count from the top and the
  // picture is not flipped.
  pixels[(32 * 32 + 16) * 4] = 7;  // red of the first pixel of the bottom right tile
  const auto file = (dir.path() / "sheet.png").string();
  ASSERT_TRUE(stbi_write_png(file.c_str(), 32, 48, 4, pixels.data(), 32 * 4));
  BlockSpriteSheet sheet = BlockSpriteSheet::load("mod/sheet", file, true);
  ASSERT_EQ(sheet.count(), 6);
  ASSERT_TRUE(sheet.hasPicture());
  EXPECT_EQ(sheet.image->rgba[(sheet.tiles[5].y * 32 + sheet.tiles[5].x) * 4], 7);
  EXPECT_EQ(sheet.tiles[0].x, 0);
  EXPECT_EQ(sheet.tiles[0].y, 0);
  EXPECT_EQ(sheet.tiles[1].x, 16);
  EXPECT_EQ(sheet.tiles[1].y, 0);
  EXPECT_EQ(sheet.tiles[4].y, 32);  // bottom row
  EXPECT_EQ(sheet.tiles[5].x, 16);
  testing_support::LogCapture log;
  // A missing file still gives a sheet with one tile but no picture, so code using index 0 has a
  // tile to refer to; the failure shows only in the log.
  const BlockSpriteSheet missing =
      BlockSpriteSheet::load("mod/none", (dir.path() / "none.png").string(), true);
  EXPECT_EQ(missing.count(), 1);
  EXPECT_FALSE(missing.hasPicture());
  EXPECT_TRUE(log.contains("none.png", engine::LogLevel::Info));
}

TEST(BlockText, InformationHasTwoPartsWithoutATextAndThreeWithOne) {
  KitGrid g({4, 4});
  Block* s = g.engine.createBlock({1, 1}, g.registry.steel(), false);
  // These tables are static and shared with other tests. The checks in between are EXPECT, which
  // do not leave the function, so the restore at the end is reached even when one fails.
  const auto savedTables = game::ILang::jsonDataArr;
  const bool savedLoaded = game::ILang::isLoaded;
  game::ILang::isLoaded = true;
  game::ILang::jsonDataArr.clear();
  // A key without a translation is shown as it is, and a type without an information text drops
  // that part instead of leaving an empty one between commas.
  EXPECT_EQ(s->getBasicInformation(), "steel,transmissivity:45,Specific heat capacity:460");
  game::ILang::jsonDataArr["information"] = {{"steel", "hull plate"}};
  game::ILang::jsonDataArr["main"] = {{"steel", "Steel"}};
  game::ILang::jsonDataArr["menu"] = {{"transmissivity", "Conductivity"}};
  EXPECT_EQ(s->getBasicInformation(), "Steel,hull plate,Conductivity:45,Specific heat capacity:460");
  game::ILang::jsonDataArr = savedTables;
  game::ILang::isLoaded = savedLoaded;
}

TEST(BlockBuilder, PlacementAndDeletionBookOneUnit) {
  KitGrid g({4, 4});
  Block* s = g.engine.createBlock({1, 1}, g.registry.steel(), false);
  s->onBuilderModeCreated();
  // The count is kept under the type's id, 2 for steel. Deleting gives the unit back, so placing
  // and deleting in turn must end at 0.
  EXPECT_EQ(g.registry.consumed[2], 1);
  s->onBuilderModeDeleted();
  EXPECT_EQ(g.registry.consumed[2], 0);
}

// 3 + 2 = 5 passes the four directions and folds to 1; sums of 3 or less stay as they are.
TEST(BlockTypes, DirectionsFoldOnce) {
  EXPECT_EQ(game::Dir::addDir(3, 2), 1);
  EXPECT_EQ(game::Dir::addDir(1, 2), 3);
  EXPECT_EQ(game::Dir::addDir(0, 2), 2);
}

}  // namespace
