#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/Blocks/Machines/Cargo/CargoArea.h"
#include "game/Blocks/Machines/Cargo/Cargohold.h"
#include "game/Blocks/Machines/Cargo/ItemDepositor.h"
#include "tests/support/IndustryKit.h"

namespace {

using game::IPoint;
using testing_support::FakeStation;
using testing_support::IndustryGrid;

// A depositor or extractor facing up at (5, 5): front (5, 6), right (6, 5), back (5, 4),
// left (4, 5).
constexpr IPoint kAt{5, 5}, kFront{5, 6}, kBack{5, 4};

struct DockRig {
  explicit DockRig(const char* name, int setting = 0, int bookSize = game::kBuiltInBlockCount)
      : station(*g.registry, bookSize) {
    machine = g.place<game::SolidBlock>(kAt, name, 0, setting);
    g.startPlay();
    machine->onWorldModeClick();  // switched on
    g.sea.docked = &station;
  }
  bool running() const {
    if (auto* d = dynamic_cast<game::ItemDepositor*>(machine)) return d->isRun;
    return dynamic_cast<game::ItemExtractor*>(machine)->isRun;
  }
  IndustryGrid g;
  FakeStation station;
  game::SolidBlock* machine = nullptr;
};

// Any storable block in front goes into the store of its tag while there is room; blocks of
// store tag 0 (water, gases, air) stay.
TEST(ItemDepositor, PutsTheStorableBlockInFrontIntoTheStation) {
  struct Case {
    const char* block;
    int soildRoom, liquidRoom;
    bool deposited;
  } cases[] = {{"distilledWater", 100, 0, false}, {"distilledWater", 0, 1, true},
               {"copper", 0, 100, false},         {"copper", 1, 0, true},
               {"grinder", 5, 0, true},           {"water", 100, 100, false},
               {"hydrogen", 100, 100, true},      {"dieselGas", 100, 100, false},
               {"air", 100, 100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.block) + " " + std::to_string(c.soildRoom) + "/" +
                 std::to_string(c.liquidRoom));
    DockRig r("itemDepositor");
    r.station.canStoreSoild = c.soildRoom;
    r.station.canStoreLiquid = c.liquidRoom;
    r.g.put(kFront, c.block);
    r.g.tick(kAt);
    EXPECT_EQ(r.g.nameAt(kFront), c.deposited ? "air" : c.block);
    EXPECT_EQ(r.station.count(c.block), c.deposited ? 1 : 0);
    EXPECT_TRUE(r.running());
  }
}

TEST(ItemExtractor, MakesOneBlockOfTheSampleTypePerTickWhileTheStationHoldsIt) {
  DockRig r("itemExtractor", 1);  // the sample on the back side
  auto* x = dynamic_cast<game::ItemExtractor*>(r.machine);
  EXPECT_EQ(x->targetDir, 2);
  r.g.put(kBack, "copper");
  r.station.addCargos(r.g.proto("copper").blockId, 3);
  int made = 0;
  for (int t = 0; t < 5; ++t) {
    r.g.tick(kAt);
    if (r.g.nameAt(kFront) == "copper") {
      ++made;
      r.g.put(kFront, "air");
    }
  }
  EXPECT_EQ(made, 3);
  EXPECT_EQ(r.station.count("copper"), 0);
  EXPECT_EQ(r.station.soildCount, 0);
  EXPECT_EQ(r.g.nameAt(kBack), "copper");  // the sample only names the type
}

TEST(ItemExtractor, NothingComesOutForAnOccupiedFrontASampleOfTagZeroOrAnEmptyStore) {
  struct Case {
    const char* front;
    const char* sample;
    int stock;
  } cases[] = {{"stone", "copper", 5}, {"air", "air", 5}, {"air", "dieselGas", 5}, {"air", "copper", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.front) + " " + c.sample);
    DockRig r("itemExtractor", 0);  // the sample on the right side
    r.g.put({6, 5}, c.sample);
    r.g.put(kFront, c.front);
    r.station.cargoCounts[r.g.proto(c.sample).blockId] = c.stock;
    r.g.tick(kAt);
    EXPECT_EQ(r.g.nameAt(kFront), c.front);
    EXPECT_EQ(r.station.cargoCounts[r.g.proto(c.sample).blockId], c.stock);
  }
}

