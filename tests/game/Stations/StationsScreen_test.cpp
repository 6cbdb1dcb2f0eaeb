// The Stations screen through its scene document and the mouse: the station list and its main
// mark, the main-station switch, crafting and deleting on the snapshots, and Back writing them.
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/SyntInfo.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Gui/StationCells.h"
#include "game/Stations/Stations.h"
#include "game/Stations/StationsListCell.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Menu/MenuKit.h"

namespace {

using game::BlocksManager;
using game::ISecretLoad;
using game::StationRecord;
using game::Vornak::IGridScrollView;
using game::Vornak::Stations;
using game::Vornak::StationsListCell;

// Common start of the paths to the screen's buttons, completed by button() or by hand for those in
// the crafting area.
constexpr const char* kPanel = "Canvas/panel/";

// A recipe the screen lists within the visible cells: one product, solid ingredients and product.
struct Recipe {
  // Cell positions in the class list and in the recipe list of that class. They stay -1 when no
  // recipe fits, and the tests assert on that before tapping.
  int classIndex = -1, blockIndex = -1;
  int product = -1;
  game::CargoRows rows;
};
using Cargo = std::vector<std::vector<std::array<int, 2>>>;  // rows (block id, count) per station id

// Writes the station files before any scene loads, then drives the screen with the pointer. The
// saved data is reset at both ends, so two of these must not overlap: the later one would wipe the
// files of the first.
struct StationsRoad : menu_test::MenuRoad {
  // Stations 0, 1 and 2 ("Dock", "Reef", "Ridge"), 1 the main one; cargo as given per id.
  explicit StationsRoad(Cargo cargo = Cargo(3)) {
    ISecretLoad::reset();
    ISecretLoad::init();
    // The cargo vectors take their length from the registry, one count for each block id.
    blockCount = BlocksManager::get().getIdStack();
    std::vector<StationRecord> records;
    const char* names[] = {"Dock", "Reef", "Ridge"};
    for (int id = 0; id < static_cast<int>(cargo.size()); ++id) {
      StationRecord s;
      s.id = id;
      s.name = names[id % 3];
      s.isMainStation = id == 1;
      s.cargo.cargoCounts.assign(static_cast<size_t>(blockCount), 0);
      for (const auto& [block, count] : cargo[static_cast<size_t>(id)])
        s.cargo.cargoCounts[static_cast<size_t>(block)] = count;
      records.push_back(s);
    }
    // An empty cargo list writes no station file at all, which is how a test gets a screen without
    // stations.
    if (!records.empty()) ISecretLoad::saveStationsEntityInfo(records);
  }
  ~StationsRoad() { ISecretLoad::reset(); }

  Stations& screen() const { return *Stations::instance.get(); }
  // at() throws for a cell the list does not hold, so a wrong index stops the test there.
  static game::Vornak::IGridScrollViewCell& cellOf(const engine::Handle<IGridScrollView>& list, int i) {
    return *list->cellsArray.at(static_cast<size_t>(i));
  }
  StationsListCell& stationCell(int i) const {
    return dynamic_cast<StationsListCell&>(cellOf(screen().stationsScrollView, i));
  }
  void tap(game::Vornak::IGridScrollViewCell& cell) {
    // The frame after the click lets the screen refill its lists before the next cell is looked
    // up.
    pointer.click(cell.cellObject.get());
    rt.runFrames(1, 0.02f);
  }
  void button(const std::string& name) { click((kPanel + name).c_str()); }
  // The whole chain of parents counts, so a mark under a hidden object reads as not marked. A cell
  // without an icon is not marked either.
  bool marked(int i) const {
    engine::GameObject* mark = stationCell(i).icon ? stationCell(i).icon->gameObject() : nullptr;
    return mark && mark->activeInHierarchy();
  }
  // A hidden toast reads as empty, so an empty string also stands for no message shown.
  static std::string toastText() {
    game::Vornak::IToast* t = game::Vornak::IToast::instance.get();
    return t && t->isShown() && t->toastText ? t->toastText->text() : "";
  }
  static void hideToast() {
    if (game::Vornak::IToast* t = game::Vornak::IToast::instance.get()) t->hide();
  }
  // Reads the saved file, not the screen's snapshot, and so shows whether something has been
  // written yet.
  std::vector<int> cargoFile(int id) const { return ISecretLoad::loadCargo(id, blockCount).cargoCounts; }

  // Opens the crafting area and taps the recipe's class and block.
  void chooseRecipe(const Recipe& r) {
    // The order is fixed: the area must be open, and tapping a class fills the recipe cells that
    // the last tap picks from.
    button("synt");
    tap(cellOf(screen().syntClassScrollView, r.classIndex));
    tap(cellOf(screen().syntScrollView, r.blockIndex));
  }

