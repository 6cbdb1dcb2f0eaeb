#include "game/Pooler/ShipFiles/ShipDesign.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/Blocks/SolidBlocks/LargeBlock.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "tests/game/Blocks/SolidBlocks/SolidTestTypes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SeaGrid.h"
#include "tests/support/TempDir.h"

namespace {

using game::IPoint;
using game::ShipDesign;
using game::ShipFileStatus;
using solid_test::SolidGrid;

constexpr int kSteel = 2, kPump = 10, kBindable = 120;

std::string bytesOf(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ShipDesign, EmptyGridWritesTheFixedText) {
  SolidGrid g({200, 200});
  EXPECT_EQ(ShipDesign::fromGrid(g.engine).toText(), R"({"sw":0,"sh":0,"w":2,"h":2,"blocks":{},"count":0})");
}

TEST(ShipDesign, RectangleAndRecordOrder) {
  SolidGrid g({200, 200});
  g.put(kSteel, {10, 20});
  ShipDesign one = ShipDesign::fromGrid(g.engine);
  EXPECT_EQ(one.toText(),
            R"({"sw":10,"sh":20,"w":1,"h":1,"blocks":{"0":{"id":2,"x":10,"y":20,"sa":0.0}},"count":1})");

  // Column by column: (8, 30) before (9, 7); the rectangle spans both.
  SolidGrid h({200, 200});
  h.put(kSteel, {9, 7});
  h.put(kSteel, {8, 30});
  ShipDesign two = ShipDesign::fromGrid(h.engine);
  ASSERT_EQ(two.records.size(), 2u);
  EXPECT_EQ(two.records[0].coor, IPoint(8, 30));
  EXPECT_EQ(two.records[1].coor, IPoint(9, 7));
  EXPECT_EQ((std::array{two.sw, two.sh, two.w, two.h}), (std::array{8, 7, 2, 24}));
}

// A design of several record kinds written to a file, read into a fresh grid and written again:
// the same bytes.
TEST(ShipDesign, WrittenReadAndWrittenAgainIsByteIdentical) {
  testing_support::TempDir dir;
  const std::string folder = dir.path().string() + "/ships/";
  SolidGrid g({200, 200});
  g.put(kSteel, {50, 60})->chargeAir(12.5f);
  auto* bindable = g.put<game::SolidBlock>(kBindable, {51, 60});
  bindable->setSettingValue(35);
  bindable->setBindId(game::BindId::Custom2);
  g.put<game::RotationBlock>(kPump, {51, 61})->setDir(3);
  g.put(kSteel, {70, 90});
  ASSERT_TRUE(ShipDesign::fromGrid(g.engine).save(folder, "Last Ship"));
  const std::string first = bytesOf(folder + "Last Ship.ship");

  auto read = ShipDesign::load(folder, "Last Ship");
  ASSERT_TRUE(read) << read.message;
  EXPECT_EQ(read.value->skippedRecords, 0);
  SolidGrid h({200, 200});
  EXPECT_EQ(read.value->placeInto(h.engine), 4);
  ASSERT_TRUE(ShipDesign::fromGrid(h.engine).save(folder, "Last Ship"));
  EXPECT_EQ(bytesOf(folder + "Last Ship.ship"), first);
  EXPECT_NE(first.find(R"("sw":50,"sh":60,"w":21,"h":31)"), std::string::npos) << first;
  // The parsed design writes the same text without a grid.
  EXPECT_EQ("\xEF\xBB\xBF" + read.value->toText(), first);
}

struct BadDesign {
  const char* what;
  const char* text;
  ShipFileStatus status;
  int records;  // kept when the status is Ok
  int skipped;
};

TEST(ShipDesign, BadFiles) {
  const BadDesign cases[] = {
      {"empty text", "", ShipFileStatus::NotJson, 0, 0},
      {"cut short", R"({"sw":0,"sh":0,"w":2,"h":2,"blocks":{"0":{"id":2,"x":10)", ShipFileStatus::NotJson, 0,
       0},
      {"an array", R"([1,2])", ShipFileStatus::BadLayout, 0, 0},
      {"no blocks", R"({"sw":0,"sh":0,"w":2,"h":2,"count":0})", ShipFileStatus::BadLayout, 0, 0},
      {"blocks not an object", R"({"blocks":[],"count":0})", ShipFileStatus::BadLayout, 0, 0},
      {"no count", R"({"blocks":{}})", ShipFileStatus::BadLayout, 0, 0},
      {"count not a number", R"({"blocks":{},"count":"many"})", ShipFileStatus::BadLayout, 0, 0},
      {"count below 0", R"({"blocks":{},"count":-1})", ShipFileStatus::BadLayout, 0, 0},
      {"count above the records", R"({"blocks":{"0":{"id":2,"x":10,"y":10}},"count":5})", ShipFileStatus::Ok,
       1, 4},
      {"count below the records",
       R"({"blocks":{"0":{"id":2,"x":10,"y":10},"1":{"id":2,"x":11,"y":10}},"count":1})", ShipFileStatus::Ok,
       1, 0},
      {"cell outside the grid",
       R"({"blocks":{"0":{"id":2,"x":200,"y":10},"1":{"id":2,"x":-1,"y":5},"2":{"id":2,"x":3,"y":3}},"count":3})",
       ShipFileStatus::Ok, 1, 2},
      {"record without y", R"({"blocks":{"0":{"id":2,"x":10},"1":{"id":2,"x":3,"y":3}},"count":2})",
       ShipFileStatus::Ok, 1, 1},
      {"record not an object", R"({"blocks":{"0":7,"1":{"id":2,"x":3,"y":3}},"count":2})", ShipFileStatus::Ok,
       1, 1},
      {"numbers as strings", R"({"blocks":{"0":{"id":"2","x":"3","y":"4"}},"count":"1"})", ShipFileStatus::Ok,
       1, 0},
  };
  for (const BadDesign& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::LogCapture log;
    auto result = ShipDesign::parse(c.text, {200, 200});
    EXPECT_EQ(result.status, c.status) << result.message;
    EXPECT_EQ(bool(result), c.status == ShipFileStatus::Ok);
    if (!result) {
      EXPECT_FALSE(result.message.empty());
      continue;
    }
    EXPECT_EQ(static_cast<int>(result.value->records.size()), c.records);
    EXPECT_EQ(result.value->skippedRecords, c.skipped);
    if (c.skipped > 0) {
      EXPECT_GE(log.count(engine::LogLevel::Error), 1);
    }
  }
}

TEST(ShipDesign, RecordsAreReadByPositionNotByName) {
  auto r = ShipDesign::parse(R"({"blocks":{"1":{"id":2,"x":8,"y":8},"0":{"id":2,"x":9,"y":9}},"count":2})");
  ASSERT_TRUE(r);
  ASSERT_EQ(r.value->records.size(), 2u);
  EXPECT_EQ(r.value->records[0].coor, IPoint(8, 8));
  EXPECT_EQ(r.value->records[1].coor, IPoint(9, 9));
}

// A failed read leaves the caller's grid as it was: nothing is placed before the whole text is checked.
TEST(ShipDesign, MissingOrCorruptFileLeavesTheGridAlone) {
  testing_support::TempDir dir;
  const std::string folder = dir.path().string() + "/";
  SolidGrid g({200, 200});
  g.put(kSteel, {30, 30});
  const std::string before = ShipDesign::fromGrid(g.engine).toText();

  auto missing = ShipDesign::load(folder, "nothing here");
  EXPECT_EQ(missing.status, ShipFileStatus::Missing);
  EXPECT_NE(missing.message.find("nothing here.ship"), std::string::npos) << missing.message;

  std::ofstream(folder + "broken.ship") << R"({"sw":0,"blocks":{"0":{"id":2,"x":40,"y":40}},"cou)";
  auto broken = ShipDesign::load(folder, "broken");
  EXPECT_EQ(broken.status, ShipFileStatus::NotJson);
  EXPECT_EQ(ShipDesign::fromGrid(g.engine).toText(), before);
}

