// Stations and their stores: the cargo table, the component table, station snapshots from the
// save, ids of placed stations, the dock test and its countdown, charging, components coming and
// going, and where the main station's counts come from.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <glm/geometric.hpp>
#include <optional>

#include "engine/Engine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Career/Station.h"
#include "game/Pooler/Career/StationComponent.h"
#include "game/Pooler/Pooler.h"
#include "game/Stations/StationsManager.h"
#include "game/Utils/IUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using game::BlocksManager;
using game::CargoRows;
using game::ISecretLoad;
using game::Station;
using game::StationRecord;
using game::StationStore;

// The real registry over a fresh world folder; ids of each store tag found in it.
class StationsTest : public ::testing::Test {
 protected:
  // The registry is a process-wide singleton, so earlier state is dropped first and only then is
  // the save layer set up. Ids are grouped by their store tag instead of being written into the
  // tests. The scan runs upwards, so each list is in ascending order, which the bulk-add test
  // relies on.
  void SetUp() override {
    reset();
    ISecretLoad::init();
    registry = &BlocksManager::get();
    for (int id = 0; id < registry->getIdStack(); ++id) {
      if (registry->getCanStoreInSoild(id)) soild.push_back(id);
      if (registry->getCanStoreInLiquid(id)) liquid.push_back(id);
      if (!registry->getCanStoreInSoild(id) && !registry->getCanStoreInLiquid(id)) none.push_back(id);
    }
    // Two different solid ids are the minimum: the bulk-add test fills one store with both, and
    // the wood test needs a solid that is not wood. A failed assertion in SetUp keeps the test
    // body from running and indexing an empty list.
    ASSERT_GE(soild.size(), 2u);
    ASSERT_FALSE(liquid.empty());
    ASSERT_FALSE(none.empty());
  }
  // The handed-over counts, the ship-list flag and the remembered launch station are statics that
  // reset() does not touch. Left set, they would decide which counts the next test reads.
  void TearDown() override {
    game::Pooler::mainStationRemaindeCargoCounts.clear();
    game::Pooler::IS_Form_StationCenter = false;
    Station::launchCargoMainId.reset();
    reset();
  }
  static void reset() {
    BlocksManager::reset();
    ISecretLoad::reset();
    game::GameSetting::reset();
    game::GamePath::reset();
  }
  // Builds a bare store without a Station or a scene. The counts are indexed by block id, so they
  // must be as long as the registry's id range before anything is added; the capacities are then
  // added through addStore, with none for power.
  StationStore store(int soildCap, int liquidCap) const {
    StationStore s;
    s.blocksManager = registry;
    s.cargoCounts.assign(static_cast<size_t>(registry->getIdStack()), 0);
    s.addStore(soildCap, liquidCap, 0);
    return s;
  }

  testing_support::TempDir dir;
  const BlocksManager* registry = nullptr;
  std::vector<int> soild, liquid, none;
};

