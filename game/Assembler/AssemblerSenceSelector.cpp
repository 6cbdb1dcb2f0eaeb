// The assembler's scene selector.
#include "game/Assembler/AssemblerSenceSelector.h"

#include <random>

#include "engine/scene/SceneManager.h"
#include "game/Assembler/Assembler.h"
#include "game/Assembler/SlidePanel.h"
#include "game/Builder/Builder.h"
#include "game/Builder/PanelButtons.h"
#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/Pooler/Gui/PoolerMenu.h"
#include "game/Pooler/Pooler.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {
// A frame count of 0 means the toast's own default duration. Without a toast object the message
// goes to the log.
void toast(const std::string& key, int frames = 0) {
  Vornak::IToast* t = Vornak::IToast::instance.get();
  if (!t) return Log::input().info("toast: " + key);
  frames > 0 ? t->show(key, frames) : t->show(key);
}

// The generator is static, so it is seeded once and later calls continue its sequence.
float random01() {
  static std::mt19937 gen{std::random_device{}()};
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(gen);
}
}  // namespace

// The listeners capture this, so the selector must keep its address while the buttons can be
// clicked.
AssemblerSenceSelector::AssemblerSenceSelector(Assembler& assembler, engine::GameObject* rectTrans)
    : assembler_(assembler), rectTrans_(rectTrans) {
  listenChild(rectTrans, 1, [this] { onSeaButtonClick(); });
  listenChild(rectTrans, 2, [this] { onBuilderButtonClick(); });
  listenChild(rectTrans, 3, [this] { onResumeGameButtonClick(); });
  fitPanelSprites(rectTrans);
  show(false);
}

void AssemblerSenceSelector::show(bool on) {
  shown_ = on;
  slidePanel(rectTrans_.get(), on, kShown);
}

// The cast drops the fraction, so values from 0 up to 1 give picture 0, 1 or 2. With AI waves on,
// 0.5 gives 1.45 and so "Menu/Loading/n1".
std::string AssemblerSenceSelector::loadingSpriteName(bool createAi, float random01) {
  return std::string("Menu/Loading/") + (createAi ? "n" : "s") +
         std::to_string(static_cast<int>(random01 * 2.9f));
}

// An empty path from saveDpart means failure. The thumbnail is made only after a successful save,
// and its outcome does not affect the result.
bool AssemblerSenceSelector::saveLastShip() {
  if (assembler_.saveDpart(Assembler::kLastShip).empty()) {
    toast("Save failed", 100);
    return false;
  }
  assembler_.createThumbnailFile(Assembler::kLastShip, GamePath::assemblerThumbnailFolder);
  return true;
}

// A failed save returns before the tutorial step and the scene load, so the player keeps the
// assembly on screen.
void AssemblerSenceSelector::onBuilderButtonClick() {
  toast("Loading");
  if (!saveLastShip()) return;
  // Only a switch that happens moves the tutorial on.
  if (raiseTutorialStep) raiseTutorialStep();
  engine::SceneManager::get().loadScene(Builder::curScenceName);
}

// The station flag must be cleared before the load, so that the sea scene finds it false when it
// starts.
void AssemblerSenceSelector::onSeaButtonClick() {
  toast("Loading");
  if (setLoadingSprite) setLoadingSprite(loadingSpriteName(GameSetting::isCreateAi, random01()));
  if (PoolerMenu::requestInterstitial) PoolerMenu::requestInterstitial();
  if (!saveLastShip()) return;
  Pooler::IS_Form_StationCenter = false;
  engine::SceneManager::get().loadScene(Pooler::curScenceName);
}

}  // namespace game
