/*
 * Checks the static save store by writing records, reading back both the raw text and the parsed
 * values, and comparing them. Each test gets its own temporary folder, and the store's state is
 * reset around it, because paths, settings and the main ship's names live in statics that would
 * otherwise leak between tests. Tests either save through the store's own methods or plant a raw
 * file where the store looks for it, which is how broken and older files are made. The literal
 * JSON, key order and hashed names pin the stored format, so a change that fails here would also
 * affect careers already on disk.
 */
#include "game/Pooler/Career/ISecretLoad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

class ISecretLoadTest : public ::testing::Test {
 protected:
  // The paths are reset first because the store takes its data folder from GamePath::worldFolder;
  // init then runs on a cleared store. The temporary folder already exists here, since members are
  // built before SetUp.
  void SetUp() override {
    GamePath::reset();
    GameSetting::reset();
    ISecretLoad::reset();
    ISecretLoad::init();
  }
  // Runs while dir still exists, because members are destroyed after TearDown.
  void TearDown() override {
    ISecretLoad::reset();
    GameSetting::reset();
    GamePath::reset();
  }
  // Writes the text as given, bypassing the save methods, so a test can plant content they would
  // not produce.
  void store(const std::string& name, const std::string& text) {
    IUtils::write2txt(ISecretLoad::pathOf(name), text);
  }
  testing_support::TempDir dir;
};

// With nothing saved, numbers come back as 0 and lists as empty, while research and the stations
// file come back as nullopt, so a caller can tell "never saved" from "saved but empty".
TEST_F(ISecretLoadTest, FreshWorldFolder) {
  EXPECT_EQ(ISecretLoad::DataPath, GamePath::worldFolder);
  EXPECT_EQ(ISecretLoad::loadMainStation(), 0);
  EXPECT_EQ(ISecretLoad::loadResearch(), std::nullopt);
  EXPECT_EQ(ISecretLoad::getScientific(), 0.0f);
  EXPECT_EQ(ISecretLoad::getDiamonds(), 0.0f);  // the settings still hold -1
  EXPECT_EQ(ISecretLoad::loadStationsFile(), std::nullopt);
  EXPECT_TRUE(ISecretLoad::loadWorldShipInfo().empty());
  EXPECT_FALSE(ISecretLoad::isFileExit("ships_info"));
}

TEST_F(ISecretLoadTest, DerivedNamesAreFixedLowerCaseMd5) {
  // The digest is pinned because file names are derived from it: a station's cargo lies under the
  // hash of "cargo" plus its id. Another hash or letter case would lose the cargo of existing
  // saves.
  EXPECT_EQ(ISecretLoad::StringMD5("cargo3"), "302dff9d4b74c44390c629520de932e5");
  IUtils::write2txt((dir.path() / "f.bin").string(), "");
  EXPECT_EQ(ISecretLoad::CalculateFileMD5((dir.path() / "f.bin").string()),
            "ecaa88f7fa0bf610a5a26cf545dcd3aa");  // MD5 of the byte-order mark alone
  EXPECT_EQ(ISecretLoad::CalculateFileMD5(""), std::nullopt);
}

TEST_F(ISecretLoadTest, ScienceRoundTripRewritesTheSettings) {
  ISecretLoad::m_scientific = 12.5f;
  // Only this call writes; the science amount set directly on the line before goes into the same
  // file with it.
  ISecretLoad::setDiamonds(30.0f);
  auto sci = IUtils::parseJson(*ISecretLoad::readWithVerifyMd5("sci_name"));
  ASSERT_TRUE(sci);
  // The first key shows that written order is kept. In a sorted object "Interference" would come
  // first, as capitals sort before small letters.
  EXPECT_EQ(sci->begin().key(), "scientific_key");
  EXPECT_TRUE(sci->contains("Interference"));
  // Clearing and loading the settings again proves that setDiamonds wrote them to disk too, not
  // just to memory.
  GameSetting::reset();
  GameSetting::load();
  EXPECT_EQ(GameSetting::diamonds, 30.0f);
  ISecretLoad::reset();
  ISecretLoad::init();
  EXPECT_EQ(ISecretLoad::getScientific(), 12.5f);
  EXPECT_EQ(ISecretLoad::getDiamonds(), 30.0f);
}

TEST_F(ISecretLoadTest, ResearchRoundTripAndBadToken) {
  ISecretLoad::saveResearch({3, 5, 40});
  EXPECT_EQ(ISecretLoad::readWithVerifyMd5("research_name"), "start,3,5,40");
  EXPECT_EQ(ISecretLoad::loadResearch(), (std::vector<int>{3, 5, 40}));
  // One bad token rejects the whole list: the valid 3 before it is not returned either.
  store("research_name", "start,3,x");
  testing_support::LogCapture log;
  EXPECT_EQ(ISecretLoad::loadResearch(), std::nullopt);
  EXPECT_TRUE(log.contains("bad block id"));
}

