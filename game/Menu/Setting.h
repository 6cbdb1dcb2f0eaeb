// The settings screen: seven on/off settings, the wave mode, the career reset, the key bindings
// and the data folder. Every change is written to the settings file at once.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/Utils/IMultValueButton.h"
#include "game/Utils/ISettingButton.h"

namespace game {

class Setting : public engine::Component {
 public:
  static constexpr const char* kSceneName = "Setting";
  static constexpr const char* kMenuScene = "Menu";
  static constexpr const char* kControlSettingScene = "ControlSetting";
  static constexpr int kToastFrames = 100;

  engine::Handle<Vornak::ISettingButton> languageButton, aiButton, careerButton, channel100Button,
      musicButton, renderUnderwaterEffectButton, renderLightbeamButton;
  engine::Handle<engine::ui::Button> resetCareerButton, controlSettingButton, openUserButton;
  engine::Handle<Vornak::IMultValueButton> waveButton;

  // The language the button's new state stands for: on is zh_CHS (2), off is English (0).
  static int langFor(bool on) { return on ? 2 : 0; }
  // Deletes the world folder and the stations' thumbnails and forgets what was read of them.
  static void resetCareer();
  // The folder opened by the data folder button: the data folder, without its last "/".
  static std::string userFolder();

  void start() override;

  void onLanguageButtonClick();
  void onAiButtonClick();
  void onCareerButtonClick();
  void onChannel100ButtonClick();
  void onMusicButtonClick();
  void onRenderUnderwaterEffectButtonClick();
  void onRenderLightbeamButtonClick();
  void onWaveButtonClick();
  void onResetCareerButtonClick();
  void onResetCareerConfirm();
  void onControlSettingButtonClick();
  void onOpenUserButtonClick();
  void onBackButtonClick();
};

}  // namespace game
