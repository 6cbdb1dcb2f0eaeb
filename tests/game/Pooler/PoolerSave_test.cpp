// The career save of the running ship: the main-ship record (the simulation rectangle and the
// hull with what flooded it), its record names for a launch and for a ship taken from the
// world, and the ship list with and without a recovery.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "game/Blocks/BlocksManager.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "tests/game/Pooler/SeaSceneFixture.h"

namespace {

using game::IPoint;
using game::ISecretLoad;
using game::Pooler;
using pooler_test::SeaScene;

// A 20 x 10 steel box around air.
std::string hull() { return pooler_test::boxDesign(10, 10, 20, 10); }

int worldFiles() {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(ISecretLoad::Md5Path)) n += e.is_regular_file();
  return n;
}

struct SavedScene : SeaScene {
  SavedScene() : SeaScene(hull(), pooler_test::onePartAssembly()) {
    ISecretLoad::init();
    startUp();
  }
};

TEST(PoolerSave, TheMainShipRecordHoldsTheRectangleAndTheHullWithTheWaterInside) {
  SavedScene s;
  ASSERT_TRUE(s.pooler->isSetUp());
  // The hull lands on columns 91..110 and rows 96..105; the rectangle is 4 cells wider each way.
  const game::IRect r = s.pooler->shipRect2;
  ASSERT_EQ(r.x, 87);
  ASSERT_EQ(r.y, 92);
  const game::Block* water = s.grid().getBlocksManager().getBlockById(5);
  s.grid().createBlock({100, 100}, *water, false);  // flooded inside

  const game::ShipDesign design = s.pooler->mainShipDesign();
  EXPECT_EQ(design.sw, 87);
  EXPECT_EQ(design.sh, 92);
  EXPECT_EQ(design.w, r.with + 1);
  EXPECT_EQ(design.h, r.height + 1);
  EXPECT_EQ(design.w, 29);
  EXPECT_EQ(design.h, 19);
  int steel = 0, flooded = 0;
  for (const game::ShipDesignRecord& rec : design.records) {
    const int tag = Pooler::run().outsideArea.at(rec.coor.x, rec.coor.y);
    EXPECT_TRUE(tag == game::Inside || tag == game::HullSkin) << rec.coor.x << "," << rec.coor.y;
    EXPECT_NE(rec.id, 0);  // air is never saved
    steel += rec.id == 2;
    flooded += rec.id == 5;
  }
  EXPECT_EQ(steel, 2 * 20 + 2 * 8);
  EXPECT_EQ(flooded, 1);  // the ring's water is outside the hull and is not saved
  EXPECT_EQ(design.records.size(), 57u);

  // The text is a design file that reads back whole, keys in the design file's order.
  const std::string text = design.toText();
  EXPECT_EQ(text.rfind("{\"sw\":87,\"sh\":92,\"w\":29,\"h\":19,\"blocks\":{", 0), 0u) << text.substr(0, 60);
  const auto back = game::ShipDesign::parse(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back.value->records.size(), 57u);
  EXPECT_EQ(back.value->skippedRecords, 0);
}

TEST(PoolerSave, ALaunchedShipGetsNewRecordsEachSaveATakenShipKeepsItsOwn) {
  {
    SCOPED_TRACE("launch");
    SavedScene s;
    const int before = worldFiles();
    s.pooler->saveMainShip();
    const std::string first = ISecretLoad::mainShipNamePath;
    s.pooler->saveMainShip();
    EXPECT_NE(ISecretLoad::mainShipNamePath, first);
    EXPECT_EQ(worldFiles(), before + 4);  // two pairs of hull and assembly
    EXPECT_EQ(ISecretLoad::readWithVerifyMd5(ISecretLoad::mainAssNamePath), Pooler::run().assData);
  }
  {
    SCOPED_TRACE("taken from the world");
    SeaScene s(std::nullopt);
    ISecretLoad::init();
    ISecretLoad::saveWithCreateMd5("ship_a", hull());
    ISecretLoad::saveWithCreateMd5("ass_a", pooler_test::onePartAssembly());
    Pooler::IS_Form_StationCenter = true;
    Pooler::FromShip_ShipName = "ship_a";
    Pooler::FromShip_AssName = "ass_a";
    s.startUp();
    ASSERT_TRUE(s.pooler->isSetUp());
    const int before = worldFiles();
    const game::Block* water = s.grid().getBlocksManager().getBlockById(5);
    s.grid().createBlock({100, 100}, *water, false);
    for (int i = 0; i < 2; ++i) s.pooler->saveMainShip();
    EXPECT_EQ(worldFiles(), before);
    EXPECT_EQ(ISecretLoad::mainShipNamePath, "ship_a");
    EXPECT_EQ(ISecretLoad::readWithVerifyMd5("ship_a"), s.pooler->mainShipDesign().toText());
    EXPECT_EQ(ISecretLoad::readWithVerifyMd5("ass_a"), pooler_test::onePartAssembly());
  }
}

