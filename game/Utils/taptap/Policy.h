// The consent screen, the game's first scene: agree to the user agreement and the privacy policy
// ("policy agree" = 1 in the key-value store, for good) to go on to "Login"; disagree quits.
// A player who agreed before passes straight through.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace game {

class Policy : public engine::Component {
 public:
  static constexpr const char* kAgreeKey = "policy agree";

  engine::Handle<engine::ui::Button> agreeButton;
  engine::Handle<engine::ui::Button> disagreeButton;
  engine::Handle<engine::ui::Button> agreementButton;  // the user agreement page
  engine::Handle<engine::ui::Button> policyButton;     // the privacy policy page

  // kPolicyHost + page + "?n=Brellik"
  static std::string pageUrl(const char* page);

  void start() override;
};

}  // namespace game
