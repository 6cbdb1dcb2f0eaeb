// RenderSetting: the render settings panel, in the assembler and at sea (the pause menu's
// "Render setting"): the underwater-effect switch (child 1), the light-beam switch (child 2),
// each saved to the settings file, and resume (child 3). Hidden at start.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Utils/ISettingButton.h"

namespace game {

class RenderSetting : public engine::Component {
 public:
  static engine::Handle<RenderSetting> instance;

  engine::Handle<Vornak::ISettingButton> renderUnderwaterEffectButton;
  engine::Handle<Vornak::ISettingButton> renderLightbeamButton;

  void awake() override;
  void start() override;
  void onDestroy() override;
  // Slides in to (0, 0) or out to (1000, 0).
  void show(bool on);
  bool isShown() const { return shown_; }
  void onUnderwaterEffectButtonClick();
  void onLightbeamButtonClick();
  // The panel of the current scene shown or hidden; nothing without one.
  static void showPanel(bool on);

 private:
  bool shown_ = false;
};

}  // namespace game
