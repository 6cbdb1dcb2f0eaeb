// The stations of the sea scene document after a launch: the default station of a new world,
// the world saved, left and entered again (stations present and still at their preload points,
// their components and cargo), and the docked station as the ship services hand it to blocks.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/Machines/Cargo/IDockStation.h"
#include "game/Pooler/3D/IPreload.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Career/Station.h"
#include "game/Pooler/Career/StationComponent.h"
#include "game/Pooler/Pooler.h"
#include "game/Stations/StationsManager.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SeaLaunchKit.h"

namespace {

using game::Station;

// Each test starts inside a freshly launched sea scene with a powered hull. A test that needs a
// second visit calls enter() again, which closes the running scene and launches from whatever was
// saved.
class StationsAtSea : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(enter()); }
  // Both values are static and would otherwise carry over into the launch of the next test.
  void TearDown() override {
    Station::launchCargoMainId.reset();
    game::Pooler::mainStationRemaindeCargoCounts.clear();
  }
  // The old runtime is quit and released before the new launch, so two scenes do not run at once.
  // The result is false when the launch fails or the pooler has not finished its set-up, and
  // callers assert on it.
  bool enter() {
    if (sea.runtime) {
      sea.runtime->quit();
      sea.runtime.reset();
    }
    if (!sea.launch(testing_support::poweredHullDesign())) return false;
    sea.runtime->runFrames(3, 0.02f);
    return game::Pooler::instance.get() && game::Pooler::instance->isSetUp();
  }
  // An index past the end gives null, so a test can assert on a missing station instead of reading
  // out of range.
  static Station* station(size_t i) {
    auto& list = Station::run().stations;
    return i < list.size() ? list[i].get() : nullptr;
  }
  // The id of a block of the solid store.
  static int soildId() {
    // Takes the first id that a solid store accepts, or -1 when there is none.
    const game::BlocksManager& r = game::BlocksManager::get();
    for (int id = 0; id < r.getIdStack(); ++id)
      if (r.getCanStoreInSoild(id)) return id;
    return -1;
  }

  testing_support::SeaLaunch sea;
};

TEST_F(StationsAtSea, ANewWorldsDefaultStationIsTheMainStationAndGivesTheSpawn) {
  Station* s = station(0);
  ASSERT_TRUE(s);
  ASSERT_EQ(Station::run().stations.size(), 1u);
  EXPECT_TRUE(s->isDefaultExit);
  EXPECT_EQ(s->id, 0);
  EXPECT_EQ(s->name, game::ILang::get("station") + " 1");
  EXPECT_TRUE(s->isMainStation());
  EXPECT_EQ(Station::run().mainStation.get(), s);
  EXPECT_EQ(s->canStoreSoild, 300);  // its wharf adds nothing
  EXPECT_EQ(s->canStoreLiquid, 30);
  ASSERT_EQ(s->stationComponents.size(), 1u);
  EXPECT_EQ(s->stationComponents[0]->componentId, 0);
  // Without a launch's counts a new world's main station holds the registry's stock.
  EXPECT_EQ(s->cargoCounts, game::BlocksManager::get().getRemaindeCargoCounts());
  // The wharf's spawn point: where the submarine sails from.
  const auto spawn = s->getSpawnPosition();
  // The wharf's spawn point lies at the origin, and the list of spawn points in ISecretLoad must
  // start with the same place.
  EXPECT_NEAR(glm::length(spawn[0]), 0, 1e-3);
  EXPECT_NEAR(glm::length(game::ISecretLoad::spwans[0] - spawn[0]), 0, 1e-4);
  EXPECT_LT(glm::distance(game::MainSubmarine::instance->transform()->position(), s->transform()->position()),
            Station::kDockDistance);
  EXPECT_TRUE(game::Pooler::run().careerSave.hasMainStation());
}

