// The career ship list screen through its scene document and the mouse: which ships show, their
// map marks, selecting by cell and by icon, abandoning and launching.
#include "game/Crafts/Crafts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "game/Crafts/CraftListCell.h"
#include "game/Crafts/CraftShipIcon.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Pooler.h"
#include "game/World.h"
#include "tests/game/Menu/MenuKit.h"

namespace {

using game::ISecretLoad;
using game::Pooler;
using game::ShipEntry;
using game::Vornak::CraftListCell;
using game::Vornak::Crafts;
using game::Vornak::CraftShipIcon;

// The ship and assembly names are derived from the real name but differ from it, so a test can
// tell which of the three ended up in which field. Only the name, the place and the deleted flag
// vary between ships.
ShipEntry ship(const std::string& name, glm::vec3 pos, bool isDel = false) {
  return {.realName = name,
          .shipName = name + "_ship",
          .assName = name + "_ass",
          .pos = pos,
          .rot = {0, 90, 0},
          .tonnage = 12,
          .mass = 300,
          .massCenter = {0, 0.5f, 0},
          .isDel = isDel};
}

// Ships A (abandoned earlier), B and C in the ships file, the screen open.
struct CraftsRoad : menu_test::MenuRoad {
  // The store is reset and initialised before anything is saved, and the scene is loaded last
  // because the screen lists the ships it finds when it opens. B also gets a stored hull file,
  // which lets a test check that abandoning the ship leaves it in place.
  CraftsRoad() {
    ISecretLoad::reset();
    ISecretLoad::init();
    ISecretLoad::saveWithCreateMd5("B_ship", "hull");
    ISecretLoad::saveWorldShipsInfo(
        std::nullopt, {ship("A", {0, 0, 0}, true), ship("B", {250, 0, -40}), ship("C", {-100, 0, 60})});
    EXPECT_TRUE(load(Crafts::kSceneName));
  }
  // These values are static and outlive the scene, so a launch in one test would otherwise be seen
  // by the next.
  ~CraftsRoad() {
    Pooler::IS_Form_StationCenter = false;
    Pooler::FromShip_ShipName.clear();
    Pooler::FromShip_AssName.clear();
    game::World::mapName.clear();
    ISecretLoad::reset();
  }
  Crafts& crafts() const { return *Crafts::instance.get(); }
  CraftListCell& cell(int i) const {
    // The cast to a reference throws on a cell of another type, so a wrong cell fails the test at
    // once.
    return dynamic_cast<CraftListCell&>(*crafts().craftsScrollView->cellsArray[static_cast<size_t>(i)]);
  }
  // The icons stand in the world and not on the canvas, so the main camera turns their place into
  // the screen point the pointer clicks. A tap therefore passes through the real picking of icons.
  glm::vec2 iconOnScreen(int i) const {
    return glm::vec2(engine::Camera::main()->worldToScreenPoint(
        crafts().shipIcons[static_cast<size_t>(i)]->transform()->position()));
  }
  void tapIcon(int i) { pointer.click(iconOnScreen(i)); }
  bool iconSelected(int i) const {
    const CraftShipIcon& icon = *crafts().shipIcons[static_cast<size_t>(i)];
    // The sprite index alone would not show a missing picture, so the renderer must hold a valid
    // sprite as well.
    return icon.shownSprite == 1 && icon.spriteRenderer->sprite().valid();
  }
  nlohmann::ordered_json shipsFile() const {
    return nlohmann::ordered_json::parse(*ISecretLoad::readWithVerifyMd5(ISecretLoad::shipsInfoNamePath));
  }
};

TEST(Crafts, ListsTheShipsLeftAndMarksThemAtATenthOfTheirPlace) {
  CraftsRoad r;
  ASSERT_TRUE(Crafts::instance);
  // Three ships are in the file, but A carries the deleted flag, which leaves B and C.
  ASSERT_EQ(r.crafts().craftInfos.size(), 2u);
  EXPECT_EQ(r.cell(0).name->text(), "B");
  EXPECT_EQ(r.cell(1).name->text(), "C");
  // The third cell exists but is switched off: the list has more cells than ships and hides those
  // it does not need.
  EXPECT_FALSE(r.cell(2).cellObject->activeSelf());
  ASSERT_EQ(r.crafts().shipIcons.size(), 2u);
  const glm::vec3 b = r.crafts().shipIcons[0]->transform()->position();
  // B lies at (250, 0, -40). The map puts a tenth of x on its x axis and a tenth of z on its y
  // axis, which gives 25 and -4; the z of -0.5 is the icon's own and does not come from the ship.
  EXPECT_NEAR(b.x, 25, 1e-4);
  EXPECT_NEAR(b.y, -4, 1e-4);
  EXPECT_NEAR(b.z, -0.5f, 1e-4);
  EXPECT_FALSE(r.iconSelected(0));
}

TEST(Crafts, TappingAnIconSelectsItsCellAndACellItsIcon) {
  CraftsRoad r;
  r.tapIcon(1);
  ASSERT_TRUE(r.crafts().selectedCraftInfo());
  EXPECT_EQ(r.crafts().selectedCraftInfo()->realName, "C");
  EXPECT_TRUE(r.cell(1).isClicking);
  EXPECT_TRUE(r.iconSelected(1));

  r.click("Canvas/list/viewport/content/craft cell");  // the first cell: B
  EXPECT_EQ(r.crafts().selectedCraftInfo()->realName, "B");
  // Selection is exclusive: choosing B through its cell must also clear the cell and the icon of
  // C.
  EXPECT_TRUE(r.iconSelected(0));
  EXPECT_FALSE(r.iconSelected(1));
  EXPECT_FALSE(r.cell(1).isClicking);
}

// Abandoning B rewrites the file with the ships shown: B flagged, C; A is no longer in it. The
// later ships move up with their icons.
TEST(Crafts, AbandoningFlagsTheShipAndTheLaterOnesMoveUp) {
  CraftsRoad r;
  r.tapIcon(0);
  // The first click only opens the question; the yes button carries out the abandoning.
  r.click("Canvas/Abandon");
  r.click("Canvas/config box/yes button");
  const nlohmann::ordered_json file = r.shipsFile();
  EXPECT_EQ(file["count"], 2);
  EXPECT_EQ(file["ships"]["0"]["realName"], "B");
  EXPECT_EQ(file["ships"]["0"]["isDel"], 1);
  EXPECT_EQ(file["ships"]["0"]["shipOffsetY"], 0.0);
  EXPECT_EQ(file["ships"]["1"]["realName"], "C");
  EXPECT_EQ(file["ships"]["1"]["isDel"], 0);
  // The quotes are part of the search, so only a whole value "A" would match, anywhere in the
  // file.
  EXPECT_EQ(file.dump().find("\"A\""), std::string::npos);
  EXPECT_EQ(ISecretLoad::readWithVerifyMd5("B_ship"), "hull");  // its files stay in the store

  ASSERT_EQ(r.crafts().craftInfos.size(), 1u);
  EXPECT_FALSE(r.crafts().selectedCraftInfo());
  // C takes over cell 0 and icon 0 from B. Tapping icon 0 must then select C, which shows that
  // icons and ship entries still share one index.
  EXPECT_EQ(r.cell(0).name->text(), "C");
  EXPECT_FALSE(r.cell(1).cellObject->activeSelf());
  r.tapIcon(0);
  EXPECT_EQ(r.crafts().selectedCraftInfo()->realName, "C");
  EXPECT_TRUE(r.iconSelected(0));
}

TEST(Crafts, StartSailsTheSelectedShipFromItsPlaceThroughTheLoadingScene) {
  CraftsRoad r;
  r.click("Canvas/Start");  // nothing selected: nothing happens
  EXPECT_EQ(r.scene(), Crafts::kSceneName);
  r.tapIcon(1);
  r.click("Canvas/Start");
  EXPECT_EQ(game::World::mapName, "C");
  EXPECT_EQ(Pooler::FromShip_ShipName, "C_ship");
  EXPECT_EQ(Pooler::FromShip_AssName, "C_ass");
  // The launch uses the ship's place in the world, not the map mark, which for C stands at a tenth
  // of it.
  EXPECT_EQ(Pooler::FromShip_Position, glm::vec3(-100, 0, 60));
  EXPECT_EQ(Pooler::FromShip_EulerAngle, glm::vec3(0, 90, 0));
  EXPECT_TRUE(Pooler::IS_Form_StationCenter);
  // The loading scene comes first and takes its target from nextSceneName, so the two names differ
  // at this point.
  EXPECT_EQ(game::WorldValues::nextSceneName, "pooler");
  EXPECT_EQ(r.scene(), "Loading");
}

TEST(Crafts, WithoutAShipsFileNothingIsListedAndTheButtonsDoNothing) {
  CraftsRoad r;
  // The fixture has already opened the screen with a ships file, so the file is removed and the
  // scene loaded again to see the empty list.
  std::filesystem::remove(ISecretLoad::pathOf(ISecretLoad::shipsInfoNamePath));
  ASSERT_TRUE(r.load(Crafts::kSceneName));
  EXPECT_TRUE(r.crafts().craftInfos.empty());
  EXPECT_TRUE(r.crafts().shipIcons.empty());
  r.click("Canvas/Start");
  r.click("Canvas/Abandon");
  EXPECT_EQ(r.scene(), Crafts::kSceneName);
  // Abandon with nothing selected must not write a new, empty ships file either.
  EXPECT_FALSE(ISecretLoad::isFileExit(ISecretLoad::shipsInfoNamePath));
  r.click("Canvas/Back");
  EXPECT_EQ(r.scene(), "Menu");
}

TEST(Crafts, TheMenuOpensTheList) {
  CraftsRoad r;
  ASSERT_TRUE(r.load("Menu"));
  r.click(menu_test::mainButton("startGameButton").c_str());
  // The 30 frames of 0.02 s let 0.6 s pass between the two clicks, so the game buttons are ready
  // when the second one comes.
  r.rt.runFrames(30, 0.02f);
  r.click(menu_test::gameButton("craftsButton").c_str());
  EXPECT_EQ(r.scene(), Crafts::kSceneName);
  ASSERT_TRUE(Crafts::instance);
  EXPECT_EQ(r.crafts().craftInfos.size(), 2u);
}

}  // namespace
