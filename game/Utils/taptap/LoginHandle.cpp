/*
 * Holds the account of the run and keeps its token fresh. start launches signInRoutine, which
 * sends the store account through DoLogin; OnLoginCallback then stores the reply through
 * setUserData and updates the coin view. After that first attempt TimerCoroutine calls RefToken
 * again and again. The account and the route are static, so they can be set before any handle
 * exists, and accountGeneration_ ties a refresh reply to the account it was sent for.
 */
#include "game/Utils/taptap/LoginHandle.h"

#include <exception>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/GameSetting.h"
#include "game/Utils/AlertBox.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"
#include "game/Utils/Network/HttpJsonResponse.h"
#include "game/Utils/Network/HttpLogText.h"
#include "game/Utils/Network/NetworkFactory.h"
#include "game/Utils/taptap/CredentialStore.h"
#include "game/Utils/taptap/DiamondView.h"
#include "game/Utils/taptap/TapTapSdk.h"

namespace game {

engine::Handle<LoginHandle> LoginHandle::instance;
std::optional<UserData> LoginHandle::userData;
std::string LoginHandle::via;
std::string LoginHandle::steamId;
std::string LoginHandle::steamNickname;
std::string LoginHandle::sessionTicket;
unsigned LoginHandle::accountGeneration_ = 0;

bool LoginHandle::isSignedIn() { return userData && !userData->token1.empty(); }

// The generation is raised on every call, also when the same user signs in again, so a refresh
// still under way can't overwrite the new tokens. Memory is changed before the file, and a failed
// write does not undo the sign-in.
void LoginHandle::setUserData(std::optional<UserData> user) {
  ++accountGeneration_;
  userData = std::move(user);
  if (userData)
    CredentialStore::saveUser(*userData);
  else
    CredentialStore::deleteUser();
}

// Clears memory only and leaves the credential file alone. The generation goes up rather than back
// to 0, so a refresh begun before the reset is still recognised as outdated.
void LoginHandle::reset() {
  userData.reset();
  via.clear();
  steamId.clear();
  steamNickname.clear();
  sessionTicket.clear();
  instance = {};
  ++accountGeneration_;
}

void LoginHandle::awake() {
  if (instance && instance.get() != this) {
    // Tells start to do nothing, so a duplicate handle sends no second sign-in. onDestroy compares
    // pointers for the same reason: removing the duplicate must not clear the first handle.
    removed_ = true;
    engine::destroy(gameObject());
    return;
  }
  instance = this;
  engine::Runtime::current().dontDestroyOnLoad(gameObject());
}

void LoginHandle::start() {
  if (removed_) return;
  engine::startRoutine(this, signInRoutine(this));
}

void LoginHandle::onDestroy() {
  if (instance.get() == this) instance = {};
}

void LoginHandle::AwaitAsync(const TaskBase& task) {
  if (task.failed()) Log::input().warn("Task failed: " + task.error());
}

engine::Routine LoginHandle::signInRoutine(LoginHandle* self) {
  // Playing without an account ends here, before the timer, so this handle starts neither a
  // sign-in nor a refresh loop.
  if (via == "null") co_return;
  std::shared_ptr<Task<void>> login = self->DoLoginAsync();
  co_await login;
  AwaitAsync(*login);
  // The timer starts even when the sign-in failed or had nothing to send; RefToken simply finishes
  // while no account is held. The flag is not cleared again, which keeps it to one loop per
  // handle.
  if (!self->isTimerRunning) {
    self->isTimerRunning = true;
    engine::startRoutine(self, TimerCoroutine(self));
  }
}

engine::Routine LoginHandle::TimerCoroutine(LoginHandle* self) {
  for (;;) {
    // The wait comes first, since a fresh sign-in has just brought new tokens. The next wait
    // begins once the refresh has ended, so a refresh that takes 5 seconds puts the following one
    // 1205 seconds after it began.
    co_await engine::realtimeSeconds(INTERVAL);
    std::shared_ptr<Task<void>> refresh = self->RefToken();
    co_await refresh;
    AwaitAsync(*refresh);
  }
}

std::shared_ptr<Task<void>> LoginHandle::DoLoginAsync() {
  auto task = makeTask<void>();
  engine::startRoutine(this, doLoginAsyncRoutine(this, task));
  return task;
}

// The task completes without a request when the route is unknown or empty, or when the store holds
// no account. It fails only when reading the store account or the sign-in itself fails, and passes
// that error text on.
engine::Routine LoginHandle::doLoginAsyncRoutine(LoginHandle* self, std::shared_ptr<Task<void>> task) {
  if (via == "tap" || via == "tap_oversea") {
    // No store singleton (store sign-in off) reads as no account: nothing is sent.
    if (taptap::TapTapLogin* store = taptap::TapTapLogin::Instance()) {
      auto account = store->GetCurrentTapAccount();
      co_await account;
      if (account->failed()) {
        task->fail(account->error());
        co_return;
      }
      if (const std::optional<taptap::TapTapAccount>& a = account->result()) {
        auto login =
            self->DoLogin(a->accessToken.kid, a->accessToken.macKey, via, GameSetting::appChannel, "");
        co_await login;
        if (login->failed()) {
          task->fail(login->error());
          co_return;
        }
      }
    }
  }
  if (via == "steam" && !sessionTicket.empty()) {
    auto login = self->DoLogin(steamId, sessionTicket, "steam", GameSetting::appChannel, steamNickname);
    co_await login;
    if (login->failed()) {
      task->fail(login->error());
      co_return;
    }
  }
  task->complete();
}

std::shared_ptr<Task<void>> LoginHandle::DoLogin(std::string userCode, std::string captcha,
                                                 std::string entrance, std::string appChannel,
                                                 std::string nickname) {
  HttpRequest request(NetworkFactory::authHost() + "/user/login");
  request.addFormData("user_code", std::move(userCode));
  request.addFormData("captcha", std::move(captcha));
  // The nickname is optional: the tap routes pass an empty one and the field is then left out.
  if (!nickname.empty()) request.addFormData("nickname", std::move(nickname));
  request.addFormData("entrance", std::move(entrance));
  request.addFormData("app_device", GameSetting::appDevice);
  request.addFormData("app_channel", std::move(appChannel));
  auto task = makeTask<void>();
  engine::startRoutine(this, doLoginRoutine(std::move(request), task));
  return task;
}

engine::Routine LoginHandle::doLoginRoutine(HttpRequest request, std::shared_ptr<Task<void>> task) {
  auto reply = NetworkFactory::getHttpNet().PostAsync(std::move(request));
  co_await reply;
  try {
    OnLoginCallback(reply->result());
    // Complete means that the reply was handled, not that an account is held: a refusal by the
    // service returns normally from OnLoginCallback. Callers who need to know must ask isSignedIn.
    task->complete();
  } catch (const std::exception& e) {
    // The exception has to become a task failure here; otherwise the task would never end and
    // doLoginAsyncRoutine would wait on it for good.
    task->fail(e.what());
  }
}

void LoginHandle::OnLoginCallback(const HttpResponse& response) {
  // Only a 200 reply must carry a JSON object with "code"; other statuses skip this check and are
  // judged by reply.code below.
  if (response.code == 200) {
    std::optional<Json> body = IUtils::parseJson(response.body);
    if (!body || !body->is_object() || !body->contains("code"))
      throw std::runtime_error("the sign-in reply is not the service's envelope: " +
                               HttpLogText::forLog(response.body));
  }
  HttpJsonResponse<UserData> reply(response);
  // Zero and negative codes are refusals: they are logged and shown, and an account already held
  // stays as it is. Code 0 with an empty message gives a text that starts with "[0]" and uses the
  // fallback wording.
  if (reply.code <= 0) {
    const std::string text = "[" + std::to_string(reply.code) + "]" +
                             HttpLogText::maskSecrets(reply.message.empty() ? "未知错误" : reply.message);
    Log::input().warn(text);
    if (AlertBox* box = AlertBox::instance.get()) box->Show(text, {}, "确定", {}, "取消");
    return;
  }
  setUserData(reply.data);
  if (reply.code == 1) Log::input().info("注册成功");
  if (reply.code == 2) Log::input().info("登录成功");
  if (DiamondView* view = DiamondView::instance.get()) view->UpdateDiamondCount();
}

// An absent account or an empty refresh token counts as nothing to do, so the task completes
// instead of failing. The current generation is copied into the routine, to be compared when the
// reply comes.
std::shared_ptr<Task<void>> LoginHandle::RefToken() {
  auto task = makeTask<void>();
  if (!isSignedIn()) {
    task->complete();
    return task;
  }
  if (userData->refresh_token.empty()) {
    Log::input().warn("refresh_token 为空，无法刷新");
    task->complete();
    return task;
  }
  HttpRequest request(NetworkFactory::authHost() + "/verify/token1/refresh");
  request.addFormData("refresh_token", userData->refresh_token);
  engine::startRoutine(this, refTokenRoutine(std::move(request), accountGeneration_, task));
  return task;
}

engine::Routine LoginHandle::refTokenRoutine(HttpRequest request, unsigned generation,
                                             std::shared_ptr<Task<void>> task) {
  auto reply = NetworkFactory::getHttpNet().PostAsync(std::move(request));
  co_await reply;
  try {
    // Signed out or signed in anew meanwhile: these tokens belong to no current account.
    if (generation != accountGeneration_ || !userData) {
      Log::input().info(
          "Token 刷新: the account changed while the refresh was under way; its reply is dropped");
      task->complete();
      co_return;
    }
    HttpJsonResponse<TokensData> tokens(reply->result());
    if (tokens.code < 1) {
      Log::input().warn("Token 刷新失败: [" + std::to_string(tokens.code) + "]" +
                        HttpLogText::maskSecrets(tokens.message));
      task->complete();
      co_return;
    }
    // Only the two tokens are replaced; the other fields of the record are kept. setUserData is
    // not used because the account is still the same one, so its generation must not change.
    UserData updated = *userData;
    updated.token1 = tokens.data.token1;
    updated.refresh_token = tokens.data.refresh_token;
    userData = updated;
    CredentialStore::saveUser(updated);
    Log::input().info("Token 刷新成功");
  } catch (const std::exception& e) {
    Log::input().warn(std::string("刷新 Token 时发生异常: ") + e.what());
  }
  // Reached after success and after an exception alike, so TimerCoroutine goes on to its next
  // round.
  task->complete();
}

}  // namespace game
