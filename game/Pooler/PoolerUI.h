// The sea scene's HUD controller as the set-up and the tick drive it: made by the Pooler,
// prepared once the ship is loaded and refreshed every frame. The HUD fills it later.
#pragma once

namespace game {

class PoolerUI {
 public:
  static PoolerUI* instance;  // the live HUD, null without a sea scene

  PoolerUI();
  virtual ~PoolerUI();
  PoolerUI(const PoolerUI&) = delete;
  PoolerUI& operator=(const PoolerUI&) = delete;

  // After the ship and its parts are built.
  virtual void init() {}
  // Every frame, paused or not.
  virtual void updata() {}
  // The air capacity changed.
  virtual void refreshAirMeter() {}
  // Electric meter: the batteries' summed charge, and capacity with charge.
  virtual void updateElectric(float /*stored*/) {}
  virtual void updateMaxElectric(float /*capacity*/, float /*stored*/) {}
  virtual void changeFireImageWeapon(int /*fireWeapon*/) {}
  virtual void showBehitLabel() {}
  virtual bool isLightButtonOn() const { return false; }
  virtual bool is2DRotateOn() const { return false; }
  int attackAiCount = 0;  // boats beaten this run
};

}  // namespace game
