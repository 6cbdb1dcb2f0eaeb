/*
 * Registers a scene that loads the mod screen and adds a helper object, whose first update selects
 * a row and then removes the helper.
 */
#include "ModScenes.h"

#include "engine/Engine.h"
#include "engine/render/SceneBuilders.h"
#include "engine/scene/SceneManager.h"
#include "game/ModManager/ModSence.h"

namespace snapshot {
namespace {

// Selects the first row once the screen has started.
struct SelectFirstRow : engine::Component {
  void update() override {
    engine::GameObject* screen = engine::Runtime::current().findObject("Mod");
    auto* mods = screen ? screen->getComponent<game::ModSence>() : nullptr;
    // An empty list has no cell 0, so the screen then stays as loaded.
    if (mods && mods->modsScrollView && !mods->modsScrollView->cellsArray.empty())
      mods->modsScrollView->setCellActivity(0);
    // Reached even when no row was found, so the selection is tried once, not on later frames.
    engine::destroy(gameObject());
  }
};

void selectedMod(engine::Runtime& runtime) {
  if (!engine::SceneManager::of(runtime).loadScene("Mod")) return;
  engine::GameObject::create("select first row")->addComponent<SelectFirstRow>();
}

}  // namespace

void registerModScenes() { engine::SceneBuilders::add("Mod/selected", selectedMod); }

}  // namespace snapshot