TEST_F(ISecretLoadTest, StationsRoundTripByPosition) {
  std::vector<StationRecord> stations;
  // The ids have gaps on purpose, so an id cannot be mistaken for a list index: id 9 is stored
  // under key "9" but comes back at index 2.
  for (int id : {0, 5, 9}) {
    StationRecord s;
    s.isDefaultExit = id == 0;
    s.id = id;
    s.name = "station " + std::to_string(id);
    s.pos = {float(id), 1.5f, -2};
    s.rot = {0, 90, 0};
    s.components = {{.isDefaultExit = false, .componentId = id + 1, .pos = {1, 2, 3}, .rot = {0, 0, 45}}};
    s.cargo = {.powerCount = 2.5f, .cargoCounts = {id, 0, 7}};
    s.isMainStation = id == 5;
    s.spawnPosition = {4, 5, 6};
    s.spawnRotation = {0, 180, 0};
    stations.push_back(s);
  }
  ISecretLoad::saveStationsEntityInfo(stations);
  std::string text = *ISecretLoad::readWithVerifyMd5("station_info");
  // Vectors are stored as text joined by "^", with no decimals for whole numbers. The key
  // spellings belong to the format and must stay as they are.
  EXPECT_EQ(text.substr(0, 63), R"({"count":3,"spwanPos":"4^5^6","spwanRot":"0^180^0","stations":{)");
  EXPECT_NE(
      text.find(
          R"("9":{"isDefaultExit":0,"id":9,"name":"station 9","pos":"9^1.5^-2","rot":"0^90^0",)"
          R"("componentsCount":1,"components":{"0":{"isDefaultExit":0,"componentId":10,"pos":"1^2^3","rot":"0^0^45"}}})"),
      std::string::npos)
      << text;
  // The station record has no main flag, as the full text of station 9 shows. The main id has its
  // own file, and loading sets isMainStation from it.
  EXPECT_EQ(ISecretLoad::readWithVerifyMd5("station_name"), "5");
  EXPECT_EQ(*ISecretLoad::readWithVerifyMd5(ISecretLoad::StringMD5("cargo9")),
            R"({"powerCount":2.5,"cargosCount":3,"cargos":{"0":9,"1":0,"2":7}})");

  auto file = ISecretLoad::loadStationsFile();
  ASSERT_TRUE(file);
  EXPECT_EQ(ISecretLoad::mainStationId, 5);
  EXPECT_EQ(file->spwanRot, glm::vec3(0, 180, 0));
  ASSERT_EQ(file->stations.size(), 3u);
  EXPECT_EQ(file->stations[0].id, 0);
  EXPECT_TRUE(file->stations[0].isDefaultExit);
  EXPECT_EQ(file->stations[1].id, 5);
  EXPECT_TRUE(file->stations[1].isMainStation);
  EXPECT_EQ(file->stations[2].id, 9);
  EXPECT_EQ(file->stations[2].components[0].componentId, 10);
  EXPECT_EQ(file->stations[2].components[0].rot, glm::vec3(0, 0, 45));

  // Three counts were saved and five are asked for, so 9, 0, 7 is filled up with two zeros.
  auto infos = ISecretLoad::loadStationsInfo(5);  // the registry may have grown
  ASSERT_TRUE(infos);
  EXPECT_EQ((*infos)[2].cargoCounts, (std::vector<int>{9, 0, 7, 0, 0}));
  EXPECT_EQ((*infos)[2].storePower, 2.5f);
  EXPECT_EQ((*infos)[2].thumbnailPath, GamePath::worldThumbnailFolder + "station9.sthu");
  // Station 77 has no cargo file, which gives zeros of the requested length.
  EXPECT_EQ(ISecretLoad::loadCargo(77, 2).cargoCounts, (std::vector<int>{0, 0}));
}

// The file names derive from the name, so "docked" has the assembly "dockedA", which the station
// filter below relies on. The offset starts unset to test that its key is left out.
ShipEntry ship(const std::string& name, bool del = false) {
  return {.realName = name,
          .shipName = name + "S",
          .assName = name + "A",
          .pos = {1, 2, 3},
          .rot = {0, 90, 0},
          .tonnage = 10,
          .mass = 120.5f,
          .massCenter = {0, -1, 0},
          .shipOffsetY = std::nullopt,
          .isDel = del};
}

