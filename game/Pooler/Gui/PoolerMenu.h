// The sea scene's pause menu ("Canvas/menu"): resume, the same launch again, back to the
// builder, the assembler or the main menu, the render settings, a station at the surface.
// Made by the HUD controller; shown by the HUD's menu button and the Escape key.
#pragma once
#include <array>
#include <functional>
#include <vector>

#include "game/Pooler/Gui/PoolerMenuPanel.h"
#include "game/Utils/IPoint.h"

namespace game {

class Block;
class BlocksManager;

class PoolerMenu : public PoolerMenuPanel {
 public:
  static PoolerMenu* instance;

  // What a station costs, in this order: stone, wood, steel.
  static constexpr std::array<const char*, 3> kStationCostNames{"stone", "wood", "steel"};
  static constexpr std::array<int, 3> kStationCostCounts{150, 30, 50};
  static constexpr int kToastFrames = 100;

  // Hooks of the pieces the menu hands over to; a button whose hook is unset (or whose scene
  // does not exist) is not shown.
  static inline std::function<void()> requestInterstitial;    // the interstitial advert
  static inline std::function<void(bool)> showRenderSetting;  // the render settings panel
  // Placing a new station goes through PoolerRun::placeStation.

  explicit PoolerMenu(Pooler* pooler);
  ~PoolerMenu() override;

  void onResumeGameButtonClick();
  void onRevertLaunchButtonClick();
  void onRevertBlueprintButtonClick();
  void onRevertAssemblerButtonClick();
  void onBackToMenuButtonClick();
  void onBuildStationButtonClick();
  void onBuildStationConfirmButtonClick();
  void onRenderSettingButtonClick();

  static std::vector<const Block*> stationCost(const BlocksManager& registry);
};

}  // namespace game
