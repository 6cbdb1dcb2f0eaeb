#include "game/Utils/taptap/UserView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/Utils/AlertBox.h"
#include "game/Utils/taptap/LoginHandle.h"
#include "game/Utils/taptap/TapTapSdk.h"

namespace game {

void UserView::start() {
  if (auto* b = userInfoButton.get())
    b->onClick.addListener([] {
      if (AlertBox* box = AlertBox::instance.get()) box->Show("退出登录?", signOut, "确定", {}, "取消");
    });
  engine::startRoutine(this, PollLoginStatusAsync(this));
}

engine::Routine UserView::PollLoginStatusAsync(UserView* self) {
  for (;;) {
    self->login = self->UpdateUserInfoAsync();
    if (self->login) co_return;
    co_await engine::realtimeSeconds(1.0f);
  }
}

bool UserView::UpdateUserInfoAsync() {
  engine::ui::Text* name = userNameText.get();
  if (LoginHandle::userData) {
    if (name) name->setText(LoginHandle::userData->nickname);
    return true;
  }
  if (LoginHandle::via == "null") {
    if (name) name->setText("");
    return true;
  }
  return false;
}

void UserView::signOut() {
  LoginHandle::setUserData(std::nullopt);
  if (taptap::TapTapLogin* store = taptap::TapTapLogin::Instance()) store->Logout();
  engine::SceneManager::get().loadScene("Login");
  if (LoginHandle* handle = LoginHandle::instance.get()) engine::destroy(handle->gameObject());
}

}  // namespace game
