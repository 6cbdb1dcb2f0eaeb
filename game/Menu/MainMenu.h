// The main menu: a sliding panel of two button groups (start, settings, ... / the game's
// screens). A button shows when its screen has a document (Pooler::hasScene); the career
// screens also need their world save file.
#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/Utils/IToast.h"

namespace game {

class MainMenu : public engine::Component {
 public:
  static constexpr const char* kSceneName = "Menu";
  static constexpr int kNoAccessFrames = 100;
  // Where the panel rests with the first group showing, and with the game's screens showing.
  static constexpr glm::vec2 kMainGroup{0.0f, 227.0f}, kGameGroup{0.0f, 0.0f};

  engine::Handle<engine::ui::RectTransform> buttonsRectTransform;
  float speed = 1200.0f;  // canvas units per second
  engine::Handle<engine::ui::Button> startGameButton, tutorialButton, settingButton, modButton,
      exitGameButton, blueprintButton, assemblerButton, researchButton, stationsButton, craftsButton,
      shopButton, mapButton, shipsDownloadButton, BackButton;
  engine::Handle<engine::ui::Button> achievementButton;  // the achievement screen
  static glm::vec2 buttonsRectTarget;
  engine::Handle<Vornak::IToast> toast;

  // One step of the slide: towards target by at most maxStep, landing exactly on it.
  static glm::vec2 slide(glm::vec2 from, glm::vec2 target, float maxStep);

  void awake() override;
  void start() override;
  void update() override;

  void onStartGameButtonClick() { buttonsRectTarget = kGameGroup; }
  void onBackButtonClick() { buttonsRectTarget = kMainGroup; }
  void onTutorialButtonClick() { go("Tutorial"); }
  void onAchievementButtonClick() { go("Achievement"); }
  void onSettingButtonClick() { go("Setting"); }
  void onModButtonClick() { go("Mod"); }
  void onExitGameButtonClick();
  void onBlueprintButtonClick();
  void onAssemblerButtonClick();
  void onResearchButtonClick() { go("Research"); }
  void onCraftsButtonClick();
  void onStationsButtonClick();
  void onShopButtonClick();
  void onMapButtonClick() { go("GameMap", false); }
  void onShipsDownloadButtonClick() { go("ShipDownload", false); }

 private:
  void go(const std::string& scene, bool loadingToast = true);
  void noAccess();
};

}  // namespace game