TEST_F(StationsTest, ASingleAddPutsWhatFitsAndNothingIntoAFullOrOverfullStore) {
  struct Case {
    const char* name;
    char tag;  // 's' solid, 'l' liquid, 'n' not storable
    // For storable cargo expectCanAdd is the smaller of the count and the free room, and it may be
    // negative: 300 - 400 gives -100. For an id without a store tag the count comes back unchanged
    // (10), although addCargos then stores nothing. A result above zero is therefore no proof that
    // the cargo will be stored.
    int capacity, held, add, expectCanAdd, expectHeld;
  } cases[] = {
      {"fits", 's', 300, 100, 10, 10, 110},
      {"room of 5", 's', 300, 295, 10, 5, 300},
      {"full", 's', 300, 300, 10, 0, 300},
      {"over capacity (a warehouse deleted)", 's', 300, 400, 10, -100, 400},
      {"liquid room", 'l', 30, 0, 40, 30, 30},
      {"not storable", 'n', 300, 0, 10, 10, 0},
      {"a negative count adds nothing", 's', 300, 0, -5, -5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int id = c.tag == 's' ? soild[0] : c.tag == 'l' ? liquid[0] : none[0];
    StationStore s = store(c.tag == 'l' ? 0 : c.capacity, c.tag == 'l' ? c.capacity : 0);
    // Written straight into the array because addCargos would stop at the capacity and could never
    // produce the 400 of 300 case. updateStoreCount then has to rebuild the totals from the array.
    s.cargoCounts[id] = c.held;
    s.updateStoreCount();
    EXPECT_EQ(s.isCanAddCargos(id, c.add), c.expectCanAdd);
    s.addCargos(id, c.add);
    EXPECT_EQ(s.cargoCounts[id], c.expectHeld);
    EXPECT_EQ(c.tag == 'l' ? s.liquidCount : s.soildCount, c.tag == 'n' ? 0 : c.expectHeld);
  }
}

// Two solids of 5 each go to a store with room for 6. The bulk test says no because 10 is more
// than 6, yet the bulk add still stores what it can: the lower id gets its 5 and the higher one
// the remaining 1.
TEST_F(StationsTest, ABulkAddLetsLowerIdsInFirstAndTheBulkTestSumsBothStores) {
  StationStore s = store(6, 30);
  std::vector<int> counts(s.cargoCounts.size(), 0);
  counts[soild[0]] = 5;
  counts[soild[1]] = 5;
  EXPECT_FALSE(s.isCanAddCargos(counts));
  s.addCargos(counts);
  EXPECT_EQ(s.cargoCounts[soild[0]], 5);
  EXPECT_EQ(s.cargoCounts[soild[1]], 1);
  EXPECT_EQ(s.soildCount, 6);

  StationStore t = store(300, 30);
  std::vector<int> fits(t.cargoCounts.size() + 5, 0);  // ids beyond the station's book are ignored
  // Exactly 30 liquid fits into 30. One more is refused although 300 solid places stand free, so
  // the two stores never lend each other room.
  fits[liquid[0]] = 30;
  fits.back() = 1000;
  EXPECT_TRUE(t.isCanAddCargos(fits));
  fits[liquid[0]] = 31;
  EXPECT_FALSE(t.isCanAddCargos(fits));
}

TEST_F(StationsTest, RemovingByIdStopsAtZeroAndByRowsTakesExactlyWhatTheRowsSay) {
  StationStore s = store(300, 30);
  s.addCargos(soild[0], 10);
  s.addCargos(liquid[0], 4);
  s.removeCargos(soild[0], 25);  // only 10 were there
  EXPECT_EQ(s.cargoCounts[soild[0]], 0);
  EXPECT_EQ(s.soildCount, 0);

  s.addCargos(soild[0], 10);
  const CargoRows cost{{soild[0], 7}, {liquid[0], 4}};
  // An empty cost counts as covered, so something that costs nothing passes the test.
  EXPECT_TRUE(s.IsContainCargo(CargoRows{}));
  ASSERT_TRUE(s.IsContainCargo(cost));
  // Both rows are taken in full, 10 - 7 = 3 solid and 4 - 4 = 0 liquid, and the totals of both
  // stores follow without a separate updateStoreCount call. The 3 left no longer cover a row of 7.
  s.removeCargos(cost);
  EXPECT_EQ(s.cargoCounts[soild[0]], 3);
  EXPECT_EQ(s.cargoCounts[liquid[0]], 0);
  EXPECT_EQ(s.soildCount, 3);
  EXPECT_EQ(s.liquidCount, 0);
  EXPECT_FALSE(s.IsContainCargo(cost));  // so the caller does not remove again
}

TEST_F(StationsTest, TheComponentTableHasItsFourteenRowsInOrderEveryTimeItIsRegistered) {
  // The second round calls create() again in the same process. The table must be built anew and
  // not appended to, or it would hold 28 rows.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    game::StationsManager& table = game::StationsManager::create();
    ASSERT_EQ(table.componentCount, 14);
    // The position in this list is the component id, and station records store that id. Moving a
    // row would turn the components of existing saves into different ones.
    const char* names[] = {"wharf 01",     "warehouse 01",  "planting house 01", "warehouse 02",
                           "warehouse 03", "warehouse 04",  "warehouse 05",      "batterhouse 01",
                           "road 01",      "oil tank 01",   "oil tank 02",       "solar power 01",
                           "warehouse 06", "batterhouse 02"};
    for (int id = 0; id < 14; ++id) {
      EXPECT_EQ(table.get(id)->id, id);
      EXPECT_EQ(table.get(id)->name, names[id]);
    }
    // One past the last id gives a null pointer, so a caller holding an id from elsewhere can test
    // the result before using it.
    EXPECT_EQ(table.get(14), nullptr);
    const game::ComponentInfo& solar = *table.get(11);
    EXPECT_EQ(solar.canStorePower, 33600);
    EXPECT_EQ(solar.synt, (CargoRows{{2, 30}, {147, 24}, {19, 24}, {146, 60}}));
    EXPECT_EQ(table.get(0)->synt, (CargoRows{{89, 80}, {116, 10}}));
    EXPECT_EQ(table.get(3)->gameObject, "Stations/Prefabs/warehouse 02");
  }
}

