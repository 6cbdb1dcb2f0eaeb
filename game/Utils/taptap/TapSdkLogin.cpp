/*
 * Takes the player from the store's sign-in to the "Menu" scene. awake picks the region or leaves
 * it to the buttons, and initSDK sets up the store for it. An account already present goes
 * straight to the check; otherwise a button press runs loginRoutine first. Both ways meet in
 * StartCheckCompliance and end in ComplianceCallback, which sets the route or offers the sign-in
 * again. The overseas flag steers all of this, so initSDK has to run before the other steps.
 */
#include "game/Utils/taptap/TapSdkLogin.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetting.h"
#include "game/ProductName.h"
#include "game/Utils/AlertBox.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Log/Log.h"
#include "game/Utils/taptap/Account.h"
#include "game/Utils/taptap/LoginHandle.h"
#include "game/Utils/taptap/TapTapSdk.h"

namespace game {

using taptap::TapTapAccount;
using taptap::TapTapCompliance;
using taptap::TapTapLogin;
using taptap::TapTapSDK;

std::optional<std::string> TapSdkLogin::productNameForTests;

// The product name is tested before the platform, so "Brellik" takes the domestic region on
// Android too. In both fixed cases the other region's button is hidden and initSDK runs at once;
// on the desktop nothing is set up until a press.
void TapSdkLogin::awake() {
  const std::string product = productNameForTests.value_or(std::string(productName()));
  if (product == "Brellik") {
    setShown(TapOverseaLoginButton.get(), false);
    initSDK(false, false);
  } else if (GameSetting::isAndroid) {
    setShown(TapTapLoginButton.get(), false);
    initSDK(true, false);
  } else {
    // The desktop: the player picks the region with the button.
    if (engine::ui::Button* b = TapTapLoginButton.get())
      b->onClick.addListener([this] { initSDK(false, true); });
    if (engine::ui::Button* b = TapOverseaLoginButton.get())
      b->onClick.addListener([this] { initSDK(true, true); });
  }
}

void TapSdkLogin::initSDK(bool overseasRegion, bool skipClick) {
  // Set first because the options below, regionButton and the later compliance step all read it.
  overseas = overseasRegion;
  taptap::TapTapSdkOptions options;
  options.clientId = overseas ? Account::tapOverSeaClientId : Account::taptapClientId;
  options.clientToken = overseas ? Account::tapOverClientToken : Account::taptapClientToken;
  options.region = overseas ? taptap::TapTapRegionType::Overseas : taptap::TapTapRegionType::CN;
  options.preferredLanguage = overseas ? taptap::TapTapLanguageType::en : taptap::TapTapLanguageType::zh_Hans;
  options.enableLog = false;
  TapTapSDK::Init(options);
  if (!overseas) {
    // Replaces any earlier registration; a result for a screen that has gone is dropped.
    engine::Handle<TapSdkLogin> self(this);
    TapTapCompliance::RegisterComplianceCallback([self](int code, const std::string& message) {
      if (TapSdkLogin* login = self.get()) login->ComplianceCallback(code, message);
    });
  }
  TapTapSDK::Init(options, {});
  // On the desktop the press that called initSDK is itself the sign-in press, so it goes on
  // directly and no further listener is added.
  if (skipClick) {
    OnTapLoginButtonClick();
    return;
  }
  engine::ui::Button* button = regionButton();
  // Hidden while the store is asked for an account; preCheckRoutine shows it again only when there
  // is none.
  setShown(button, false);
  // A second listener would start two sign-ins for one press, so the flag allows just one per
  // screen.
  if (button && !clickWired_) {
    clickWired_ = true;
    button->onClick.addListener([this] { OnTapLoginButtonClick(); });
  }
  PreCheckLoginAsync();
}

std::shared_ptr<Task<void>> TapSdkLogin::PreCheckLoginAsync() {
  auto task = makeTask<void>();
  engine::startRoutine(this, preCheckRoutine(this, task));
  return task;
}

engine::Routine TapSdkLogin::preCheckRoutine(TapSdkLogin* self, std::shared_ptr<Task<void>> task) {
  std::optional<TapTapAccount> account;
  if (TapTapLogin* store = TapTapLogin::Instance()) {
    auto current = store->GetCurrentTapAccount();
    co_await current;
    // A failed lookup is treated like having no account: the button appears and the task still
    // completes.
    if (current->failed())
      Log::input().info("本地无有效用户信息");
    else
      account = current->result();
  }
  if (!account) {
    self->showRegionButton(true);
  } else if (!self->hasCheckedCompliance) {
    self->StartCheckCompliance();
  }
  task->complete();
}

void TapSdkLogin::OnTapLoginButtonClick() { engine::startRoutine(this, loginRoutine(this)); }

engine::Routine TapSdkLogin::loginRoutine(TapSdkLogin* self) {
  TapTapLogin* store = TapTapLogin::Instance();
  if (!store) {
    // Store sign-in is off in this build (logged when the store was set up).
    Log::input().info("用户登录取消或错误");
    co_return;
  }
  auto login = store->LoginWithScopes({"public_profile"});
  co_await login;
  // A cancelled sign-in changes nothing on the screen, so the player can press the same button
  // again.
  if (login->failed()) {
    Log::input().info("用户登录取消或错误");
    co_return;
  }
  self->StartCheckCompliance();
}

void TapSdkLogin::StartCheckCompliance() { engine::startRoutine(this, checkRoutine(this)); }

engine::Routine TapSdkLogin::checkRoutine(TapSdkLogin* self) {
  std::optional<TapTapAccount> account;
  if (TapTapLogin* store = TapTapLogin::Instance()) {
    auto current = store->GetCurrentTapAccount();
    co_await current;
    if (current->failed())
      Log::input().info("获取用户信息出现异常：" + current->error());
    else
      account = current->result();
  }
  if (!account) {
    // Signs the store out before offering the button, so that the next press begins without a
    // leftover account.
    if (TapTapLogin* store = TapTapLogin::Instance()) store->Logout();
    self->showRegionButton(true);
  } else if (self->overseas) {
    // The overseas store has no compliance check.
    self->ComplianceCallback(500, "No need compliance");
  } else {
    self->StartCheckCompliance(account->unionId);
  }
}

void TapSdkLogin::StartCheckCompliance(const std::string& userIdentifier) {
  // Cleared until the new result is in. That result arrives through the callback registered in
  // initSDK, so the domestic setup must have run before this call.
  hasCheckedCompliance = false;
  TapTapCompliance::Startup(userIdentifier);
}

void TapSdkLogin::ComplianceCallback(int code, const std::string& errorMsg) {
  Log::input().info("ComplianceCallback");
  Log::input().info(std::to_string(code));
  Log::input().info(errorMsg);
  // 500 is the only code that lets the player in; every other one signs the store out and shows
  // the domestic button. The route is set before "Menu" loads because LoginHandle reads it when it
  // signs in.
  if (code == 500) {
    hasCheckedCompliance = true;
    Log::input().info("Can enter game");
    LoginHandle::via = overseas ? "tap_oversea" : "tap";
    engine::SceneManager::get().loadScene("Menu");
    return;
  }
  if (TapTapLogin* store = TapTapLogin::Instance()) store->Logout();
  // The box may outlive this screen, so its action keeps a copy of the button handle instead of
  // this; setShown ignores a button that has gone.
  engine::Handle<engine::ui::Button> domestic = TapTapLoginButton;
  if (AlertBox* box = AlertBox::instance.get())
    box->Show(
        "防沉迷认证失败", [domestic] { setShown(domestic.get(), true); }, "退出游戏");
  // Also shown right away, so the player can retry even when there is no alert box.
  setShown(TapTapLoginButton.get(), true);
}

engine::ui::Button* TapSdkLogin::regionButton() const {
  return overseas ? TapOverseaLoginButton.get() : TapTapLoginButton.get();
}

void TapSdkLogin::showRegionButton(bool shown) { setShown(regionButton(), shown); }

void TapSdkLogin::setShown(engine::ui::Button* button, bool shown) {
  if (button) button->gameObject()->setActive(shown);
}

// The button is looked up on this component's own object; without one there, nothing is wired.
void LoginViaNull::start() {
  if (auto* b = gameObject()->getComponent<engine::ui::Button>())
    b->onClick.addListener([this] { OnLoginClick(); });
}

void LoginViaNull::OnLoginClick() {
  // LoginHandle's sign-in routine stops at this value, so it has to be set before "Menu" loads.
  LoginHandle::via = "null";
  if (Vornak::IToast* toast = Vornak::IToast::instance.get()) toast->hide();
  engine::SceneManager::get().loadScene("Menu");
}

}  // namespace game
