/*
 * Checks how a block becomes a JSON record and comes back, first by the exact text of each base
 * class's record and then by saving a grid, loading it into an empty one and saving again. The
 * remaining tests feed load records that the game would not write: values out of range, absent
 * keys, unknown types and cells outside the grid. Large machines take most of the care, since each
 * cell has its own record and the offset in it is what ties the cell to its origin.
 */
#include "game/Blocks/BlockSaveRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "game/Utils/IUtils.h"
#include "tests/game/Blocks/SolidBlocks/SolidTestTypes.h"
#include "tests/support/LogCapture.h"

namespace {

using game::Block;
using game::BlockPtr;
using game::BlockSaveRecord;
using game::IPoint;
using game::IUtils;
using game::Json;
using game::LargeBlock;
using game::LargeFlipBlock;
using game::RotationBlock;
using game::SolidBlock;
using solid_test::SolidGrid;
using testing_support::LogCapture;

// Type ids as they stand in the records; the expected texts below repeat them as the "id" value.
constexpr int kSteel = 2, kPropeller = 9, kPump = 10, kWireless = 16, kSteamEngine = 67, kBindable = 120;

// Comparing text rather than parsed values also pins the order of the keys and the way numbers are
// written, such as 0.0 for a float.
std::string recordText(Block& b) { return IUtils::toJsonText(BlockSaveRecord::write(b)); }

// Places a block the way the builder does. For a large type the builder call fills in the other
// cells with the given cell as origin, so the block is read back from the grid at the end.
Block* place(SolidGrid& g, int id, IPoint at) {
  Block* b = g.engine.createBlockBase(at, *g.registry.getBlockById(id), true);
  b->onBuilderModeCreated();
  return g.engine.getBlock(at);
}

// Null for an empty cell or a block that is not large; the callers below use it only on cells they
// have just filled.
LargeBlock* large(SolidGrid& g, IPoint c) { return dynamic_cast<LargeBlock*>(g.engine.getBlock(c)); }

// The result is dereferenced unchecked, so the text must be well-formed JSON.
Json parse(const std::string& text) { return *IUtils::parseJson(text); }

TEST(BlockSaveRecord, ExactKeysOfEachBaseClass) {
  SolidGrid g({200, 200});
  Block* steel = g.put(kSteel, {100, 50});
  EXPECT_EQ(recordText(*steel), R"({"id":2,"x":100,"y":50,"sa":0.0})");

  auto* bindable = g.put<SolidBlock>(kBindable, {101, 50});
  EXPECT_EQ(recordText(*bindable), R"({"id":120,"x":101,"y":50,"sa":0.0,"b":0,"s":0})");
  // The binding is written as its number, 5 for Custom2, and the setting as a plain integer.
  bindable->setBindId(game::BindId::Custom2);
  bindable->setSettingValue(35);
  bindable->chargeAir(12.5f);
  EXPECT_EQ(recordText(*bindable), R"({"id":120,"x":101,"y":50,"sa":12.5,"b":5,"s":35})");

  auto* wireless = g.put<SolidBlock>(kWireless, {102, 50});
  EXPECT_EQ(recordText(*wireless), R"({"id":16,"x":102,"y":50,"sa":0.0,"cs":0.0,"hci":0})");
  // With something collected, hci turns to 1 and the keys a and l appear; before that they are
  // absent, not empty. The info's own 4.0 is not written: cs comes from the block's amount, set to
  // 8 on the next line.
  wireless->onCollectScientific(std::make_unique<game::CollectedScientificInfo>("reef", 4.0f, 2));
  wireless->collectedScientific = 8;
  EXPECT_EQ(recordText(*wireless), R"({"id":16,"x":102,"y":50,"sa":0.0,"cs":8.0,"hci":1,"a":"reef","l":2})");

  auto* pump = g.put<RotationBlock>(kPump, {103, 50});
  pump->setDir(2);
  EXPECT_EQ(recordText(*pump), R"({"id":10,"x":103,"y":50,"sa":0.0,"dir":2})");

  // The origin is (110, 50), so cell (111, 53) carries the offset 1, 3. Only the origin's record
  // has io 1.
  place(g, kPropeller, {110, 50});
  EXPECT_EQ(recordText(*g.engine.getBlock(111, 53)),
            R"({"id":9,"x":111,"y":53,"sa":0.0,"b":0,"s":0,"ib":0,"io":0,"ox":1,"oy":3})");
  EXPECT_EQ(recordText(*g.engine.getBlock(110, 50)),
            R"({"id":9,"x":110,"y":50,"sa":0.0,"b":0,"s":0,"ib":0,"io":1,"ox":0,"oy":0})");

  place(g, kSteamEngine, {120, 50});
  // Turning the origin flips the whole machine, which is why a different cell, (122, 51), is the
  // one checked for isFlip 1.
  g.engine.getBlock(120, 50)->onRotateButtonClick();
  EXPECT_EQ(recordText(*g.engine.getBlock(122, 51)),
            R"({"id":67,"x":122,"y":51,"sa":0.0,"b":0,"s":0,"ib":0,"io":0,"ox":2,"oy":1,"isFlip":1})");
}

// Every block of the grid's rectangle written, then read into a fresh grid in grid order.
std::vector<Json> saveAll(SolidGrid& g, game::IRect r) {
  std::vector<Json> out;
  // Columns from the left, each from its lowest row. Offsets are never negative, so a machine's
  // origin is written, and later loaded, before its other cells.
  for (int x = r.x; x < r.x + r.with; ++x)
    for (int y = r.y; y < r.y + r.height; ++y)
      if (Block* b = g.engine.getBlock(x, y)) out.push_back(BlockSaveRecord::write(*b));
  return out;
}

TEST(BlockSaveRecord, EachBaseClassRoundTrips) {
  SolidGrid g;
  g.put(kSteel, {2, 2})->chargeAir(40);
  auto* bindable = g.put<solid_test::Bindable>(kBindable, {3, 2});
  bindable->setBindId(game::BindId::PowerBar);
  bindable->setSettingValue(64);
  auto* wireless = g.put<SolidBlock>(kWireless, {4, 2});
  wireless->onCollectScientific(std::make_unique<game::CollectedScientificInfo>("trench", 4.0f, 3));
  wireless->collectedScientific = 6;
  g.put<RotationBlock>(kPump, {5, 2})->setDir(3);
  place(g, kPropeller, {6, 2});
  large(g, {6, 2})->setSettingValue(9);
  large(g, {6, 2})->setBindId(game::BindId::OnAtStart);
  place(g, kSteamEngine, {10, 2});
  // Clicked on the middle cell this time, not the origin; the flip must still reach all nine
  // cells.
  g.engine.getBlock(11, 3)->onRotateButtonClick();

  const game::IRect all{0, 0, 20, 10};
  const std::vector<Json> first = saveAll(g, all);
  SolidGrid h;
  // Stops at the first record that does not load, since the checks further down dereference blocks
  // of the new grid without testing them.
  for (const Json& r : first) ASSERT_NE(BlockSaveRecord::load(h.engine, r), nullptr) << IUtils::toJsonText(r);
  const std::vector<Json> second = saveAll(h, all);
  // Has to be an ASSERT: the loop below indexes both lists by the size of the first.
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i)
    EXPECT_EQ(IUtils::toJsonText(first[i]), IUtils::toJsonText(second[i]));

