// Loads the builder and places the main road's ship through the builder's own placing calls, the
// engine selected so its panels show; or opens the saved-ship browser.
#include "BuilderScenes.h"

#include <string>

#include "engine/Engine.h"
#include "engine/render/SceneBuilders.h"
#include "engine/scene/SceneManager.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Builder/Builder.h"
#include "game/Builder/CardManager.h"
#include "game/Builder/LoadSelector.h"
#include "game/Utils/IPoint.h"

namespace snapshot {

namespace {

void shipScene(engine::Runtime& runtime) {
  if (!engine::SceneManager::of(runtime).loadScene("Builder")) return;
  game::Builder* builder = game::Builder::instance.get();
  if (!builder || !builder->blocksEngine) return;
  game::BlocksEngine& grid = *builder->blocksEngine;
  auto put = [&](const char* name, game::IPoint at) -> game::Block* {
    const game::Block* type = builder->blocksManager->getBlockByName(name);
    game::Block* b = type ? grid.createBlock(at, *type, false) : nullptr;
    if (b) builder->onBlockCreate(*b, at);
    return grid.getBlock(at);
  };
  const int x0 = 84, y0 = 94;
  put("propeller", {x0 + 29, y0 + 3});
  game::Block* engine = put("smallElectorEngine", {x0 + 17, y0 + 5});
  for (int x = x0 + 20; x <= x0 + 28; ++x) put("shaft", {x, y0 + 5});
  for (int x = x0 + 3; x <= x0 + 6; ++x) put("battery", {x, y0 + 1});
  put("wireless", {x0 + 8, y0 + 1});
  for (int x = x0; x < x0 + 32; ++x)
    for (int y = y0; y < y0 + 12; ++y)
      if ((x == x0 || y == y0 || x == x0 + 31 || y == y0 + 11) && !grid.getBlock(x, y)) put("steel", {x, y});
  if (game::CardManager* palette = game::CardManager::instance)
    if (const game::Block* steel = builder->blocksManager->getBlockByName("steel"))
      palette->selectBlock(*steel);
  if (engine) builder->setSelectBlock(engine);
}

// The saved-ship browser over the data folder's designs, the second one highlighted; the
// thumbnails it lacks are made over the first frames.
void loadScene(engine::Runtime& runtime) {
  if (!engine::SceneManager::of(runtime).loadScene("Builder")) return;
  game::Builder* builder = game::Builder::instance.get();
  if (!builder || !builder->loadSelector) return;
  builder->onLoadButtonClick();
  builder->loadSelector->onDrawerClick(1);
}

}  // namespace

void registerBuilderScenes() {
  engine::SceneBuilders::add("Builder/ship", shipScene);
  engine::SceneBuilders::add("Builder/load", loadScene);
}

}  // namespace snapshot
