// BuilderSetting: the builder's settings panel: four switches, each flipping one game setting
// and saving the settings file; a switch's label (ISettingButton) tells whether it is on.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/Utils/ISettingButton.h"

namespace game {

class BuilderSetting {
 public:
  // The switches in child order 1-4 of "Canvas/setting".
  enum Switch { Ai = 1, Career = 2, Channel100 = 3, Music = 4 };

  // rectTrans: "Canvas/setting", or null.
  explicit BuilderSetting(engine::GameObject* rectTrans);
  void show(bool on);
  bool isShown() const { return shown_; }
  // Flips the switch's setting, saves the settings file; the career switch tells the player
  // when it takes effect.
  void onSwitchClick(Switch which);
  static bool value(Switch which);

 private:
  engine::Handle<engine::GameObject> object_;
  engine::Handle<Vornak::ISettingButton> switches_[Music + 1];  // by Switch
  bool shown_ = false;
};

}  // namespace game