TEST_F(ISecretLoadTest, ShipsRoundTripSkippingDeletedAndStationShips) {
  World::mapName = "my sub";
  ISecretLoad::mainShipNamePath = "mainS";
  ISecretLoad::mainAssNamePath = "mainA";
  // The main ship takes its names from World::mapName and the two statics, so "ignored" is never
  // stored; its pose and mass are kept. The count of 4 is the main ship plus all three listed, the
  // deleted one included.
  ISecretLoad::saveWorldShipsInfo(ship("ignored"), {ship("parked"), ship("gone", true), ship("docked")});
  std::string text = *ISecretLoad::readWithVerifyMd5("ships_info");
  EXPECT_EQ(
      text.substr(0, 145),
      R"({"count":4,"ships":{"0":{"realName":"my sub","shipName":"mainS","assName":"mainA","pos":"1^2^3",)"
      R"("rot":"0^90^0","tonnage":10.0,"mass":120.5,"massC)");
  EXPECT_EQ(text.find("shipOffsetY"), std::string::npos);
  // Of the four, "gone" drops out as deleted and "docked" because its assembly name is the one
  // passed in, which leaves two.
  auto loaded = ISecretLoad::loadWorldShipInfo(std::string("dockedA"));
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded[0].realName, "my sub");
  EXPECT_EQ(loaded[1].realName, "parked");
  EXPECT_EQ(loaded[1].massCenter, glm::vec3(0, -1, 0));
  EXPECT_EQ(loaded[1].shipOffsetY, 0.0f);

  auto craft = ship("craft");
  craft.shipOffsetY = 0.25f;
  // Replaces the stored list, so the craft is then at index 0.
  ISecretLoad::saveCraftsShipsInfo({craft});
  EXPECT_NE(ISecretLoad::readWithVerifyMd5("ships_info")->find(R"("shipOffsetY":0.25,"isDel":0})"),
            std::string::npos);
  EXPECT_EQ(ISecretLoad::loadWorldShipInfo()[0].shipOffsetY, 0.25f);
  // The fixture does not reset World, so the name is put back here.
  World::mapName = "unname";
}

TEST_F(ISecretLoadTest, BadFilesAndRecordsNeverStopALoad) {
  testing_support::LogCapture log;
  // Record 0 has no position and is skipped with a log line; record 1 loads although its file
  // names and tonnage are absent. The wrong count is only logged.
  store("ships_info", R"({"count":4,"ships":{"0":{"realName":"no place"},)"
                      R"("1":{"realName":"ok","pos":"1^2^3","rot":"0^0^0","massCenter":"0^0^0"}}})");
  auto ships = ISecretLoad::loadWorldShipInfo();
  ASSERT_EQ(ships.size(), 1u);
  EXPECT_EQ(ships[0].realName, "ok");
  EXPECT_TRUE(log.contains("lacks"));
  EXPECT_TRUE(log.contains("\"count\" is 4 but only 2"));
  // The first is cut off; the other two are valid JSON but not objects, so a successful parse
  // alone is not enough.
  for (const char* bad : {"{\"count\":", "[1]", "17"}) {
    store("station_info", bad);
    store("ships_info", bad);
    store("areas_name", bad);
    EXPECT_EQ(ISecretLoad::loadStationsFile(), std::nullopt) << bad;
    EXPECT_TRUE(ISecretLoad::loadWorldShipInfo().empty()) << bad;
    EXPECT_EQ(ISecretLoad::loadWorldAreaInfo().areas, std::nullopt) << bad;
  }
  store("station_name", "not a number");
  EXPECT_EQ(ISecretLoad::loadMainStation(), 0);
  // Both counts are too high here, yet the one station loads, with an empty component list.
  store("station_info", R"({"count":9,"stations":{"3":{"id":3,"componentsCount":4,"components":{}}}})");
  auto file = ISecretLoad::loadStationsFile();
  ASSERT_TRUE(file);
  ASSERT_EQ(file->stations.size(), 1u);
  EXPECT_EQ(file->stations[0].id, 3);
  EXPECT_TRUE(file->stations[0].components.empty());
}

TEST_F(ISecretLoadTest, RecordNamesStayInsideTheWorldFolder) {
  store("ships_info", R"({"count":1,"ships":{"0":{"shipName":"../../../evil","assName":"..\\x\\..",)"
                      R"("pos":"0^0^0","rot":"0^0^0","massCenter":"0^0^0"}}})");
  auto ships = ISecretLoad::loadWorldShipInfo();
  ASSERT_EQ(ships.size(), 1u);
  // Records keep the names they hold (a save writes them back as read); paths get one component.
  EXPECT_EQ(ships[0].shipName, "../../../evil");
  // Separators turn into underscores and leading dots go: "../../../evil" becomes "_.._.._evil", a
  // single file name.
  EXPECT_EQ(ISecretLoad::pathOf(ships[0].shipName), GamePath::worldFolder + "_.._.._evil.json");
  EXPECT_EQ(ISecretLoad::pathOf(ships[0].assName), GamePath::worldFolder + "_x_.json");
  // The pair supplies the ship and assembly names instead of drawn ones, and they pass through the
  // same path rule.
  ISecretLoad::saveMainShip("blocks", "", std::pair<std::string, std::string>("../../outside", "a"));
  EXPECT_TRUE(fs::exists(GamePath::worldFolder + "_.._outside.json"));
  EXPECT_FALSE(fs::exists(dir.path() / "outside.json"));
  ISecretLoad::saveWithCreateMd5("../escape", "x");
  EXPECT_TRUE(fs::exists(GamePath::worldFolder + "_escape.json"));
  EXPECT_FALSE(fs::exists(dir.path() / "Halvorine" / "escape.json"));
}

