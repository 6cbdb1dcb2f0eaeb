// The panel shown when the ship's last radio is lost ("Canvas/game over"): how long the run
// lasted, the greatest depth, the wave and the boats beaten, and the ways out. It is left only
// through a scene exit, and nothing is saved.
#pragma once
#include "engine/ui/Text.h"
#include "game/Pooler/Gui/PoolerMenuPanel.h"

namespace game {

class PoolerGameOver : public PoolerMenuPanel {
 public:
  explicit PoolerGameOver(Pooler* pooler);
  ~PoolerGameOver() override;

  // second: the run's whole seconds; maxDeep: the greatest depth in whole metres.
  void setInfo(int second, int maxDeep, int wave, int beatShipCount);

  void onRevertLaunchButtonClick();
  void onRevertBlueprintButtonClick();
  void onRevertAssemblerButtonClick();
  void onBackToMenuButtonClick();

  engine::Handle<engine::ui::Text> useTimeText, maxDeepText, beatShipText;

 private:
  static PoolerGameOver* current_;  // the one the ship services show
};

}  // namespace game