TEST(ShipDesign, NamesStayOneComponentOfTheFolder) {
  const std::string folder = "/data/ships/";
  struct Case {
    const char* name;
    const char* path;
  } cases[] = {
      {"Last Ship", "/data/ships/Last Ship.ship"},
      {"", "/data/ships/unname.ship"},
      {"../../etc/passwd", "/data/ships/_.._etc_passwd.ship"},
      {"..\\up", "/data/ships/_up.ship"},
      {"..", "/data/ships/unname.ship"},
      {"a\nb", "/data/ships/a_b.ship"},
      {"what?.", "/data/ships/what_.ship"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShipDesign::pathOf(folder, c.name), c.path) << c.name;
}

// Every multi-cell type of the real registry, placed as the builder places it, with the large-block
// keys of its records rewritten the way a shared or edited file may hold them: values other than
// 0 and 1, a machine whose origin cell is gone, one whose origin cell is broken, one whose origin
// cell holds another type. The first save settles them; the next saves are the same bytes.
TEST(ShipDesign, ReSavingAnyLoadedDesignGivesTheSameBytesTheSecondTime) {
  using Grid = testing_support::SeaGrid<testing_support::FakeSea>;
  std::string text;
  {
    Grid g({200, 200});
    int x = 10, y = 10;
    for (int id = 2; id < g.registry->getBlockCount(); ++id) {
      const game::Block* b = g.registry->getBlockById(id);
      if (!b || !b->isLargerBlock()) continue;
      ASSERT_TRUE(g.placeBlock({x, y}, b->getName())) << b->getName();
      x += 8;
      if (x > 180) x = 10, y += 8;
    }
    ShipDesign d = ShipDesign::fromGrid(g.engine);
    const game::Json values[] = {"nan", 2147483647, 1000000, "1", 0, 1, -1, true, "", nullptr};
    int turn = 0, origins = 0;
    for (game::ShipDesignRecord& r : d.records) {
      const bool origin = game::IUtils::getJsonValue2Bool(r.data, "io");
      r.data["ib"] = values[turn++ % std::size(values)];
      r.data["io"] = values[turn++ % std::size(values)];
      if (!origin) continue;
      switch (origins++ % 4) {
        case 1: r.data["ib"] = 1; break;                      // the machine is broken
        case 2: r.data["id"] = 2; break;                      // the origin cell holds steel
        case 3: r.data["x"] = 199, r.data["y"] = 199; break;  // the origin cell is elsewhere
      }
    }
    text = d.toText();
  }
  auto resave = [](const std::string& in) {
    Grid g({200, 200});
    auto read = ShipDesign::parse(in, {200, 200});
    EXPECT_TRUE(read) << read.message;
    read.value->placeInto(g.engine);
    return ShipDesign::fromGrid(g.engine).toText();
  };
  const std::string once = resave(text);
  EXPECT_EQ(resave(once), once);
}

// The largest design the game can write, the whole grid tiled with the machine of the longest
// record, reads within the design limit with room to spare.
TEST(ShipDesign, TheFullestDesignReadsWellWithinTheLimit) {
  testing_support::SeaGrid<testing_support::FakeSea> g({200, 200});
  const auto* engine = dynamic_cast<const game::LargeBlock*>(g.registry->getBlockByName("steamEngine"));
  ASSERT_TRUE(engine);
  const IPoint size = engine->getSize();
  for (int x = 0; x + size.x <= 200; x += size.x)
    for (int y = 0; y + size.y <= 200; y += size.y) ASSERT_TRUE(g.placeBlock({x, y}, "steamEngine"));
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 200; ++y)
      if (!g.at({x, y})) g.put({x, y}, "steel");  // the edge the machines do not tile
  const std::string text = ShipDesign::fromGrid(g.engine).toText();
  EXPECT_LT(text.size(), game::FileLimits::design.maxBytes / 3);
  auto read = ShipDesign::parse(text, {200, 200});
  ASSERT_TRUE(read) << read.message;
  EXPECT_EQ(read.value->records.size(), 40000u);
}

}  // namespace