TEST_F(ISecretLoadTest, FilesSavedUnderTheEarlierNameRuleStillLoad) {
  struct Case {
    const char* name;
    const char* earlierFile;  // what the earlier rule made of the name
  } cases[] = {{"../evil", "evil"}, {"a:b", "a:b"}, {"ship. ", "ship. "}, {"..", "_"}, {"", "_"}};
  for (const Case& c : cases) {
    // The text names the earlier file, so reading the wrong one would show.
    const std::string text = std::string("saved as ") + c.earlierFile;
    ASSERT_TRUE(IUtils::write2txt(ISecretLoad::DataPath + c.earlierFile + ISecretLoad::Suffix, text));
    EXPECT_TRUE(ISecretLoad::isFileExit(c.name)) << c.name;
    EXPECT_EQ(ISecretLoad::readWithVerifyMd5(c.name), text) << c.name;
  }
  // A parked ship listed under such a name reaches its file through the list.
  store("ships_info", R"({"count":1,"ships":{"0":{"shipName":"a:b","assName":"../evil",)"
                      R"("pos":"0^0^0","rot":"0^0^0","massCenter":"0^0^0"}}})");
  auto ships = ISecretLoad::loadWorldShipInfo();
  ASSERT_EQ(ships.size(), 1u);
  EXPECT_EQ(ISecretLoad::readWithVerifyMd5(ships[0].shipName), "saved as a:b");
  EXPECT_EQ(ISecretLoad::readWithVerifyMd5(ships[0].assName), "saved as evil");
  // Saved again, the file goes under the current rule, and that one is read from then on.
  ASSERT_TRUE(ISecretLoad::saveWithCreateMd5("a:b", "saved again"));
  EXPECT_TRUE(fs::exists(GamePath::worldFolder + "a_b.json"));
  // The current name has to be tried before the earlier one; the other way round, the old text
  // "saved as a:b" could come back.
  EXPECT_EQ(ISecretLoad::readWithVerifyMd5("a:b"), "saved again");
}

TEST_F(ISecretLoadTest, MainShipNamesAreDrawnAgainWhenTaken) {
  ISecretLoad::setRandomSeed(42);
  ASSERT_TRUE(ISecretLoad::saveMainShip("first ship", "first ass"));
  // Copied because the next saveMainShip overwrites both statics.
  std::string firstShip = ISecretLoad::mainShipNamePath, firstAss = ISecretLoad::mainAssNamePath;
  EXPECT_EQ(firstAss, ISecretLoad::StringMD5(firstShip + "Ass"));
  ISecretLoad::setRandomSeed(42);  // the same first draw
  ASSERT_TRUE(ISecretLoad::saveMainShip("second ship", "second ass"));
  // The repeated seed first yields the name already on disk, so the store must draw again;
  // otherwise the second save would overwrite the first ship.
  EXPECT_NE(ISecretLoad::mainShipNamePath, firstShip);
  EXPECT_EQ(ISecretLoad::readWithVerifyMd5(firstShip), "first ship");
  EXPECT_EQ(ISecretLoad::readWithVerifyMd5(firstAss), "first ass");
  EXPECT_EQ(ISecretLoad::readWithVerifyMd5(ISecretLoad::mainAssNamePath), "second ass");
}

TEST_F(ISecretLoadTest, AreaFilesHandBackTheirAreas) {
  // The third text has no "areas" key, which loads as nullopt, while the second has an empty one,
  // which loads as an empty object.
  ISecretLoad::saveWorldAreaInfo(R"({"count":1,"areas":{"reef":{"depth":3}}})", R"({"count":0,"areas":{}})",
                                 "{\"count\":0}");
  auto areas = ISecretLoad::loadWorldAreaInfo();
  ASSERT_TRUE(areas.areas);
  EXPECT_EQ((*areas.areas)["reef"]["depth"], 3);
  EXPECT_TRUE(areas.smallAreas && areas.smallAreas->empty());
  EXPECT_EQ(areas.sciAreas, std::nullopt);
}

}  // namespace
