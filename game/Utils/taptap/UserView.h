// The menu's account view: the signed-in player's name, and a button that signs out (after a
// question) back to the sign-in screen. It waits for the sign-in, checking once a second.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class UserView : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> userNameText;
  engine::Handle<engine::ui::Button> userInfoButton;
  bool login = false;  // the name has been filled

  // Fills the name when there is one to show: the account's, or none on the "null" route.
  bool UpdateUserInfoAsync();
  // Signs out of the account and the store, loads "Login" and ends the login handle.
  static void signOut();

  void start() override;

 private:
  static engine::Routine PollLoginStatusAsync(UserView* self);
};

}  // namespace game