TEST_F(StationsAtSea, TheDockedStationIsWhatTheBlocksTradeWith) {
  Station* s = station(0);
  ASSERT_TRUE(s);
  game::PoolerServices& services = game::Pooler::instance->services();
  // Clearing the flag undoes any docking from the launch, so the service has to answer null before
  // the dock test below sets it again.
  Station::run().isSatyInStation = false;
  EXPECT_EQ(services.satyStation(), nullptr);
  // A point 20.9 units in front of the station still counts as docked.
  ASSERT_TRUE(s->dockTest(s->transform()->position() + glm::vec3(0, 0, -20.9f), true));
  game::IDockStation* dock = services.satyStation();
  ASSERT_EQ(dock, static_cast<game::IDockStation*>(s));
  const int id = soildId();
  s->cargoCounts.assign(s->cargoCounts.size(), 0);  // the starting stock fills the store
  // The counts were written directly, so the totals must be worked out again before addCargos
  // judges the room left.
  s->updateStoreCount();
  dock->addCargos(id, 2);
  EXPECT_EQ(s->cargoCounts[id], 2);

  // Charging fills the ship's batteries by exactly what leaves the store.
  s->addStore(0, 0, 1000);
  s->storePower = 120;
  s->startChargePower();
  // Taking 80 out of the batteries first makes room in them; full ones would accept nothing and
  // the step would prove nothing.
  ASSERT_GT(game::SeaRun::current().electricPool.requireElectric(nullptr, 80), 0.0f)
      << "the batteries hold some";
  const float room = services.freeElectricRoom();
  ASSERT_GT(room, 0.1f) << "the test hull's batteries have room";
  // The step offers power through the callback, which puts it into the ship.
  s->chargeStep(room, [&](float p) { return services.chargeElectricFromStation(p); });
  // What the store lost must equal what the batteries' free room shrank by, so no power appears or
  // vanishes.
  EXPECT_NEAR(120 - s->storePower, room - services.freeElectricRoom(), 1e-3);
  // One step moves at most 50: with 80 of room the store falls from 120 to 70, with 20 of room to
  // 100.
  EXPECT_NEAR(s->storePower, 120 - std::min(50.0f, room), 1e-3);
}

// A saved station whose component names no row of the table: built without it, said in the log.
TEST_F(StationsAtSea, AComponentOfAnUnknownTypeIsLeftOutWithALogLine) {
  game::StationRecord home{.isDefaultExit = true, .id = 0, .name = "home"};
  game::StationRecord main{.isDefaultExit = false, .id = 2, .name = "station 2", .pos = {0, 0, 30}};
  // One record names a row that does not exist and the other a real one, so the station must skip
  // the first and go on to build the second.
  main.components = {{.isDefaultExit = false, .componentId = 99}, {.isDefaultExit = false, .componentId = 9}};
  main.isMainStation = true;
  // The file has to be written before enter(), as the launch builds its stations from it.
  game::ISecretLoad::saveStationsEntityInfo({home, main});
  testing_support::LogCapture log;
  ASSERT_TRUE(enter());
  Station* s = Station::run().mainStation.get();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->id, 2);
  ASSERT_EQ(s->stationComponents.size(), 1u);
  EXPECT_EQ(s->stationComponents[0]->componentId, 9);
  // The station's own 30 plus 1000 from component 9; the unknown component adds nothing.
  EXPECT_EQ(s->canStoreLiquid, 30 + 1000);
  EXPECT_TRUE(log.contains("component 99 cannot be built"));
}

