// The player's hands on the main road: blocks chosen from the palette and placed on the builder's
// grid by the mouse, a powered ship built that way, and the sea HUD's power bar pushed up.
#pragma once
#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/SolidBlocks/LargeBlock.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "game/Builder/Builder.h"
#include "game/Builder/CardManager.h"
#include "game/Builder/LargeBlockTap.h"
#include "game/Pooler/Gui/BarVertical.h"
#include "game/Pooler/PoolerUI.h"
#include "tests/game/Builder/BuilderSceneFixture.h"

namespace road_test {

using builder_test::Pointer;
using game::IPoint;

// Taps the block's card, then its entry in the card's list.
inline void choose(Pointer& pointer, const char* name) {
  game::CardManager* palette = game::CardManager::instance;
  ASSERT_TRUE(palette);
  const game::Block* type = palette->blocksManager.getBlockByName(name);
  ASSERT_TRUE(type) << name;
  game::Drawer* entry = palette->getDrawerByBlockId(type->getId());
  ASSERT_TRUE(entry && entry->getDrawerObject()) << name;
  pointer.click(entry->getCard().getCardObject());
  pointer.click(entry->getDrawerObject());
  ASSERT_EQ(game::CardManager::selectBlockStatic, type) << name;
  ASSERT_EQ(game::Builder::BUILDER_MODE, game::Builder::MODE_PLACE);
}

// The cell to press so a multi-cell block of that size lands with its origin at `origin`.
inline IPoint pressFor(IPoint origin, IPoint size) {
  for (int dx = 0; dx <= size.x; ++dx)
    for (int dy = -1; dy <= size.y; ++dy)
      if (game::LargeBlockTap::originFor(origin + IPoint(dx, dy), size) == origin)
        return origin + IPoint(dx, dy);
  return origin;
}

inline std::vector<IPoint> row(int x0, int x1, int y) {
  std::vector<IPoint> cells;
  for (int x = x0; x1 >= x0 ? x <= x1 : x >= x1; x += x1 >= x0 ? 1 : -1) cells.push_back({x, y});
  return cells;
}
inline std::vector<IPoint> column(int x, int y0, int y1) {
  std::vector<IPoint> cells;
  for (int y = y0; y1 >= y0 ? y <= y1 : y >= y1; y += y1 >= y0 ? 1 : -1) cells.push_back({x, y});
  return cells;
}

// Where buildPoweredShip puts its 32 x 12 hull.
inline constexpr int kHullX = 84, kHullY = 94;

// A 32 x 12 hull at (kHullX, kHullY); the propeller forms part of its right wall, the engine's
// shaft line runs to the propeller's receiving cell, batteries and the radio stand on the floor.
// Then bind mode, a tap on the engine, and the bind panel walked to the power bar.
inline void buildPoweredShip(Pointer& pointer) {
  const int x0 = kHullX, y0 = kHullY;
  choose(pointer, "propeller");
  pointer.tap(pressFor({x0 + 29, y0 + 3}, {3, 5}));
  choose(pointer, "smallElectorEngine");
  pointer.tap(pressFor({x0 + 17, y0 + 5}, {3, 1}));
  choose(pointer, "shaft");
  pointer.drag(row(x0 + 20, x0 + 28, y0 + 5));
  choose(pointer, "battery");
  pointer.drag(row(x0 + 3, x0 + 6, y0 + 1));
  choose(pointer, "wireless");
  pointer.tap({x0 + 8, y0 + 1});
  choose(pointer, "steel");
  std::vector<IPoint> hull = row(x0, x0 + 31, y0);
  for (auto part : {column(x0 + 31, y0, y0 + 11), row(x0 + 31, x0, y0 + 11), column(x0, y0 + 11, y0)})
    hull.insert(hull.end(), part.begin(), part.end());
  pointer.drag(hull);

  game::Builder* builder = game::Builder::instance.get();
  ASSERT_TRUE(builder && builder->blocksEngine);
  pointer.click("Canvas/btns gorup/bind");
  ASSERT_EQ(game::Builder::BUILDER_MODE, game::Builder::MODE_BIND);
  pointer.tap({x0 + 18, y0 + 5});
  auto* engineBlock = dynamic_cast<game::SolidBlock*>(builder->blocksEngine->getBlock(x0 + 17, y0 + 5));
  ASSERT_TRUE(engineBlock);
  ASSERT_TRUE(builder->getSelectBlock());
  for (int i = 0; i < 7 && engineBlock->getCurrentBindId() != game::BindId::PowerBar; ++i)
    pointer.click("Canvas/bind/button");
  ASSERT_EQ(engineBlock->getCurrentBindId(), game::BindId::PowerBar);
}

// The sea HUD's power bar, pushed from its foot to the top by the mouse.
inline void pushPowerBarUp(Pointer& pointer) {
  game::PoolerUI* hud = game::PoolerUI::instance;
  ASSERT_TRUE(hud && hud->powerBar);
  const glm::vec4 r = hud->powerBar->rect;
  const float scale = static_cast<float>(engine::Screen::width()) / game::PoolerUI::run().canvasW;
  const glm::vec2 from = glm::vec2(r.x + r.z * 0.5f, r.y + 4) * scale;
  const glm::vec2 to = glm::vec2(r.x + r.z * 0.5f, r.y + r.w + 10) * scale;
  pointer.frame(from, false);
  pointer.frame(from, true);
  for (int i = 1; i <= 4; ++i) pointer.frame(glm::mix(from, to, i / 4.0f), true);
  pointer.frame(to, false);
  EXPECT_NEAR(hud->powerBar->getValue(), 1.0f, 1e-3f);
}

}  // namespace road_test
