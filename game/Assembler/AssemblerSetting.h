// AssemblerSetting: the assembler's settings panel ("Canvas/setting"): the music switch
// (child 1), the render settings ("render") and "Resume game".
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/Utils/ISettingButton.h"

namespace game {

class AssemblerSetting {
 public:
  // rectTrans: "Canvas/setting", or null. Hidden at construction.
  explicit AssemblerSetting(engine::GameObject* rectTrans);
  void show(bool on);
  bool isShown() const { return shown_; }
  // Flips GameSetting::isMusicOpen and saves the settings file.
  void onMusicButtonClick();
  // Opens the render settings and hides this panel.
  void onRenderButtonClick();

  engine::Handle<Vornak::ISettingButton> musicButton;

 private:
  engine::Handle<engine::GameObject> rectTrans_;
  bool shown_ = false;
};

}  // namespace game
