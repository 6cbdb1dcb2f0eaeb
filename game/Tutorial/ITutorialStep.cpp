/*
 * Drives one tutorial step: it finds its text and button by child position, shows or hides itself
 * with an optional sketch picture, and carries out a scene jump on click. ITutorial switches steps
 * through SetActive() and uses the result of onNextStepClick() to decide whether to show the next
 * step itself.
 */
#include "game/Tutorial/ITutorialStep.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/Assembler/Assembler.h"
#include "game/Assembler/AssemblerSenceSelector.h"
#include "game/Builder/Builder.h"
#include "game/Pooler/Gui/PoolerMenu.h"
#include "game/Pooler/Pooler.h"
#include "game/Tutorial/ITutorial.h"
#include "game/Utils/Lang/ILang.h"

namespace game {

namespace {

// Passes null through, so lookups can be chained without a check at each level.
engine::GameObject* childOf(engine::GameObject* o, int i) {
  return o && i < o->childCount() ? o->child(i) : nullptr;
}

template <class T>
T* componentOf(engine::GameObject* o) {
  return o ? o->getComponent<T>() : nullptr;
}

bool inScene(const char* name) {
  engine::Scene* scene = engine::Runtime::current().activeScene();
  return scene && scene->name() == name;
}

}  // namespace

engine::ui::Text* ITutorialStep::stepText() const {
  return componentOf<engine::ui::Text>(childOf(childOf(gameObject(), 0), 0));
}

engine::ui::Button* ITutorialStep::stepButton() const {
  return componentOf<engine::ui::Button>(childOf(childOf(gameObject(), 0), 1));
}

engine::ui::Text* ITutorialStep::buttonText() const {
  return componentOf<engine::ui::Text>(childOf(childOf(childOf(gameObject(), 0), 1), 0));
}

void ITutorialStep::start() {
  if (engine::ui::Text* text = buttonText()) text->setText(ILang::get(IGotIt ? "I got it" : "I'm done"));
}

void ITutorialStep::SetActive(bool active) {
  gameObject()->setActive(active);
  if (!sketchMap) return;
  ITutorial* overlay = ITutorial::instance.get();
  if (!overlay) return;
  if (active)
    overlay->showSketchMap(sketchMapName);
  else
    overlay->hideSketchMap();
}

bool ITutorialStep::onNextStepClick() {
  if (jumpToPooler) {
    // Lowered before the switch, to offset the increment that ITutorial::onNextStepClick() makes
    // after a true result; only the switch itself then moves the tutorial on.
    --ITutorial::tutorialStep;
    if (Builder* builder = Builder::instance.get()) builder->onRunButtonClick();
    return true;
  }
  if (jumpToBuilder) {
    --ITutorial::tutorialStep;
    // In any other scene no switch is requested, yet the result is still true, so the counter ends
    // where it was.
    if (inScene(Pooler::curScenceName)) {
      Builder::IS_LOAD_LAST = true;
      if (PoolerMenu* menu = PoolerMenu::instance) menu->onRevertBlueprintButtonClick();
    } else if (inScene(Assembler::curScenceName)) {
      if (Assembler* assembler = Assembler::instance.get())
        if (assembler->assemblerSenceSelector) assembler->assemblerSenceSelector->onBuilderButtonClick();
    }
    return true;
  }
  return false;
}

}  // namespace game
