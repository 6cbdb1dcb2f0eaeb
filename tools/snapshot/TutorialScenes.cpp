// A tutorial running over the builder, at a step with its sketch picture, and over the sea.
#include "TutorialScenes.h"

#include "engine/Engine.h"
#include "engine/render/SceneBuilders.h"
#include "engine/scene/SceneManager.h"
#include "game/Tutorial/ITutorial.h"

namespace snapshot {
namespace {

void tutorialAt(engine::Runtime& runtime, const char* scene, const char* name, int step) {
  game::ITutorial::tutorialName = name;
  game::ITutorial::tutorialStep = step;
  engine::SceneManager::of(runtime).loadScene(scene);
}

}  // namespace

void registerTutorialScenes() {
  engine::SceneBuilders::add("Tutorial/builder",
                             [](engine::Runtime& r) { tutorialAt(r, "Builder", "Quick Learn", 2); });
  engine::SceneBuilders::add("Tutorial/sea",
                             [](engine::Runtime& r) { tutorialAt(r, "Pooler", "Quick Learn", 4); });
  engine::SceneBuilders::add("Tutorial/assembler",
                             [](engine::Runtime& r) { tutorialAt(r, "Assembler", "Construction 3D", 2); });
}

}  // namespace snapshot
