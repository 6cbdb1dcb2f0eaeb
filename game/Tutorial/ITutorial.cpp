/*
 * Runs a tutorial across scene loads. The static start() stores the tutorial's name and step,
 * changes the career setting and loads a scene; the overlay built there gathers its child steps
 * and shows the one at tutorialStep. Button clicks either move on within the scene or let the step
 * jump to another one, and finishing restores the career setting and returns to the tutorial
 * screen.
 */
#include "game/Tutorial/ITutorial.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/Builder/Builder.h"
#include "game/GameSetting.h"
#include "game/Tutorial/ITutorialStep.h"
#include "game/Utils/IConfigBox.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"

namespace game {

engine::Handle<ITutorial> ITutorial::instance;
int ITutorial::tutorialStep = -1;
std::string ITutorial::tutorialName;
bool ITutorial::orgIsCareer = false;

namespace {

void loadingToast() {
  if (Vornak::IToast* t = Vornak::IToast::instance.get()) t->show("Loading");
}

std::string folder(const char* touch, const char* desktop) {
  return std::string("Tutorial/") + (GameSetting::isAndroid ? touch : desktop) + "/";
}

}  // namespace

std::string ITutorial::templatePath(const std::string& name) {
  return folder("Prefabs", "Prefabs_pc") + name;
}
std::string ITutorial::picturePath(const std::string& name) { return folder("Images", "Images_pc") + name; }
const char* ITutorial::textTable() { return GameSetting::isAndroid ? "tutorial" : "tutorial_pc"; }

void ITutorial::start(const std::string& sence, bool isCareer, const std::string& name) {
  // A tutorial started over an unfinished one keeps the setting from before the first.
  if (!isRunning()) orgIsCareer = GameSetting::isCareer;
  // Example: career is true and a tutorial sets it to false. Starting a second one meanwhile
  // leaves orgIsCareer true instead of picking up the false.
  GameSetting::isCareer = isCareer;
  GameSetting::tutorialOrgIsCareer = orgIsCareer;
  GameSetting::save();
  tutorialName = name;
  tutorialStep = 0;
  loadingToast();
  engine::SceneManager::get().loadScene(sence);
}

void ITutorial::raiseStep() {
  if (tutorialStep >= 0) ++tutorialStep;
}

std::string ITutorial::stepKey(int i) const { return abbreviation + ".step" + std::to_string(i); }

void ITutorial::start() {
  if (debug) tutorialStep = debugStep;
  engine::Scene* scene = engine::Runtime::current().activeScene();
  if (scene && scene->name() == Builder::curScenceName)
    if (Builder* builder = Builder::instance.get()) {
      builder->setDpartViewOpen(isOpen3DView);
      if (engine::GameObject* holder = engine::Runtime::current().findObject("Canvas/SketchMap"))
        sketchMap = holder;
    }
  // Must precede showStep(), since a step reaches the sketch picture through instance.
  instance = this;
  steps.clear();
  stepCount = gameObject()->childCount();
  for (int i = 0; i < stepCount; ++i) {
    engine::GameObject* child = gameObject()->child(i);
    ITutorialStep* step = child->getComponent<ITutorialStep>();
    // A child without the component still takes a slot, so steps[i] stays child i.
    steps.emplace_back(step);
    if (step) {
      if (engine::ui::Button* button = step->stepButton())
        button->onClick.addListener([this] { onNextStepClick(); });
      if (engine::ui::Text* text = step->stepText()) text->setText(ILang::get(stepKey(i), textTable()));
    }
    child->setActive(false);
  }
  showStep(tutorialStep, true);
}

void ITutorial::onDestroy() {
  // An overlay already replaced by a newer one must not clear the newer one's handle.
  if (instance.get() == this) instance = {};
}

void ITutorial::showStep(int i, bool shown) {
  if (i < 0 || i >= static_cast<int>(steps.size())) return;
  if (ITutorialStep* step = steps[i].get()) step->SetActive(shown);
}

void ITutorial::onNextStepClick() {
  const int s = tutorialStep;
  // With 5 steps, a click at step 4 ends the tutorial. The state is cleared before the question,
  // so a scene entered meanwhile builds no overlay.
  if (s >= stepCount - 1 || s < 0) {
    tutorialName.clear();
    tutorialStep = -1;
    Vornak::IConfigBox* box = Vornak::IConfigBox::instance.get();
    if (!box) return onFinishClick();
    box->show(
        ILang::get("This tutorial is finish"), [this] { onFinishClick(); }, [this] { onFinishClick(); });
    return;
  }
  ITutorialStep* step = steps[s].get();
  if (!step || !step->onNextStepClick()) {
    // Hide before show: both steps may use the one sketch picture, and a late hide would remove
    // the new one. The counter moves in between because the default picture name contains it.
    showStep(s, false);
    tutorialStep = s + 1;
    showStep(s + 1, true);
    return;
  }
  ++tutorialStep;
}

void ITutorial::onFinishClick() {
  tutorialName.clear();
  tutorialStep = -1;
  GameSetting::isCareer = orgIsCareer;
  GameSetting::tutorialOrgIsCareer.reset();
  GameSetting::save();
  loadingToast();
  engine::SceneManager::get().loadScene("Tutorial");
}

void ITutorial::showSketchMap(const std::string& name) {
  engine::GameObject* holder = sketchMap.get();
  if (!holder) return;
  const std::string picture = name.empty() ? abbreviation + "_" + std::to_string(tutorialStep) : name;
  const std::string path = picturePath(picture);
  if (engine::Resources::fileFor(path, engine::ResourceKind::Image).empty()) return;
  engine::ui::Image* image = holder->getComponent<engine::ui::Image>();
  if (!image) return;
  image->setSprite(engine::ui::Image::loadSprite(path));
  holder->setActive(true);
}

void ITutorial::hideSketchMap() {
  if (engine::GameObject* holder = sketchMap.get()) holder->setActive(false);
}

}  // namespace game
