/*
 * Fills the end-of-run panel with the run's figures and sends the player on to another scene. The
 * constructor wires the buttons, takes out those whose scene is missing and registers the run's
 * showGameOver hook, which writes the texts and then opens the panel. Every way out goes through
 * leave(), and the flags the next scene starts with are set in the exit steps.
 */
#include "game/Pooler/Gui/PoolerGameOver.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/Assembler/Assembler.h"
#include "game/Builder/Builder.h"
#include "game/Pooler/Gui/PoolerMenu.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerServices.h"
#include "game/Utils/Lang/ILang.h"

namespace game {

PoolerGameOver* PoolerGameOver::current_ = nullptr;

PoolerGameOver::PoolerGameOver(Pooler* p) : PoolerMenuPanel(p, "Canvas/game over") {
  current_ = this;
  wire("Revert to launch", [this] { onRevertLaunchButtonClick(); });
  wire("Revert to blueprint", [this] { onRevertBlueprintButtonClick(); });
  wire("Revert to assembler", [this] { onRevertAssemblerButtonClick(); });
  wire("Back to menu", [this] { onBackToMenuButtonClick(); });
  stackButtons({{"Revert to launch", Pooler::hasScene(Pooler::curScenceName)},
                {"Revert to blueprint", Pooler::hasScene(Builder::curScenceName)},
                {"Revert to assembler", Pooler::hasScene(Assembler::curScenceName)},
                {"Back to menu", Pooler::hasScene("Menu")}});
  auto text = [this](const char* name) -> engine::Handle<engine::ui::Text> {
    engine::GameObject* g = child(name);
    return g ? g->getComponent<engine::ui::Text>() : nullptr;
  };
  useTimeText = text("use time");
  maxDeepText = text("max deep");
  beatShipText = text("beat ship");
  // The hook captures a raw this, so it must not outlive the panel; the destructor clears it.
  Pooler::run().showGameOver = [this](const PoolerServices::RunSummary& s) {
    setInfo(s.seconds, s.maxDeep, s.wave, s.attackAiCount);
    show(true);
  };
  setInfo(0, 0, 0, 0);
  show(false);
}

PoolerGameOver::~PoolerGameOver() {
  // Only the panel built last clears the hook. An older one destroyed after its replacement would
  // otherwise wipe the newer one's hook.
  if (current_ != this) return;
  current_ = nullptr;
  Pooler::run().showGameOver = {};
}

void PoolerGameOver::setInfo(int second, int maxDeep, int wave, int beatShipCount) {
  // 125 seconds are written as 125 / 60 = 2 and 125 % 60 = 5. Minutes are not split into hours, so
  // 3700 seconds read 61 and 40.
  if (engine::ui::Text* t = useTimeText.get())
    t->setText(ILang::get("use time1") + ":" + std::to_string(second / 60) + ILang::get("use time2") +
               std::to_string(second % 60) + ILang::get("use time3"));
  if (engine::ui::Text* t = maxDeepText.get())
    t->setText(ILang::get("max deep") + ":" + std::to_string(maxDeep) + "m");
  if (engine::ui::Text* t = beatShipText.get())
    t->setText(ILang::get("beat ship1") + std::to_string(wave) + ILang::get("beat ship2") +
               std::to_string(beatShipCount) + ILang::get("beat ship3"));
}

// Leaving a lost run: the entry statics stay, so "Revert to launch" starts the same launch.
void PoolerGameOver::onRevertLaunchButtonClick() { leave(Pooler::curScenceName); }

void PoolerGameOver::onRevertBlueprintButtonClick() {
  // Set as an exit step, so the flag stays untouched when there is no controller to leave through.
  leave(Builder::curScenceName, [] { Builder::IS_LOAD_LAST = true; });
}

void PoolerGameOver::onRevertAssemblerButtonClick() {
  leave(Assembler::curScenceName, [] {
    Assembler::IS_LOAD_LAST = true;
    Assembler::IS_FORM_POOLER = true;
    // Calling an empty std::function throws, hence the test.
    if (PoolerMenu::requestInterstitial) PoolerMenu::requestInterstitial();
  });
}

void PoolerGameOver::onBackToMenuButtonClick() { leave("Menu"); }

}  // namespace game