  EXPECT_FLOAT_EQ(h.engine.getBlock(2, 2)->getStoreAir(), 40);
  auto* b = dynamic_cast<solid_test::Bindable*>(h.engine.getBlock(3, 2));
  EXPECT_EQ(b->getCurrentSettingValue(), 64);
  EXPECT_EQ(b->changes, 1);  // the load sets the value through setSettingValue
  // PowerBar is stored as 3, and OnAtStart, checked further down, as 6.
  EXPECT_EQ(b->getCurrentBindId(), 3);
  auto* w = dynamic_cast<SolidBlock*>(h.engine.getBlock(4, 2));
  ASSERT_NE(w->getCollectedScientificInfo(), nullptr);
  EXPECT_EQ(w->getCollectedScientificInfo()->name, "trench");
  EXPECT_EQ(w->getCollectedScientificInfo()->layered, 3);
  EXPECT_FLOAT_EQ(w->getCollectedScientific(), 6);
  auto* pump = dynamic_cast<RotationBlock*>(h.engine.getBlock(5, 2));
  EXPECT_EQ(pump->getDir(), 3);
  // The drawn cell must be turned as well, not just the block's own direction.
  EXPECT_EQ(h.cells.find(pump->getBlockObject())->rotation, 3);
  for (int x = 6; x <= 8; ++x)
    for (int y = 2; y <= 6; ++y) {
      // The setting and the binding were given to the origin alone, yet all 15 cells must hold
      // them after the load. The sprite follows from the offset: the origin of this 3 x 5 machine
      // shows tile 0 + 3 x 4 = 12.
      LargeBlock* cell = large(h, {x, y});
      EXPECT_EQ(cell->getOffset(), IPoint(x - 6, y - 2));
      EXPECT_FALSE(cell->getIsBroken());
      EXPECT_EQ(cell->getCurrentSettingValue(), 9);
      EXPECT_EQ(cell->getCurrentBindId(), 6);
      EXPECT_EQ(h.sprite(*cell), cell->tileIndex(cell->getOffset()));
    }
  for (int x = 10; x <= 12; ++x)
    for (int y = 2; y <= 4; ++y) {
      auto* cell = dynamic_cast<LargeFlipBlock*>(h.engine.getBlock(x, y));
      EXPECT_TRUE(cell->getIsFlip());
      // The mirrored pictures begin at index 10, so the middle cell, tile 4, shows sprite 14.
      EXPECT_EQ(h.sprite(*cell), 10 + cell->tileIndex(cell->getOffset()));
    }
}

