// The run button: its refusals in order with the hand-off files each leaves, and a launch.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/Builder/Builder.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Builder/BuilderSceneFixture.h"

namespace {

using builder_test::BuilderScene;
using builder_test::kShaft;
using builder_test::kSteel;
using builder_test::kWireless;
using game::Builder;
using game::GamePath;
using game::ILang;
using game::IPoint;

// Stands in the hand-off files before each launch, so any other content afterwards means that the
// launch wrote the file.
const char* kOld = "old";
const std::vector<std::pair<std::string, std::string>> kOldHandOff = {
    {"ships/Last Ship.ship", kOld},
    {"thumbnail/builder/Last Ship.thu", kOld},
    {"ships3D/Last Ship.ass", kOld}};

std::string lastShip() { return BuilderScene::read(GamePath::shipsFolder + "Last Ship.ship"); }
std::string lastThumbnail() { return BuilderScene::read(GamePath::builderThumbnailFolder + "Last Ship.thu"); }
std::string lastAssembly() { return BuilderScene::read(GamePath::dpartFolder + "Last Ship.ass"); }
bool remainderWritten() { return std::filesystem::exists(GamePath::cacheFolder + "remaindeCargo.txt"); }

// A row of cells from (x0, y) to the right.
void row(BuilderScene& s, int id, int x0, int y, int n) {
  // Fills x0 to x0 + n - 1 without gaps, so a row counts as one connected piece.
  for (int x = x0; x < x0 + n; ++x) s.put(id, {x, y});
}

// The checks run radio, then connection, then stock. Cases that break two rules at once show which
// refusal comes first. The ship and its thumbnail are written once the radio check has passed,
// even if a later check refuses.
TEST(BuilderLaunch, RefusalsComeInOrderAndLeaveTheFilesTheyLeave) {
  struct Case {
    const char* what;
    bool career;
    void (*build)(BuilderScene&);
    std::string toast;  // empty: the text of the stock refusal
    bool shipRewritten;
  } cases[] = {
      {"no radio, even with loose blocks", false,
       [](BuilderScene& s) {
         s.put(kSteel, {50, 50});
         s.put(kSteel, {60, 60});
       },
       "Please place at least one wirless", false},
      {"two islands", false,
       [](BuilderScene& s) {
         s.put(kWireless, {50, 50});
         s.put(kSteel, {60, 60});
       },
       "Please connect all the blocks.", true},
      {"career: 25 shafts of 24 and 6 radios of 5, the smaller id is named", true,
       [](BuilderScene& s) {
         // The shafts fill x 20 to 44 and the radios 45 to 50, one piece with a radio, so stock is
         // the one rule broken. Both kinds are one short: 24 - 25 = -1 and 5 - 6 = -1.
         row(s, kShaft, 20, 50, 25);
         row(s, kWireless, 45, 50, 6);
       },
       "", true},
      {"career: islands are refused before the stock", true,
       [](BuilderScene& s) {
         // The shafts are over stock here too, yet the toast must be about the separate radio.
         row(s, kShaft, 20, 50, 25);
         s.put(kWireless, {90, 90});
       },
       "Please connect all the blocks.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuilderScene s(c.career, kOldHandOff);
    // A valid assembly is on offer, so finding the old hand-off unchanged shows that the refusal
    // came before the copy.
    game::World::dpartName = "Mine";
    game::IUtils::write2txt(GamePath::dpartFolder + "Mine.ass", "mine");
    int adverts = 0;
    Builder::requestInterstitial = [&] { ++adverts; };
    c.build(s);
    s.builder->onRunButtonClick();
    const std::string stockToast = ILang::get("Inadequate blocks") + "(" + s.type(kShaft).getLangName() +
                                   ")" + ILang::get(", Unable to build.");
    EXPECT_EQ(s.toast(), c.toast.empty() ? stockToast : ILang::get(c.toast));
    EXPECT_EQ(lastShip() != kOld, c.shipRewritten);
    EXPECT_EQ(lastThumbnail() != kOld, c.shipRewritten);
    if (c.shipRewritten) {
      EXPECT_EQ(lastShip(), game::ShipDesign::fromGrid(s.grid()).toText());
    }
    EXPECT_EQ(lastAssembly(), kOld);
    EXPECT_FALSE(remainderWritten());
    EXPECT_EQ(adverts, 0) << "a refused launch shows no advert";
    EXPECT_TRUE(game::Pooler::mainStationRemaindeCargoCounts.empty());
  }
}

TEST(BuilderLaunch, PassedChecksHandTheShipAndItsAssemblyToTheSea) {
  BuilderScene s(false, kOldHandOff);
  // Set to true beforehand so that the launch clearing it can be seen.
  game::Pooler::IS_Form_StationCenter = true;
  game::World::dpartName = "Mine";
  game::IUtils::write2txt(GamePath::dpartFolder + "Mine.ass", "mine");
  int adverts = 0;
  Builder::requestInterstitial = [&] { ++adverts; };
  s.put(kWireless, {50, 50});
  s.put(kSteel, {51, 51});  // corners touch: one piece
  // The design and the stock are taken before the launch, because afterwards the sea scene has
  // replaced the builder and its grid.
  const std::string design = game::ShipDesign::fromGrid(s.grid()).toText();
  const std::vector<int> stock = s.registry().getRemaindeCargoCounts();
  s.launch();
  EXPECT_NE(game::Pooler::instance.get(), nullptr) << "the sea scene is loaded";
  EXPECT_EQ(lastShip(), design);
  EXPECT_EQ(lastAssembly(), "mine");
  EXPECT_EQ(adverts, 1);
  EXPECT_FALSE(game::Pooler::IS_Form_StationCenter);
  EXPECT_EQ(game::Pooler::mainStationRemaindeCargoCounts, stock);
  EXPECT_FALSE(remainderWritten()) << "only career launches write the remainder";
}

TEST(BuilderLaunch, MissingAssemblyRemovesTheOlderHandOffAndSaysSo) {
  BuilderScene s(false, kOldHandOff);
  // No file of this name exists. The old hand-off has to be deleted, not merely left unwritten, or
  // the sea would load an assembly from an earlier launch.
  game::World::dpartName = "Gone";
  s.put(kWireless, {50, 50});
  EXPECT_EQ(s.launch(), ILang::get("Assembly not found, the default one is used"));
  EXPECT_FALSE(std::filesystem::exists(GamePath::dpartFolder + "Last Ship.ass"));
}

// Source and destination are the same file here, so a launch that cleared the destination before
// copying would lose the assembly.
TEST(BuilderLaunch, AssemblyNamedLastShipIsKeptAsItIs) {
  BuilderScene s(false, kOldHandOff);  // the builder starts showing "Last Ship"
  EXPECT_EQ(game::World::dpartName, "Last Ship");
  s.put(kWireless, {50, 50});
  s.launch();
  EXPECT_EQ(lastAssembly(), kOld);
}

// The file is the sea's hand-off: the launch writes it and the sea's main station reads it once.
TEST(BuilderLaunch, CareerLaunchWritesTheRemainingStockInIdOrder) {
  BuilderScene s(true);
  row(s, kShaft, 20, 50, 2);
  s.put(kWireless, {22, 50});
  const std::vector<int> stock = s.registry().getRemaindeCargoCounts();
  const std::string file = GamePath::cacheFolder + "remaindeCargo.txt";
  // Called directly because a full launch also loads the sea, which consumes the file before the
  // test could read it.
  s.builder->saveRemaindeCargoCounts();  // as the launch writes it
  const auto json = game::IUtils::parseJson(BuilderScene::read(file));
  ASSERT_TRUE(json);
  // One entry for each block id, plus the leading count.
  ASSERT_EQ(json->size(), stock.size() + 1);
  // Walking the entries in order checks the sequence as well as the values: count first, then 0,
  // 1, 2 and so on by number. Alphabetical order would put 10 before 2.
  auto it = json->begin();
  EXPECT_EQ(it.key(), "count");
  EXPECT_EQ(it.value().get<int>(), static_cast<int>(stock.size()));
  for (size_t i = 0; i < stock.size(); ++i) {
    ++it;
    EXPECT_EQ(it.key(), std::to_string(i));
    EXPECT_EQ(it.value().get<int>(), stock[i]);
  }
  // Placing takes from the stock: 24 - 2 shafts leaves 22 and 5 - 1 radios leaves 4.
  EXPECT_EQ(stock[kShaft], 22);
  EXPECT_EQ(stock[kWireless], 4);
  // Removed so that the stock the sea ends up with must come from the file the launch itself
  // writes.
  std::filesystem::remove(file);
  s.launch();
  EXPECT_EQ(game::Pooler::mainStationRemaindeCargoCounts, stock);
  EXPECT_FALSE(std::filesystem::exists(file)) << "read once by the sea";
}

}  // namespace
