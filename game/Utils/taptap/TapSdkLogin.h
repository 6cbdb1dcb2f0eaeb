// The sign-in screen (scene "Login"): the store's sign-in for the region of the build, with the
// store's age-compliance check before the domestic edition may enter the game. A pass sets the
// route LoginHandle::via and loads "Menu". On the desktop both region buttons show and a press
// signs in at once.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "game/Utils/taptap/AsyncTask.h"

namespace game {

class TapSdkLogin : public engine::Component {
 public:
  engine::Handle<engine::ui::Button> TapTapLoginButton;      // the domestic store
  engine::Handle<engine::ui::Button> TapOverseaLoginButton;  // the overseas store
  bool hasCheckedCompliance = false;
  bool overseas = false;

  // Test seam: the product name the region choice reads (unset: game::productName()).
  static std::optional<std::string> productNameForTests;

  void initSDK(bool overseas, bool skipClick);
  std::shared_ptr<Task<void>> PreCheckLoginAsync();
  void OnTapLoginButtonClick();
  // Reads the current store account and runs the check for it (the overseas store passes).
  void StartCheckCompliance();
  void StartCheckCompliance(const std::string& userIdentifier);
  void ComplianceCallback(int code, const std::string& errorMsg);

  // The region choice.
  void awake() override;

 private:
  engine::ui::Button* regionButton() const;
  void showRegionButton(bool shown);
  static void setShown(engine::ui::Button* button, bool shown);
  static engine::Routine preCheckRoutine(TapSdkLogin* self, std::shared_ptr<Task<void>> task);
  static engine::Routine loginRoutine(TapSdkLogin* self);
  static engine::Routine checkRoutine(TapSdkLogin* self);

  bool clickWired_ = false;
};

// "Play without an account": the route "null", then "Menu".
class LoginViaNull : public engine::Component {
 public:
  void OnLoginClick();
  void start() override;
};

// The desktop store's components: not used in this build, they may sit in scenes and do nothing.
class SteamManager : public engine::Component {
 public:
  static bool Initialized() { return false; }
};
class ISteamUsername : public engine::Component {};
class SteamInStart : public engine::Component {};
class LoginViaSteam : public engine::Component {};
class SteamInGameScene : public engine::Component {};

}  // namespace game
