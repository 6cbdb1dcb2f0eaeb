/*
 * Wires the tutorial screen's buttons when the scene starts: each tutorial button launches its
 * table entry through ITutorial::start(), and the others open the web help or load the menu.
 * Buttons that are not set are skipped. It also records in the settings that the screen has been
 * visited.
 */
#include "game/Tutorial/Tutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetting.h"
#include "game/Tutorial/ITutorial.h"
#include "game/Utils/taptap/Account.h"

namespace game {

// The last column selects the overlay template: on desktop "Crane" becomes
// Tutorial/Prefabs_pc/Crane. A new row needs a button field and a larger array size in the class.
const Tutorial::Entry Tutorial::kTutorials[12] = {
    {"interfaceOperationButton", &Tutorial::interfaceOperationButton, "Builder", "InterfaceOperation"},
    {"quickLearnButton", &Tutorial::quickLearnButton, "Builder", "Quick Learn"},
    {"steamEngineButton", &Tutorial::steamEngineButton, "Builder", "Steam Engine"},
    {"miningButton", &Tutorial::miningButton, "Assembler", "Mining"},
    {"obtainScientificButton", &Tutorial::obtainScientificButton, "Builder", "Obtain Scientific"},
    {"oreSmeltingButton", &Tutorial::oreSmeltingButton, "Builder", "Ore Smelting"},
    {"electricPowerButton", &Tutorial::electricPowerButton, "Builder", "Electric Power"},
    {"nuclearFuelButton", &Tutorial::nuclearFuelButton, "Builder", "Nuclear Fuel"},
    {"circuitFoundationButton", &Tutorial::circuitFoundationButton, "Builder", "Circuit Foundation"},
    {"craneButton", &Tutorial::craneButton, "Builder", "Crane"},
    {"construction3DButton", &Tutorial::construction3DButton, "Assembler", "Construction 3D"},
    {"useOfTurretsButton", &Tutorial::useOfTurretsButton, "Assembler", "Use Of Turrets"},
};

std::string Tutorial::wikiUrl(int lang) { return lang == 2 ? kWikiUrl : std::string(kWikiUrl) + "?lang=en"; }

void Tutorial::OpenWikiWeb() { engine::platform::openUrl(wikiUrl(GameSetting::lang)); }

void Tutorial::start() {
  if (engine::ui::Button* b = textTutorialButton.get()) b->onClick.addListener([] { OpenWikiWeb(); });
  for (const Entry& entry : kTutorials)
    if (engine::ui::Button* b = (this->*entry.button).get())
      b->onClick.addListener([&entry] { ITutorial::start(entry.scene, false, entry.name); });
  if (engine::GameObject* back = engine::Runtime::current().findObject("Canvas/Back"))
    if (auto* b = back->getComponent<engine::ui::Button>())
      b->onClick.addListener([] { engine::SceneManager::get().loadScene("Menu"); });
  // Saves only on the first visit.
  if (!GameSetting::isViewTutorial) {
    GameSetting::isViewTutorial = true;
    GameSetting::save();
  }
}

}  // namespace game