  int blockCount = 0;
};

// Run with the screen open: a one-product recipe of solid blocks among the visible cells.
Recipe findRecipe(const Stations& s) {
  BlocksManager& registry = *s.blocksManager;
  const auto solid = [&](int id) { return registry.getCanStoreInSoild(id); };
  // The limits of 12 classes and 8 blocks keep the search to cells that can be tapped without
  // scrolling.
  for (int c = 0; c < static_cast<int>(s.syntClasses.size()) && c < 12; ++c)
    for (int b = 0; b < static_cast<int>(s.syntClasses[c].blocks.size()) && b < 8; ++b) {
      const std::vector<game::SyntInfo> recipes = s.syntClasses[c].blocks[b]->getSyntInfo(registry);
      const game::SyntInfo& first = recipes.front();
      const int product = first.produeBlockStatic ? first.produeBlockStatic->getId() : -1;
      if (first.produeNumber != 1 || product <= 0 || !solid(product) || first.syntData.empty()) continue;
      bool ok = true;
      // The product may not be one of its own ingredients. The tests can then expect the product
      // to grow by exactly the number made while the ingredients fall to zero.
      for (const auto& row : first.syntData) ok = ok && row[0] != product && solid(row[0]) && row[1] > 0;
      if (ok) return {c, b, product, first.syntData};
    }
  return {};
}

TEST(StationsScreen, TheMainMarkFollowsTheSwitchWhichWritesStationNameAtOnce) {
  // The main mark, the selection and the picture are three separate things here: station 1 is
  // main, station 0 is selected at start and station 2 alone has a picture.
  StationsRoad r;
  // Station 2 has a picture; the others have none.
  engine::Image picture{.width = 4, .height = 3, .channels = 4, .pixels = std::vector<uint8_t>(48, 200)};
  ASSERT_TRUE(engine::writePngFile(game::StationInfo::thumbnailPathOf(2), picture));
  ASSERT_TRUE(r.load(Stations::kSceneName));
  ASSERT_TRUE(Stations::instance);
  ASSERT_EQ(r.screen().stationInfos.size(), 3u);
  EXPECT_EQ(r.screen().mainStationIndex, 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r.marked(i), i == 1) << i;
  EXPECT_EQ(r.stationCell(2).name->text(), "Ridge");
  // The first station is selected at start; without a picture the thumbnail is black.
  ASSERT_EQ(r.screen().selectedStationInfo, &r.screen().stationInfos[0]);
  EXPECT_EQ(r.screen().stationNameText->text(), "Dock");
  EXPECT_EQ(r.screen().thumbnailImage->color(), glm::vec4(0, 0, 0, 1));

  r.tap(r.stationCell(2));
  EXPECT_EQ(r.screen().stationNameText->text(), "Ridge");
  // White leaves the picture's colours as they are, where the black tint stood for a station
  // without one.
  EXPECT_EQ(r.screen().thumbnailImage->color(), glm::vec4(1, 1, 1, 1));
  r.button("switch");
  // The file holds the station's id as text. It is read before Back is pressed, so the switch
  // itself must have written it.
  EXPECT_EQ(ISecretLoad::readWithVerifyMd5(ISecretLoad::mainStationNamePath).value_or(""), "2");
  EXPECT_EQ(ISecretLoad::loadMainStation(), 2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r.marked(i), i == 2) << i;
  EXPECT_TRUE(r.stationCell(2).isClicking) << "the selected station keeps its highlight";
}

TEST(StationsScreen, CraftingSaysWhenIngredientsRunOutAndChangesNothingWithoutThem) {
  // Cycles of ingredients on station 0, what Synt 64 makes and the toast it shows.
  struct Case {
    int cycles, made;
    const char* toast;
  };
  // Three cycles are fewer than 64, so 3 are made and the message speaks of a partial result. With
  // none nothing is made and the message is the plain refusal.
  for (const Case c : {Case{3, 3, "Insufficient materials, only partially synthesized"},
                       Case{0, 0, "Not enough materials"}}) {
    Recipe recipe;
    {
      // The probe lives in its own block, so its destructor clears the saved data before the next
      // road writes the cargo.
      StationsRoad probe;
      ASSERT_TRUE(probe.load(Stations::kSceneName));
      recipe = findRecipe(probe.screen());
    }
    ASSERT_GE(recipe.classIndex, 0) << "no one-product recipe of solid blocks is listed";
    std::vector<std::array<int, 2>> cargo;
    // Each ingredient is stocked for exactly the wanted number of cycles, so all of them end at
    // zero.
    for (const auto& row : recipe.rows) cargo.push_back({row[0], row[1] * c.cycles});
    StationsRoad r(Cargo{cargo, {}, {}});
    ASSERT_TRUE(r.load(Stations::kSceneName));
    r.chooseRecipe(recipe);
    const std::vector<int> before = r.screen().selectedStationInfo->cargoCounts;
    const int product = recipe.product;

    // Another class refills the recipe cells: no recipe is chosen until one is tapped again.
    r.tap(r.cellOf(r.screen().syntClassScrollView, recipe.classIndex == 0 ? 1 : 0));
    r.click((std::string(kPanel) + "synt area/synt 64").c_str());
    // With no recipe chosen the button does nothing, not even a toast.
    EXPECT_EQ(r.toastText(), "") << c.cycles;
    EXPECT_EQ(r.screen().selectedStationInfo->cargoCounts, before) << c.cycles;
    r.tap(r.cellOf(r.screen().syntClassScrollView, recipe.classIndex));
    r.tap(r.cellOf(r.screen().syntScrollView, recipe.blockIndex));

    r.click((std::string(kPanel) + "synt area/synt 64").c_str());
    EXPECT_EQ(r.toastText(), game::ILang::get(c.toast)) << c.cycles;
    const std::vector<int>& after = r.screen().selectedStationInfo->cargoCounts;
    EXPECT_EQ(after[product] - before[product], c.made) << c.cycles;
    for (const auto& row : recipe.rows) EXPECT_EQ(after[row[0]], 0) << c.cycles;

    // Synt 1 with nothing left says so too.
    r.hideToast();
    r.click((std::string(kPanel) + "synt area/synt one").c_str());
    EXPECT_EQ(r.toastText(), game::ILang::get("Not enough materials"));
    EXPECT_EQ(r.screen().selectedStationInfo->cargoCounts[product] - before[product], c.made);
  }
}

// The chosen cargo line stays when another station is picked; Del acts on the station shown.
TEST(StationsScreen, DeleteTakesTheChosenBlockFromTheStationShownAndNeverBelowZero) {
  // A block id has to be known before the cargo can be written, so a first road is made just to
  // search the registry.
  int waste = -1;
  {
    StationsRoad probe;
    const BlocksManager& registry = BlocksManager::get();
    for (int id = 1; id < registry.getIdStack() && waste < 0; ++id)
      if (registry.getBlockById(id) && registry.getCanStoreInSoild(id)) waste = id;
  }
  ASSERT_GT(waste, 0);
  StationsRoad r(Cargo{{{waste, 250}}, {{waste, 30}}, {}});
  ASSERT_TRUE(r.load(Stations::kSceneName));
  // Station 0 is selected at start and holds a single solid line, so that line is cell 0.
  r.tap(r.cellOf(r.screen().solidScrollView, 0));
  ASSERT_EQ(r.screen().selectBlockId, waste);
  r.tap(r.stationCell(1));
  EXPECT_EQ(r.screen().selectBlockId, waste);
  // Station 1 goes from 30 to 20, and the next button asks for 100 and stops at 0. Station 0 keeps
  // its 250, although the line was chosen there.
  r.button("del10");
  EXPECT_EQ(r.screen().stationInfos[1].cargoCounts[waste], 20);
  r.button("del100");
  EXPECT_EQ(r.screen().stationInfos[1].cargoCounts[waste], 0);
  EXPECT_EQ(r.screen().stationInfos[1].getStoreSoildCount(), 0);
  EXPECT_TRUE(r.screen().solidBlockInfos.empty()) << "the line goes";
  EXPECT_EQ(r.screen().stationInfos[0].cargoCounts[waste], 250);
}

// Each button is pressed with nothing selected and must leave no trace: no main station file after
// the switch, and no station file even after Back, which otherwise writes.
TEST(StationsScreen, WithoutAStationFileNothingIsSelectedAndNothingIsWritten) {
  StationsRoad r{Cargo{}};
  ASSERT_TRUE(r.load(Stations::kSceneName));
  ASSERT_TRUE(Stations::instance);
  EXPECT_TRUE(r.screen().stationInfos.empty());
  EXPECT_EQ(r.screen().selectedStationInfo, nullptr);
  r.button("switch");
  r.button("del1000");
  r.button("synt");
  r.click((std::string(kPanel) + "synt area/synt 64").c_str());
  EXPECT_FALSE(ISecretLoad::isFileExit(ISecretLoad::mainStationNamePath));
  r.click("Canvas/Back");
  EXPECT_EQ(r.scene(), "Menu");
  EXPECT_FALSE(ISecretLoad::isFileExit(ISecretLoad::stationInfoNamePath));
}

// Menu -> Stations: pick the main station, craft once, delete a line of 250 with Del 1000, Back;
// the cargo file holds the result, the builder's stock is it, and the screen shows it again.
TEST(StationsScreen, FromTheMenuCraftAndDeleteThenBackKeepsTheResult) {
  Recipe recipe;
  int waste = -1;  // a solid block the recipe does not use
  {
    StationsRoad probe;
    ASSERT_TRUE(probe.load(Stations::kSceneName));
    recipe = findRecipe(probe.screen());
    ASSERT_GE(recipe.classIndex, 0);
    const BlocksManager& registry = *probe.screen().blocksManager;
    for (int id = 1; id < registry.getIdStack() && waste < 0; ++id) {
      // The block to delete must be neither the product nor an ingredient, so that crafting and
      // deleting change separate counts.
      bool used = id == recipe.product;
      for (const auto& row : recipe.rows) used = used || row[0] == id;
      if (!used && registry.getBlockById(id) && registry.getCanStoreInSoild(id)) waste = id;
    }
    ASSERT_GT(waste, 0);
  }
  const int product = recipe.product;
  std::vector<std::array<int, 2>> cargo{{waste, 250}};
  // The ingredients cover one cycle, which is all that Synt 1 uses.
  for (const auto& row : recipe.rows) cargo.push_back({row[0], row[1]});
  StationsRoad r(Cargo{{}, cargo, {}});
  ASSERT_TRUE(r.load("Menu"));
  r.click(menu_test::mainButton("startGameButton").c_str());
  r.rt.runFrames(30, 0.02f);
  ASSERT_TRUE(r.shown(menu_test::gameButton("stationsButton").c_str()));
  r.click(menu_test::gameButton("stationsButton").c_str());
  ASSERT_EQ(r.scene(), Stations::kSceneName);

  r.tap(r.stationCell(1));
  // The product's count is read before crafting, and the later checks on screen, file and stock
  // are all made against it.
  const int productBefore = r.screen().selectedStationInfo->cargoCounts[product];
  r.chooseRecipe(recipe);
  r.click((std::string(kPanel) + "synt area/synt one").c_str());
  EXPECT_EQ(r.screen().selectedStationInfo->cargoCounts[product], productBefore + 1);
  r.button("synt");  // the crafting area closes, the cargo lists show again
  ASSERT_FALSE(r.screen().solidBlockInfos.empty());
  // The crafted product now has a line too, so the wanted one is found by its block id and not by
  // its position.
  int line = -1;
  for (size_t i = 0; i < r.screen().solidBlockInfos.size(); ++i)
    if (r.screen().solidBlockInfos[i].block->getId() == waste) line = static_cast<int>(i);
  ASSERT_GE(line, 0);
  r.tap(r.cellOf(r.screen().solidScrollView, line));
  EXPECT_EQ(r.screen().selectBlockId, waste);
  // 1000 is asked of a line of 250, so the count stops at 0 and the line goes.
  r.button("del1000");
  EXPECT_EQ(r.screen().selectedStationInfo->cargoCounts[waste], 0);
  for (const game::BlockCellInfo& l : r.screen().solidBlockInfos) EXPECT_NE(l.block->getId(), waste);
  EXPECT_EQ(r.cargoFile(1)[waste], 250) << "nothing is written before Back";

  r.click("Canvas/Back");
  ASSERT_EQ(r.scene(), "Menu");
  // Back has written the snapshot, so the file must now agree with what the screen showed.
  const std::vector<int> saved = r.cargoFile(1);
  EXPECT_EQ(saved[waste], 0);
  EXPECT_EQ(saved[product], productBefore + 1);
  EXPECT_EQ(BlocksManager::get().getRemaindeCargoCounts()[product], productBefore + 1)
      << "the builder's stock is the main station's cargo as saved";

  r.click(menu_test::mainButton("startGameButton").c_str());
  r.rt.runFrames(30, 0.02f);
  // Opening the screen again builds its snapshots from the saved files, which closes the round
  // trip.
  r.click(menu_test::gameButton("stationsButton").c_str());
  ASSERT_EQ(r.scene(), Stations::kSceneName);
  EXPECT_EQ(r.screen().stationInfos[1].cargoCounts[product], productBefore + 1);
  EXPECT_EQ(r.screen().stationInfos[1].cargoCounts[waste], 0);
}

}  // namespace