TEST(PoolerSave, TheShipListHasTheMainShipFirstThenThoseStoredAndNoneTwice) {
  SavedScene s;
  game::ShipEntry parked;
  parked.realName = "old";
  parked.shipName = "old_ship";
  parked.assName = "old_ass";
  ISecretLoad::saveWorldShipsInfo(std::nullopt, {parked});
  std::vector<std::string> steps;
  Pooler::run().careerSave.saveStations = [&] { steps.push_back("stations"); };
  Pooler::run().careerSave.saveAreas = [&] { steps.push_back("areas"); };
  game::World::mapName = "my sub";
  for (int save = 0; save < 2; ++save) {
    s.pooler->savePoolerData(false);
    const std::vector<game::ShipEntry> list = ISecretLoad::loadWorldShipInfo();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].shipName, ISecretLoad::mainShipNamePath);
    EXPECT_EQ(list[0].assName, ISecretLoad::mainAssNamePath);
    EXPECT_EQ(list[0].realName, "my sub");
    EXPECT_EQ(list[1].shipName, "old_ship");
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"stations", "areas", "stations", "areas"}));
  game::World::mapName.clear();
}

TEST(PoolerSave, ARecoveryBanksTheScienceAndListsNoMainShip) {
  SavedScene s;
  ISecretLoad::setScientific(30);
  s.pooler->collectedScientific = 12;
  int powerMoved = 0;
  Pooler::run().careerSave.recoveryPower = [&] { ++powerMoved; };
  const int before = worldFiles();
  s.pooler->savePoolerData(true);
  EXPECT_EQ(powerMoved, 1);
  EXPECT_FLOAT_EQ(ISecretLoad::getScientific(), 42);
  EXPECT_TRUE(ISecretLoad::loadWorldShipInfo().empty());
  EXPECT_EQ(worldFiles(), before + 1);  // the ship list only: no hull, no assembly
}

// A save never writes over what it could not read: an unreadable ship list is kept beside the new
// one, entries that cannot be read alone are written back as stored, and a cut science record
// is kept before the recovery writes the new score.
TEST(PoolerSave, WhatASaveCouldNotReadIsKeptNotDropped) {
  std::optional<SavedScene> s;
  s.emplace();
  const std::string ships = ISecretLoad::pathOf("ships_info");
  const std::string cut =
      R"({"count":1,"ships":{"0":{"realName":"parked","shipName":"p","assName":"pa","pos":"1^2^3",)"
      R"("rot":"0^0^0","tonnage":1.0,"mass":2.0,"massCenter":"0^0^0","isDel":0}})";  // one brace short
  game::IUtils::write2txt(ships, cut);
  s->pooler->savePoolerData(false);
  EXPECT_EQ(game::IUtils::readFromTxt(ships + ".bad"), cut);
  EXPECT_EQ(ISecretLoad::loadWorldShipInfo().size(), 1u);  // the main ship

  s.reset();  // a new run (in a new data folder) reads the list again
  s.emplace();
  const std::string list = ISecretLoad::pathOf("ships_info");
  const std::string placeless = R"({"realName":"no place","shipName":"q","assName":"qa","isDel":0})";
  game::IUtils::write2txt(list, R"({"count":3,"ships":{"0":)" + placeless +
                                    R"(,"1":17,"2":{"realName":"ok","pos":"0^0^0","rot":"0^0^0",)"
                                    R"("massCenter":"0^0^0"}}})");
  s->pooler->savePoolerData(false);
  const std::string text = *game::IUtils::readFromTxt(list);
  EXPECT_NE(text.find(R"("count":4,)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("2":)" + placeless + R"(,"3":17}})"), std::string::npos) << text;
  const std::vector<game::ShipEntry> listed = ISecretLoad::loadWorldShipInfo();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[1].realName, "ok");

  const std::string science = ISecretLoad::pathOf("sci_name");
  game::IUtils::write2txt(science, R"({"scientific_key":250.0,"diamonds_key":0.0,"Interference":3.0)");
  ISecretLoad::reset();
  ISecretLoad::init();
  s->pooler->collectedScientific = 12;
  s->pooler->savePoolerData(true);
  EXPECT_EQ(game::IUtils::readFromTxt(science + ".bad"),
            R"({"scientific_key":250.0,"diamonds_key":0.0,"Interference":3.0)");
  EXPECT_FLOAT_EQ(ISecretLoad::getScientific(), 12);
}

}  // namespace