// A station file with one station whose components are a warehouse 02 and an oil tank 01.
TEST_F(StationsTest, ASnapshotFromTheSaveAddsItsComponentsAndReadsItsCargoFile) {
  StationRecord s;
  s.id = 3;
  s.name = "station 3";
  s.isMainStation = true;
  // Ids 3 and 9 are the rows "warehouse 02" and "oil tank 01" of the component table. Their
  // capacities are not part of the record; the loader has to look them up and add them to the
  // station's own.
  s.components = {{.isDefaultExit = false, .componentId = 3}, {.isDefaultExit = true, .componentId = 9}};
  s.cargo.powerCount = 12.5f;
  s.cargo.cargoCounts.assign(static_cast<size_t>(registry->getIdStack()), 0);
  s.cargo.cargoCounts[soild[0]] = 40;
  ISecretLoad::saveStationsEntityInfo({s});
  // A hand-edited count below zero reads as none, with a line in the log.
  const std::string name = ISecretLoad::StringMD5("cargo3");
  // The cargo file is read and written with a checksum, so the edited text goes back through
  // saveWithCreateMd5. Changing the file directly would leave a checksum that no longer matches,
  // and the test would not reach the handling of negative counts.
  std::string text = *ISecretLoad::readWithVerifyMd5(name);
  const std::string key = "\"" + std::to_string(liquid[0]) + "\":0";
  // Without this check a changed text format would make find return npos, and replace would throw
  // instead of giving a readable failure.
  ASSERT_NE(text.find(key), std::string::npos);
  text.replace(text.find(key), key.size(), "\"" + std::to_string(liquid[0]) + "\":-7");
  ISecretLoad::saveWithCreateMd5(name, text);

  testing_support::LogCapture log;
  auto infos = ISecretLoad::loadStationsInfo(registry->getIdStack(), registry);
  ASSERT_TRUE(infos);
  ASSERT_EQ(infos->size(), 1u);
  const game::StationInfo& info = (*infos)[0];
  // The station's own 300 solid and 30 liquid are the base, and the two components add 1500 solid
  // and 1100 liquid to it.
  EXPECT_EQ(info.canStoreSoild, 300 + 1500);
  EXPECT_EQ(info.canStoreLiquid, 30 + 100 + 1000);
  EXPECT_EQ(info.canStorePower, 0);
  EXPECT_EQ(info.cargoCounts[soild[0]], 40);
  EXPECT_EQ(info.cargoCounts[liquid[0]], 0);
  EXPECT_TRUE(log.contains("negative count -7"));
  // The record sets only the count per id. The total of 40 is worked out on loading.
  EXPECT_EQ(info.soildCount, 40);
  EXPECT_FLOAT_EQ(info.storePower, 12.5f);
  EXPECT_TRUE(info.isMainStation());
  EXPECT_EQ(info.thumbnailPath, game::GamePath::worldThumbnailFolder + "station3.sthu");
  // The registry's stock is that snapshot's array.
  EXPECT_EQ(BlocksManager::get().getMainStationCargoCount(*registry->getBlockById(soild[0])), 0);
  // The registry from SetUp existed before the save was written, so it still reports 0. Only a
  // registry built after the reset picks up the 40 from the file, so a change to the save needs
  // this reset to be seen.
  BlocksManager::reset();
  EXPECT_EQ(BlocksManager::get().getMainStationCargoCount(*BlocksManager::get().getBlockById(soild[0])), 40);
}