// Every row's template is a built component of that row, with its icon beside it.
TEST_F(StationsAtSea, EveryComponentTemplateCarriesItsRowAndHasItsIcon) {
  game::StationsManager& table = game::StationsManager::getInstance();
  for (int id = 0; id < table.componentCount; ++id) {
    const game::ComponentInfo& info = *table.get(id);
    SCOPED_TRACE(info.name);
    game::StationComponent* c = info.instanceComponet();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->componentId, id);
    // Comparing both sides as booleans tests two things at once: the named row has the feature,
    // and the other rows lack it. The next two checks work the same way.
    EXPECT_EQ(c->getSpawn() != nullptr, info.name == "wharf 01");
    EXPECT_EQ(c->generateWoodTime > 0, info.name == "planting house 01");
    EXPECT_EQ(c->generatePowerTime > 0, info.name == "solar power 01");
    EXPECT_FALSE(
        engine::Resources::fileFor(game::ComponentInfo::kIconFolder + info.name, engine::ResourceKind::Image)
            .empty());
    EXPECT_FALSE(c->gameObject()->getComponentsInChildren<engine::Collider>().empty()) << "a tap can hit it";
    // The instances are made in the live scene, so each is removed before the next row.
    engine::destroy(c->gameObject());
  }
  sea.runtime->runFrames(1, 0.02f);
}

// Two solar components exist and only one is confirmed. If the other worked too, the gains below
// would be doubled.
TEST_F(StationsAtSea, ASolarComponentMakesPowerOverGameTimeAndOneBeingPlacedGivesNothing) {
  Station* home = station(0);
  ASSERT_TRUE(home);
  home->addStore(0, 0, 1000);
  game::StationsManager& table = game::StationsManager::getInstance();
  game::StationComponent* placing = table.get(11)->instanceComponet();  // never confirmed
  game::StationComponent* solar = table.get(11)->instanceComponet();
  ASSERT_TRUE(placing && solar);
  EXPECT_EQ(solar->gameObject()->parent(), sea.runtime->findObject(Station::kRuntimeGen));
  // Joining the station needs both calls: the first fills in the row's values and the second hands
  // the component to the station.
  solar->initialized(*table.get(11));
  solar->OnPlaceFinish(*home);
  EXPECT_EQ(home->canStorePower, 1000 + 33600);
  const float before = home->storePower;
  sea.runtime->runFrames(1, 0.1f);  // both start: the first 10 come at once
  EXPECT_FLOAT_EQ(home->storePower, before + 10);
  // 51 frames of 0.1 s make 5.1 s, a little past the 5 s period, so rounding cannot hold back the
  // second 10. The next one would be due only at about 10 s.
  sea.runtime->runFrames(51, 0.1f);  // 5 s of game time
  EXPECT_FLOAT_EQ(home->storePower, before + 20);
  engine::destroy(placing->gameObject());
  sea.runtime->runFrames(1, 0.1f);
  // The unconfirmed component never added room, so destroying it must not take any away.
  EXPECT_EQ(home->canStorePower, 1000 + 33600);
  EXPECT_EQ(home->stationComponents.size(), 2u);  // the wharf and the solar power
}