TEST(BlockSaveRecord, ABrokenCellLoadsAsAStandAlonePiece) {
  SolidGrid g;
  place(g, kSteamEngine, {10, 2});
  // The record made next keeps the old offset 2, 2 beside ib 1. On loading, the broken flag wins:
  // the piece takes offset 0, 0 and stays at (12, 4) instead of looking for an origin at (10, 2).
  g.engine.removeBlock({10, 2});  // the origin is gone: every cell reports broken
  const Json record = BlockSaveRecord::write(*g.engine.getBlock(12, 4));
  EXPECT_EQ(IUtils::toJsonText(record),
            R"({"id":67,"x":12,"y":4,"sa":0.0,"b":0,"s":0,"ib":1,"io":0,"ox":2,"oy":2,"isFlip":0})");
  SolidGrid h;
  LargeBlock* piece = dynamic_cast<LargeBlock*>(BlockSaveRecord::load(h.engine, record));
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->getOffset(), IPoint(0, 0));
  EXPECT_TRUE(piece->getIsBroken());
  EXPECT_EQ(piece->getCoor(), IPoint(12, 4));
}

TEST(BlockSaveRecord, ValuesFromAFileAreHeldWithinWhatTheBlockAccepts) {
  SolidGrid g;
  // Each check casts statically, relying on the record's id to decide the class that load creates.
  // Values are held to the nearest end of their range: a setting of 5000 becomes 100 and a binding
  // of 99 the last one. Direction 7 would give 3 by folding as well, so it is -2 giving 0 that
  // shows the value is clamped. Offset 99, -5 becomes 2, 0 in the 3 x 5 propeller.
  struct Case {
    const char* record;
    std::function<void(Block&)> check;
  } cases[] = {
      {R"({"id":120,"x":5,"y":5,"sa":1e9,"b":99,"s":5000})",
       [](Block& b) {
         auto& s = static_cast<SolidBlock&>(b);
         EXPECT_EQ(s.getCurrentSettingValue(), 100);
         EXPECT_EQ(s.getCurrentBindId(), game::BindId::OnAtStart);
         EXPECT_FLOAT_EQ(s.getStoreAir(), 300);
       }},
      {R"({"id":120,"x":5,"y":5,"sa":-4,"b":-3,"s":-7})",
       [](Block& b) {
         auto& s = static_cast<SolidBlock&>(b);
         EXPECT_EQ(s.getCurrentSettingValue(), 0);
         EXPECT_EQ(s.getCurrentBindId(), 0);
         EXPECT_FLOAT_EQ(s.getStoreAir(), 0);
       }},
      {R"({"id":16,"x":5,"y":5,"sa":0,"cs":"nan","hci":1,"a":"reef","l":-3})",
       [](Block& b) {
         auto& s = static_cast<SolidBlock&>(b);
         ASSERT_NE(s.getCollectedScientificInfo(), nullptr);
         EXPECT_EQ(s.getCollectedScientificInfo()->layered, 0);
         EXPECT_FLOAT_EQ(s.getCollectedScientific(), 0);
       }},
      {R"({"id":10,"x":5,"y":5,"sa":0,"dir":7})",
       [](Block& b) { EXPECT_EQ(static_cast<RotationBlock&>(b).getDir(), 3); }},
      {R"({"id":10,"x":5,"y":5,"sa":0,"dir":-2})",
       [](Block& b) { EXPECT_EQ(static_cast<RotationBlock&>(b).getDir(), 0); }},
      {R"({"id":9,"x":20,"y":20,"sa":0,"b":0,"s":0,"ib":0,"io":0,"ox":99,"oy":-5})",
       [](Block& b) { EXPECT_EQ(static_cast<LargeBlock&>(b).getOffset(), IPoint(2, 0)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    // The grid is shared by all cases and most of them use cell (5, 5), so a load must also work
    // where a block already stands.
    Block* b = BlockSaveRecord::load(g.engine, parse(c.record));
    ASSERT_NE(b, nullptr);
    c.check(*b);
  }
}

// Cell (1, 2) with offset 2, 4 puts the origin at (-1, -2). The cell is kept as a piece of its own
// with no origin block, rather than dropped.
TEST(BlockSaveRecord, ACellWhoseOriginLiesOutsideTheGridLoadsAsABrokenPiece) {
  SolidGrid g;
  LogCapture log;
  auto* cell = dynamic_cast<LargeBlock*>(BlockSaveRecord::load(
      g.engine, parse(R"({"id":9,"x":1,"y":2,"sa":0,"b":0,"s":0,"ib":0,"io":0,"ox":2,"oy":4})")));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->getOffset(), IPoint(0, 0));
  EXPECT_TRUE(cell->getIsBroken());
  EXPECT_EQ(cell->getOrgBlock(), nullptr);
  EXPECT_TRUE(log.contains("origin outside the grid", engine::LogLevel::Info));
}

TEST(BlockSaveRecord, RecordsOfUnknownTypesOrCellsAreSkippedWithALogLine) {
  const char* records[] = {
      R"({"id":182,"x":5,"y":5,"sa":0})",
      R"({"id":4999,"x":5,"y":5,"sa":0})",
      R"({"id":7000,"x":5,"y":5,"sa":0})",
      R"({"id":2,"x":50,"y":5,"sa":0})",
  };
  for (const char* r : records) {
    SCOPED_TRACE(r);
    // A new grid and log for each record, so that neither a block nor a log line from an earlier
    // one can satisfy the checks.
    SolidGrid g;
    LogCapture log;
    EXPECT_EQ(BlockSaveRecord::load(g.engine, parse(r)), nullptr);
    EXPECT_EQ(g.engine.getBlock(5, 5), nullptr);
    EXPECT_TRUE(log.contains("block record skipped", engine::LogLevel::Info));
  }
}

// Only id and position are given. The block must still load, with each missing value at zero, and
// the log must mention it; the line is captured at Info level although its text says Warning.
TEST(BlockSaveRecord, AbsentKeysReadAsZero) {
  SolidGrid g;
  LogCapture log;
  auto* b = dynamic_cast<solid_test::Bindable*>(
      BlockSaveRecord::load(g.engine, parse(R"({"id":120,"x":5,"y":5})")));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->getCurrentSettingValue(), 0);
  EXPECT_EQ(b->getCurrentBindId(), 0);
  EXPECT_FLOAT_EQ(b->getStoreAir(), 0);
  EXPECT_TRUE(log.contains("[Warning] Can't Parse()", engine::LogLevel::Info));
}

}  // namespace