// Away from a station both draw their power and show running, and exchange nothing.
TEST(DockingBlocks, NotDockedTheyDrawPowerShowRunningAndMoveNothing) {
  for (const char* name : {"itemDepositor", "itemExtractor"}) {
    SCOPED_TRACE(name);
    DockRig r(name);
    r.g.sea.docked = nullptr;
    r.g.put(kFront, std::string(name) == "itemDepositor" ? "copper" : "air");
    r.g.put({6, 5}, "copper");
    r.station.addCargos(r.g.proto("copper").blockId, 5);
    r.g.tick(kAt, 2);
    EXPECT_EQ(r.g.sea.pools.electricCalls, 2);
    EXPECT_TRUE(r.running());
    EXPECT_EQ(r.g.nameAt(kFront), std::string(name) == "itemDepositor" ? "copper" : "air");
    EXPECT_EQ(r.station.count("copper"), 5);
    const int shown = r.g.spriteAt(kAt);
    EXPECT_EQ(shown, std::string(name) == "itemDepositor" ? 1 : 3);  // the running picture
  }
}

// A block whose id the station's book has no entry for (a type registered after the book
// was made) stays where it is.
TEST(DockingBlocks, ABlockOutsideTheStationsBookIsNotExchanged) {
  DockRig r("itemDepositor", 0, 50);
  r.g.put(kFront, "ironOre");  // id 91
  r.g.tick(kAt);
  EXPECT_EQ(r.g.nameAt(kFront), "ironOre");
}

TEST(ItemExtractor, ItsPictureShowsTheSampleSideAndWhetherItRan) {
  for (int setting = 0; setting <= 2; ++setting) {
    SCOPED_TRACE(setting);
    DockRig r("itemExtractor", setting);
    EXPECT_EQ(r.g.spriteAt(kAt), setting);
    r.g.tick(kAt, 2);  // the picture shows the state of the tick before
    EXPECT_EQ(r.g.spriteAt(kAt), setting + 3);
  }
}

// ---- cargo holds and the cargo space ----------------------------------------------------------

// A 9 x 7 ship at (3, 2) whose outer ring is the wall; everything off the ship is far outside.
struct Room {
  static inline const game::IRect kShip{3, 2, 9, 7};
  explicit Room(const std::vector<const char*>& walls) {
    for (int x = 0; x < 20; ++x)
      for (int y = 0; y < 12; ++y) {
        const bool onShip =
            x >= kShip.x && x < kShip.x + kShip.with && y >= kShip.y && y < kShip.y + kShip.height;
        if (!onShip) g.sea.pools.outsideTags[{x, y}] = 1;
        const bool wall = onShip && (x == kShip.x || y == kShip.y || x == kShip.x + kShip.with - 1 ||
                                     y == kShip.y + kShip.height - 1);
        if (wall) g.place({x, y}, walls[(x + y) % walls.size()]);
      }
  }
  IndustryGrid g{{20, 12}};
};

TEST(CargoArea, ARoomWalledWithCargoHoldsAndMachinesIsCargoSpace) {
  Room room({"cargohold", "woodCargohold", "grinder", "transfer", "itemDepositor"});
  const auto area = game::CargoArea::build(room.g.engine, room.g.sea, Room::kShip);
  std::vector<IPoint> inside;
  for (int x = 4; x <= 10; ++x)
    for (int y = 3; y <= 7; ++y) inside.push_back({x, y});
  EXPECT_EQ(area.cargoCoors(), inside);
  EXPECT_EQ(area.tag({5, 5}), 1);
  EXPECT_EQ(area.tag({3, 2}), 0);  // a wall
  EXPECT_EQ(area.tag({0, 0}), 0);
}

TEST(CargoArea, TheSameRoomWalledWithPlainSteelIsNot) {
  Room room({"steel"});
  EXPECT_TRUE(game::CargoArea::build(room.g.engine, room.g.sea, Room::kShip).cargoCoors().empty());
  Room leaky({"cargohold"});
  leaky.g.place({7, 2}, "steel");  // one plain block in the wall opens the room
  EXPECT_TRUE(game::CargoArea::build(leaky.g.engine, leaky.g.sea, Room::kShip).cargoCoors().empty());
}

// The wooden hold is wood under another name: it burns with the ship's air.
TEST(WoodCargohold, BurnsLikeWood) {
  IndustryGrid g;
  auto* hold = g.place<game::WoodCargohold>(kAt, "woodCargohold");
  ASSERT_NE(hold, nullptr);
  EXPECT_FLOAT_EQ(hold->getCalorific(), 395.0f);
  EXPECT_FLOAT_EQ(hold->getBurningPoint(), 270.0f);
  EXPECT_EQ(hold->getCanStoreAir(), 0.0f);
  hold->setTemperature(300.0f);
  g.tick(kAt);
  EXPECT_TRUE(hold->getIsBurning());
  EXPECT_EQ(g.spriteAt(kAt), game::Wood::m_buringSpriteIndex);
  EXPECT_LT(hold->getCalorific(), 395.0f);
}

}  // namespace
