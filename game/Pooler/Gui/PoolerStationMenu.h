// The station menu at sea ("Canvas/station menu"), opened by the wharf button while the
// submarine is docked: recover the ship, its cargo, power or science into the station, charge
// the ship, or open the station panel. It pauses the run like the pause menu. It also places
// new stations for the pause menu's "Build station".
#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/Pooler/Gui/PoolerMenuPanel.h"
#include "game/Utils/IPoint.h"

namespace game {

class Station;
class StationUpgrade;

class PoolerStationMenu : public PoolerMenuPanel {
 public:
  static PoolerStationMenu* instance;
  static constexpr const char* kPath = "Canvas/station menu";
  static constexpr const char* kWharfPath = "Canvas/radar rect/radar text rect/wharf";
  static constexpr int kToastFrames = 100;
  static constexpr int kScienceToastFrames = 150;

  engine::Handle<engine::GameObject> wharfButton;
  std::vector<int> recoveryBlocks;
  std::unique_ptr<StationUpgrade> stationUpgrade;

  explicit PoolerStationMenu(Pooler* pooler);
  ~PoolerStationMenu() override;

  // The docked station; null while not docked.
  static Station* dockedStation();
  // Once a frame: the wharf button shows exactly while docked.
  void updata();

  void onRecoveryShipButtonClick();
  void onRecoveryShipConfirmClick();
  void onRecoveryCargoButtonClick();
  void onRecoveryPowerButtonClick();
  void onUpgradeStationButtonClick();
  void onResumeGameButtonClick() { show(false); }
  void onChargePowerButtonClick();
  void onRecoveryScientificButtonClick();

  // A new station from the station template, to be placed by hand; cells pay for it.
  void placeStation(const std::vector<IPoint>& cells);
};

}  // namespace game