// Three visits share one save. The first builds and stores, the second finds the far station
// waiting and saves again without ever loading it, and the third sails close enough to bring it
// back.
TEST_F(StationsAtSea, SavingLeavingAndComingBackRestoresTheStationsAndTheirCargo) {
  const int id = soildId();
  {
    SCOPED_TRACE("first visit");
    Station* home = station(0);
    ASSERT_TRUE(home);
    home->cargoCounts.assign(home->cargoCounts.size(), 0);
    home->updateStoreCount();
    home->addCargos(id, 40);
    home->addStore(0, 0, 100);
    home->addPower(25);
    // A second station placed far out, with a warehouse 02.
    engine::GameObject* made =
        engine::instantiate(Station::kTemplate, sea.runtime->findObject(Station::kRuntimeGen));
    ASSERT_TRUE(made);
    made->transform()->setPosition({400, 0, 400});
    Station* far = made->getComponent<Station>();
    ASSERT_TRUE(far);
    // The station is marked as new before its place is finished, and it then takes the id after
    // the default station's 0.
    far->setIsNewPlace();
    far->OnPlaceFinish();
    EXPECT_EQ(far->id, 1);
    game::StationComponent* warehouse = game::StationsManager::getInstance().get(3)->instanceComponet();
    ASSERT_TRUE(warehouse);
    warehouse->transform()->setPosition({410, 0, 400});
    warehouse->initialized(*game::StationsManager::getInstance().get(3));
    warehouse->OnPlaceFinish(*far);
    EXPECT_EQ(far->canStoreSoild, 1800);
    // These 1000 units are the mark followed through both later visits.
    far->addCargos(id, 1000);
    sea.runtime->runFrames(2, 0.02f);
    game::Pooler::instance->savePoolerData(false);
  }
  ASSERT_TRUE(enter());
  {
    SCOPED_TRACE("back: the far station waits at its preload point");
    Station* home = station(0);
    ASSERT_TRUE(home);
    EXPECT_TRUE(home->isMainStation());
    EXPECT_EQ(home->cargoCounts[id], 40);
    EXPECT_EQ(home->soildCount, 40);
    EXPECT_FLOAT_EQ(home->storePower, 25);
    // Its wharf is the scene's: its record is not built again.
    EXPECT_EQ(home->stationComponents.size(), 1u);
    // Counted over the whole runtime root, so a second wharf built there but not listed by its
    // station would show up as well.
    EXPECT_EQ(sea.runtime->findObject(Station::kRuntimeGen)
                  ->getComponentsInChildren<game::StationComponent>()
                  .size(),
              1u);
    ASSERT_EQ(Station::run().stations.size(), 1u);
    ASSERT_EQ(Station::run().waiting.size(), 1u);
    EXPECT_EQ(Station::run().waiting[0].entry.id, 1);
    // A save now keeps it, with its cargo.
    game::Pooler::instance->savePoolerData(false);
    // The save must merge the live stations with the waiting ones. If it wrote only the live ones,
    // the far station would vanish after one visit spent elsewhere.
    auto infos = game::ISecretLoad::loadStationsInfo(game::BlocksManager::get().getIdStack(),
                                                     &game::BlocksManager::get());
    ASSERT_TRUE(infos);
    ASSERT_EQ(infos->size(), 2u);
    EXPECT_EQ((*infos)[1].id, 1);
    EXPECT_EQ((*infos)[1].cargoCounts[id], 1000);
    EXPECT_EQ((*infos)[1].canStoreSoild, 1800);
  }
  ASSERT_TRUE(enter());
  {
    SCOPED_TRACE("the submarine comes near");
    ASSERT_EQ(Station::run().waiting.size(), 1u);
    game::IPreload* point = Station::run().waiting[0].point.get();
    ASSERT_TRUE(point);
    EXPECT_NEAR(glm::distance(point->transform()->position(), glm::vec3(400, 0, 400)), 0, 1e-3);
    // This puts the submarine 10 units from the point at x 400.
    game::MainSubmarine::instance->placeAt({390, 0, 400}, {0, 0, 0});
    // Enough frames for one full interval between the point's tests, wherever in it the move fell,
    // and two more for the station to be built.
    sea.runtime->runFrames(game::IPreload::kTestEvery + 2, 0.02f);
    ASSERT_EQ(Station::run().stations.size(), 2u);
    // The entry must leave the waiting list once the station is live, or a later save could hold
    // it twice.
    EXPECT_TRUE(Station::run().waiting.empty());
    Station* far = station(1);
    ASSERT_TRUE(far);
    EXPECT_EQ(far->id, 1);
    EXPECT_EQ(far->name, "station 1");
    EXPECT_FALSE(far->isMainStation());
    EXPECT_EQ(far->cargoCounts[id], 1000);
    EXPECT_EQ(far->canStoreSoild, 1800);
    ASSERT_EQ(far->stationComponents.size(), 1u);
    // The warehouse keeps its own place in the world, 10 units from its station.
    EXPECT_NEAR(glm::distance(far->stationComponents[0]->transform()->position(), glm::vec3(410, 0, 400)), 0,
                1e-3);
    EXPECT_EQ(far->gameObject()->parent(), sea.runtime->findObject(Station::kRuntimeGen));
  }
}

}  // namespace
