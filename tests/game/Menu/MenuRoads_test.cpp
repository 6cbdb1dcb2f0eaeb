// The menu's roads by the mouse through the real scene documents: to the key bindings and back
// with a rebound key the sea then follows through the loading scene, and from the menu into the
// builder, out to sea and back to the menu.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/KeyBindings.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Builder/Builder.h"
#include "game/Menu/SettingControl.h"
#include "game/Pooler/Gui/BarVertical.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/IUtils.h"
#include "tests/game/Menu/MenuKit.h"
#include "tests/support/SeaLaunchKit.h"

namespace {

using menu_test::MenuRoad;

// Frames until the scene is no longer "Loading" (at most 200).
void throughLoading(MenuRoad& road) {
  for (int i = 0; i < 200 && road.scene() == "Loading"; ++i) road.rt.runFrames(1, 0.02f);
}

TEST(MenuRoads, ARebindingConfirmedOnTheKeyScreenIsSavedAndSteersTheSeaReachedThroughLoading) {
  MenuRoad road;
  ASSERT_TRUE(road.load("Menu"));
  road.click(menu_test::mainButton("settingButton").c_str());
  ASSERT_EQ(road.scene(), "Setting");
  road.click("Canvas/panel/controlSettingButton");
  ASSERT_EQ(road.scene(), "ControlSetting");

  auto* screen = road.rt.activeScene()->findByName("Control Setting")->getComponent<game::SettingControl>();
  ASSERT_TRUE(screen);
  engine::GameObject* keys = screen->keysButton("Full thrust");
  ASSERT_TRUE(keys);
  road.pointer.click(keys);
  EXPECT_EQ(screen->listening(), "Full thrust");
  EXPECT_EQ(keys->find("label")->getComponent<engine::ui::Text>()->text(), "...");
  // Escape is the game's own: waiting ends and the keys stay.
  road.rt.runFrames(1, 0.02f, [](int, engine::Input& in) { in.setKey("escape", true); });
  road.rt.runFrames(1, 0.02f, [](int, engine::Input& in) { in.setKey("escape", false); });
  EXPECT_EQ(screen->listening(), "");
  EXPECT_EQ(engine::KeyBindings::shared().keys("Full thrust"), std::vector<std::string>{"z"});
  road.pointer.click(keys);
  road.rt.runFrames(1, 0.02f, [](int, engine::Input& in) { in.setKey("k", true); });
  road.rt.runFrames(1, 0.02f, [](int, engine::Input& in) { in.setKey("k", false); });
  EXPECT_EQ(keys->find("label")->getComponent<engine::ui::Text>()->text(), "k");
  EXPECT_FALSE(std::filesystem::exists(engine::KeyBindings::shared().playerFile()))
      << "saved only on Confirm";
  road.click("Canvas/Confirm");
  ASSERT_EQ(road.scene(), "Setting");
  ASSERT_TRUE(std::filesystem::exists(engine::KeyBindings::shared().playerFile()));
  EXPECT_NE(game::IUtils::readFromTxt(engine::KeyBindings::shared().playerFile().string())->find("\"k\""),
            std::string::npos);

  // A launch through the loading scene; the sea's power bar follows the new key.
  road.click("Canvas/Back");
  ASSERT_EQ(road.scene(), "Menu");
  game::IUtils::write2txt(game::GamePath::shipsFolder + "Last Ship.ship",
                          testing_support::poweredHullDesign());
  game::AsyncLoadScene::chooseLoadingSprite();
  EXPECT_TRUE(game::AsyncLoadScene::sprite);
  ASSERT_TRUE(game::AsyncLoadScene::asyncloadScene("pooler"));
  road.rt.runFrames(1, 0.02f);
  EXPECT_EQ(road.scene(), "Loading");
  throughLoading(road);
  ASSERT_EQ(road.scene(), "Pooler");
  road.rt.runFrames(3, 0.02f);
  game::PoolerUI* hud = game::PoolerUI::instance;
  ASSERT_TRUE(hud && hud->powerBar);
  road.rt.runFrames(2, 0.02f, [](int, engine::Input& in) { in.setKey("z", true); });
  road.rt.runFrames(1, 0.02f, [](int, engine::Input& in) { in.setKey("z", false); });
  EXPECT_EQ(hud->powerBar->getValue(), 0.0f) << "the old key does nothing";
  road.rt.runFrames(2, 0.02f, [](int, engine::Input& in) { in.setKey("k", true); });
  road.rt.runFrames(1, 0.02f, [](int, engine::Input& in) { in.setKey("k", false); });
  EXPECT_FLOAT_EQ(hud->powerBar->getValue(), 1.0f);
  engine::KeyBindings::shared().resetAll();
}

TEST(MenuRoads, ResetOnTheKeyScreenPutsTheDefaultsBack) {
  MenuRoad road;
  ASSERT_TRUE(road.load("ControlSetting"));
  engine::KeyBindings& bindings = engine::KeyBindings::shared();
  ASSERT_TRUE(bindings.setKeys("Fire", {"p"}));
  road.click("Canvas/Reset");
  EXPECT_EQ(bindings.keys("Fire"), bindings.defaultKeys("Fire"));
  road.click("Canvas/Back");
  EXPECT_EQ(road.scene(), "Setting");
}

TEST(MenuRoads, FromTheMenuIntoTheBuilderOutToSeaAndBackToTheMenu) {
  MenuRoad road;
  ASSERT_TRUE(road.load("Menu"));
  road.openGameScreen("blueprintButton");
  ASSERT_EQ(road.scene(), "Builder");

  // The builder's menu leads back.
  road.click("Canvas/bander/menu");
  ASSERT_TRUE(road.shown("Canvas/menu/Back to menu"));
  road.click("Canvas/menu/Back to menu");
  ASSERT_EQ(road.scene(), "Menu");

  // Again into the builder, a stored design opened there and launched.
  road.openGameScreen("blueprintButton");
  ASSERT_EQ(road.scene(), "Builder");
  game::Builder* builder = game::Builder::instance.get();
  ASSERT_TRUE(builder && builder->blocksEngine);
  // A small steel box with a radio in it, placed as the pointer places blocks.
  auto put = [&](const char* name, game::IPoint at) {
    const game::Block* type = builder->blocksManager->getBlockByName(name);
    ASSERT_TRUE(type) << name;
    builder->onBlockCreate(*builder->blocksEngine->createBlock(at, *type, false), at);
  };
  const game::IPoint o(90, 95);
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 5; ++y)
      if (x == 0 || y == 0 || x == 7 || y == 4) put("steel", o + game::IPoint(x, y));
  put("wireless", o + game::IPoint(3, 1));
  road.click("Canvas/bander/run");
  road.rt.runFrames(2, 0.02f);
  ASSERT_EQ(road.scene(), "Pooler");

  // The pause menu's way home.
  road.rt.runFrames(3, 0.02f);
  road.rt.runFrames(1, 0.02f, [](int, engine::Input& in) { in.setKey("escape", true); });
  road.rt.runFrames(1, 0.02f, [](int, engine::Input& in) { in.setKey("escape", false); });
  ASSERT_TRUE(road.shown("Canvas/menu/Back to menu"));
  road.click("Canvas/menu/Back to menu");
  EXPECT_EQ(road.scene(), "Menu");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