// ---- stations at sea, without the scene ----

class StationObjects : public StationsTest {
 protected:
  // Creates a station in the scene but does not enter it in Station::run().stations. Tests that
  // depend on that list add it themselves.
  Station* make(int id, glm::vec3 pos = glm::vec3(0.0f)) {
    engine::GameObject* o = engine::GameObject::create("station " + std::to_string(id));
    o->transform()->setPosition(pos);
    Station* s = o->addComponent<Station>();
    s->id = id;
    return s;
  }
  game::SeaRun run;  // before the runtime: it outlives the objects
  engine::Runtime runtime;
};

// The new id is the highest one in use plus one, and gaps stay unused: with 0, 1 and 3 present the
// result is 4, not 2. Stations still waiting to be created count too, so a waiting 5 gives 6 and
// no later clash.
TEST_F(StationObjects, APlacedStationTakesTheIdAboveEveryStationOfTheWorld) {
  struct Case {
    const char* name;
    std::vector<int> present, waiting;
    int expect;
  } cases[] = {
      {"ids 0, 1 and 3 (2 deleted)", {0, 1, 3}, {}, 4},
      {"a station still at its preload point counts", {0}, {5}, 6},
      {"only the default station", {0}, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one run. Stations from the case before would otherwise raise the highest id;
    // their objects stay in the scene but no longer count.
    Station::run().stations.clear();
    Station::run().waiting.clear();
    for (int id : c.present) Station::run().stations.emplace_back(make(id));
    for (int id : c.waiting) Station::run().waiting.push_back({nullptr, StationRecord{.id = id}});
    // The -1 is a placeholder that OnPlaceFinish must replace, together with the object's name. It
    // also gives the station its base capacities and appends it to the list.
    Station* placed = make(-1);
    placed->setIsNewPlace();
    placed->OnPlaceFinish();
    EXPECT_EQ(placed->id, c.expect);
    EXPECT_EQ(placed->name, "station " + std::to_string(c.expect));
    EXPECT_EQ(placed->canStoreSoild, 300);
    EXPECT_EQ(placed->canStoreLiquid, 30);
    EXPECT_FALSE(placed->isMainStation());
    EXPECT_EQ(Station::run().stations.back().get(), placed);
  }
}

// The distance limit is strict: 21.0 is refused and 20.9 accepted, and being near is not enough
// without the surface flag. A refused test leaves the docked flag down.
TEST_F(StationObjects, DockingNeedsTheSurfaceAndLessThan21AndTheFlagClearsInTheTenthFrame) {
  Station* s = make(0, {0, 0, 0});
  runtime.runFrame(0.02f);
  EXPECT_FALSE(s->dockTest({0, 0, 21.0f}, true));
  EXPECT_FALSE(s->dockTest({0, 0, 5.0f}, false));  // under water
  EXPECT_FALSE(Station::run().isSatyInStation);
  EXPECT_TRUE(s->dockTest({0, 0, 20.9f}, true));
  EXPECT_TRUE(Station::run().isSatyInStation);
  EXPECT_EQ(Station::run().satyStation.get(), s);
  // No dockTest is made in this loop, so nothing renews the flag. It holds through frames 1 to 9
  // and is down after frame 10, which lets a single missed test pass without undocking.
  for (int frame = 1; frame <= 10; ++frame) {
    runtime.runFrame(0.02f);  // the station counts down, the submarine has left
    EXPECT_EQ(Station::run().isSatyInStation, frame < 10) << frame;
  }
  EXPECT_EQ(Station::run().satyStation.get(), s);  // kept after leaving
}

// A step offers at most 50 and takes from the store only what the callback reports as taken, so
// 120 stored goes out as 50, 50 and 20. With 30 free in the batteries one step gives 30 and leaves
// 90. A remaining room of 0.1 already counts as full, and nothing is given.
TEST_F(StationObjects, ChargingGivesWhatTheBatteriesTakeAndStopsWhenEitherSideIsDone) {
  struct Case {
    const char* name;
    float stored, batteryRoom;
    std::vector<float> given;  // per step until charging stops
    float left;
  } cases[] = {
      {"120 stored, room enough", 120, 1000, {50, 50, 20}, 0},
      {"30 free in the batteries", 120, 30, {30}, 90},
      {"batteries full", 120, 0, {}, 120},
      {"nearly full (0.1 free)", 120, 0.1f, {}, 120},
      {"an empty store", 0, 1000, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Station* s = make(0);
    s->addStore(0, 0, 1000);
    s->storePower = c.stored;
    s->startChargePower();
    float room = c.batteryRoom;
    std::vector<float> given;
    // The limit of ten steps keeps a charge that never ends from hanging the test; the final check
    // on chargePower then reports it. The callback plays the batteries: it takes the smaller of
    // offer and room and shrinks the room for the next step.
    for (int step = 0; step < 10 && s->chargePower; ++step)
      s->chargeStep(room, [&](float offered) {
        const float taken = std::min(offered, room);
        room -= taken;
        if (taken > 0) given.push_back(taken);
        return taken;
      });
    EXPECT_EQ(given, c.given);
    EXPECT_FLOAT_EQ(s->storePower, c.left);
    EXPECT_FALSE(s->chargePower);
  }
}

TEST_F(StationObjects, PowerIsClampedToTheStationsCapacity) {
  Station* s = make(0);
  s->addStore(0, 0, 100);
  // addPower returns what did not fit, not what was stored. The first 70 fits into 100 and returns
  // 0; the second makes 140, so 40 comes back and the store stays at 100.
  EXPECT_FLOAT_EQ(s->addPower(70), 0);
  EXPECT_FLOAT_EQ(s->addPower(70), 40);  // the part that did not fit
  EXPECT_FLOAT_EQ(s->storePower, 100);
  EXPECT_FLOAT_EQ(s->getCanChargePower(), 0);
  // Taking more than is stored ends at zero and not at -30.
  s->decPower(130);
  EXPECT_FLOAT_EQ(s->storePower, 0);
}

TEST_F(StationObjects, TheSpawnIsTheFirstComponentsPointElseTheStationsOwnElseZero) {
  Station* s = make(0, {5, 0, 5});
  // The pair is a position followed by Euler angles. With no spawn point anywhere the result is
  // zero and not the station's own position of (5, 0, 5).
  EXPECT_EQ(s->getSpawnPosition(), (std::array<glm::vec3, 2>{glm::vec3(0), glm::vec3(0)}));
  engine::GameObject* own = engine::GameObject::create("spawn", s->gameObject());
  own->transform()->setLocalPosition({0, 0, -3});
  own->transform()->setLocalEulerAngles({0, 90, 0});
  s->spawn = own->transform();
  const auto ownPose = s->getSpawnPosition();
  // The point is a child of the station, so its local (0, 0, -3) is added to (5, 0, 5). Its turn
  // of 90 degrees is left out of the result.
  EXPECT_LT(glm::distance(ownPose[0], glm::vec3(5, 0, 2)), 1e-5f);
  EXPECT_EQ(ownPose[1], glm::vec3(0)) << "the station's own point: its position only";
  auto component = [&](bool withSpawn) {
    auto* c = engine::GameObject::create("c")->addComponent<game::StationComponent>();
    if (withSpawn) {
      engine::GameObject* point = engine::GameObject::create("spawn", c->gameObject());
      point->transform()->setPosition({1, 2, 3});
      point->transform()->setEulerAngles({0, 45, 0});
      c->spawn = point->transform();
    }
    s->stationComponents.emplace_back(c);
  };
  // The component without a point comes first on purpose: the search must pass over it and take
  // the next one that has a point. Unlike the station's own point, a component's point also hands
  // over its rotation, here 45 degrees.
  component(false);
  component(true);
  const auto pose = s->getSpawnPosition();
  EXPECT_LT(glm::distance(pose[0], glm::vec3(1, 2, 3)), 1e-5f);
  EXPECT_NEAR(pose[1].y, 45, 1e-3);
}

TEST_F(StationObjects, OnlyOneStationIsTheMainStation) {
  Station* a = make(0);
  Station* b = make(1);
  a->setMainStation(true);
  // Raising the second station has to clear the flag of the first and move the shared pointer.
  // Callers do not lower the old main station themselves.
  b->setMainStation(true);
  EXPECT_FALSE(a->isMainStation());
  EXPECT_TRUE(b->isMainStation());
  EXPECT_EQ(Station::run().mainStation.get(), b);
}

TEST_F(StationObjects, DeletingTheStationTheSubmarineIsDockedAtUndocksIt) {
  Station* s = make(0);
  Station::run().stations.emplace_back(s);
  runtime.runFrame(0.02f);
  ASSERT_TRUE(s->dockTest({0, 0, 1}, true));
  engine::destroy(s->gameObject());
  // The checks follow one frame after destroy. That is far fewer than the ten frames of the
  // docking countdown, so the flag must fall because the station goes, and the shared pointer must
  // not keep pointing at it.
  runtime.runFrame(0.02f);
  EXPECT_EQ(Station::run().satyStation.get(), nullptr);
  EXPECT_FALSE(Station::run().isSatyInStation);
  EXPECT_TRUE(Station::run().stations.empty());
}

// A warehouse 02 and an oil tank 01 made from records; the warehouse deleted while its store
// holds 1000 leaves the store over capacity.
TEST_F(StationObjects, ComponentsAddTheirCapacitiesAndTakeThemBackButNotTheCargo) {
  Station* s = make(1);
  s->addStore(300, 30, 0);
  game::StationsManager& table = game::StationsManager::create();
  // Follows the order of loading: initialized copies in the table row, then onLoad receives the
  // station and the saved pose and adds the capacities to that station. Entering the component in
  // the station's list is left to the caller.
  auto build = [&](int componentId) {
    game::StationComponent* c = engine::GameObject::create("c")->addComponent<game::StationComponent>();
    c->initialized(*table.get(componentId));
    c->onLoad(*s, {.isDefaultExit = false, .componentId = componentId, .pos = {1, 0, 2}, .rot = {0, 90, 0}});
    s->stationComponents.emplace_back(c);
    return c;
  };
  game::StationComponent* warehouse = build(3);
  build(9);
  EXPECT_EQ(s->canStoreSoild, 1800);
  EXPECT_EQ(s->canStoreLiquid, 1130);
  EXPECT_EQ(s->canStorePower, 0);
  // The record written back must carry the same id and pose that onLoad was given, or a component
  // would move with each save and load.
  const game::StationComponentRecord record = warehouse->onSave();
  EXPECT_EQ(record.componentId, 3);
  EXPECT_FLOAT_EQ(record.pos.z, 2);
  EXPECT_NEAR(record.rot.y, 90, 1e-3);

  // 1000 fits while the capacity is 1800. Deleting the warehouse takes its 1500 back and leaves
  // 300, but no cargo is thrown away, so the free room becomes 300 - 1000 = -700 and even a single
  // piece is refused.
  s->addCargos(soild[0], 1000);
  engine::destroy(warehouse->gameObject());
  runtime.runFrame(0.02f);
  EXPECT_EQ(s->canStoreSoild, 300);
  EXPECT_EQ(s->soildCount, 1000);
  EXPECT_EQ(s->isCanAddCargos(soild[0], 1), -700);
  s->addCargos(soild[0], 1);
  EXPECT_EQ(s->soildCount, 1000);
  EXPECT_EQ(s->stationComponents.size(), 1u);
}

TEST_F(StationObjects, AWoodComponentWaitsForRoomAndPowerStopsAtCapacity) {
  Station* s = make(1);
  s->addStore(1, 0, 15);
  const int wood = registry->getBlockByName("wood")->blockId;
  game::StationComponent* house = engine::GameObject::create("c")->addComponent<game::StationComponent>();
  // The station and registry are set by hand in place of initialized and onLoad, so no table row
  // changes the tiny capacities of 1 solid and 15 power.
  house->station = s;
  house->blocksManager = registry;
  // The filler must be a solid other than wood, since the test counts wood afterwards. If the
  // first solid id happens to be wood, the second is used.
  s->addCargos(soild[0] == wood ? soild[1] : soild[0], 1);  // full
  house->woodStep();
  EXPECT_EQ(s->cargoCounts[wood], 0);
  s->removeCargos(soild[0] == wood ? soild[1] : soild[0], 1);
  house->woodStep();
  house->woodStep();  // room for one only
  EXPECT_EQ(s->cargoCounts[wood], 1);

  // Two steps end at exactly 15, the capacity given above. How much a single step yields is not
  // checked on its own.
  house->powerStep();
  house->powerStep();
  EXPECT_FLOAT_EQ(s->storePower, 15);
}

// ---- the main station's counts ----

TEST_F(StationsTest, TheMainStationTakesALaunchsCountsOnlyForThatLaunch) {
  const int n = registry->getIdStack();
  StationRecord main;
  main.id = 2;
  main.isMainStation = true;
  main.cargo.cargoCounts.assign(static_cast<size_t>(n), 0);
  main.cargo.cargoCounts[soild[0]] = 70;  // the career save
  ISecretLoad::saveStationsEntityInfo({main});
  const std::string file = game::GamePath::cacheFolder + Station::kRemaindeCargoFile;
  // Imitates the launch from the assembler, which hands its counts over twice: in a static array
  // and in a cache file with one key per block id. Each call uses a different count, so the number
  // read later tells which launch it came from, while 70 always means the career save.
  auto launch = [&](int count) {
    game::Pooler::mainStationRemaindeCargoCounts.assign(static_cast<size_t>(n), 0);
    game::Pooler::mainStationRemaindeCargoCounts[soild[0]] = count;
    game::Json j = game::Json::object();
    j["count"] = n;
    for (int i = 0; i < n; ++i) j[std::to_string(i)] = i == soild[0] ? count : 0;
    game::IUtils::write2txt(file, game::IUtils::toJsonText(j));
    game::Pooler::IS_Form_StationCenter = false;
  };
  auto counts = [&](int mainId) { return Station::loadRemaindeCargo(mainId, true)[soild[0]]; };

  launch(5);
  EXPECT_EQ(counts(2), 5);
  EXPECT_FALSE(std::filesystem::exists(file)) << "read once";
  EXPECT_EQ(counts(2), 5) << "the same launch sailed again";
  // The flag does more than choose the save for this one read. It also ends the launch: after it
  // is lowered again the answer stays 70 and does not return to 5.
  game::Pooler::IS_Form_StationCenter = true;  // a ship from the ship list
  EXPECT_EQ(counts(2), 70);
  game::Pooler::IS_Form_StationCenter = false;  // and then from the assembler
  EXPECT_EQ(counts(2), 70);

  launch(6);
  EXPECT_EQ(counts(2), 6);
  // The first read ties the launch to station 2. Asking for station 4 must not hand it those 6,
  // and it also drops the launch, so station 2 falls back to its saved 70.
  EXPECT_EQ(counts(4), 0) << "another main station: its own save (none)";
  EXPECT_EQ(counts(2), 70) << "the launch belonged to the old main station";

  launch(7);
  EXPECT_EQ(counts(2), 7);
  // Saving ends the launch as well. Were its counts still used afterwards, cargo spent since the
  // save would come back on the next load.
  Station::saveStations();  // the save holds them now
  EXPECT_EQ(counts(2), 70);

  // A launch whose counts were not handed over in this process: the file's.
  launch(8);
  // Clearing the array leaves the cache file as the only source, as in a freshly started process.
  game::Pooler::mainStationRemaindeCargoCounts.clear();
  EXPECT_EQ(counts(2), 8);
}

}  // namespace
