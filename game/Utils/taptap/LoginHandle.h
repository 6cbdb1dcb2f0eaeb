// The account login state of the run: signs in to the account service with the store account
// chosen on the sign-in screen (`via`), keeps the account record for every online screen, and
// refreshes its token every INTERVAL seconds of real time. One per run: it lives on a persistent
// object of the menu scene; a later one (the menu loaded again) removes itself.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/Utils/Network/HttpRequest.h"
#include "game/Utils/taptap/AsyncTask.h"
#include "game/Utils/taptap/UserData.h"

namespace game {

class LoginHandle : public engine::Component {
 public:
  // Seconds of real time between token refreshes.
  static constexpr float INTERVAL = 1200.0f;

  static engine::Handle<LoginHandle> instance;
  // The signed-in account, none while not signed in. Change it through setUserData.
  static std::optional<UserData> userData;
  // The sign-in route: "tap", "tap_oversea", "null" (no account); "steam" is recognised too.
  static std::string via;
  // The desktop store's route; nothing sets these, so it never sends.
  static std::string steamId;
  static std::string steamNickname;
  static std::string sessionTicket;

  bool isTimerRunning = false;

  // A record with a token1 is held.
  static bool isSignedIn();
  // Replaces (or clears) the account: stored in the credential file, or the file deleted. A reply
  // of a request sent for the earlier account is dropped when it comes.
  static void setUserData(std::optional<UserData> user);

  std::shared_ptr<Task<void>> DoLoginAsync();
  std::shared_ptr<Task<void>> DoLogin(std::string userCode, std::string captcha, std::string entrance,
                                      std::string appChannel, std::string steamNickname);
  // Throws when a status-200 reply is not the service's envelope.
  static void OnLoginCallback(const HttpResponse& response);
  std::shared_ptr<Task<void>> RefToken();
  // Logs "Task failed: {0}" for a task that ended with an error; call once it is done.
  static void AwaitAsync(const TaskBase& task);

  void awake() override;
  void start() override;
  void onDestroy() override;

  // Back to a fresh process (tests): no account, route "", no instance.
  static void reset();

 private:
  static engine::Routine signInRoutine(LoginHandle* self);
  static engine::Routine TimerCoroutine(LoginHandle* self);
  static engine::Routine doLoginAsyncRoutine(LoginHandle* self, std::shared_ptr<Task<void>> task);
  static engine::Routine doLoginRoutine(HttpRequest request, std::shared_ptr<Task<void>> task);
  static engine::Routine refTokenRoutine(HttpRequest request, unsigned generation,
                                         std::shared_ptr<Task<void>> task);

  bool removed_ = false;  // a second handle: does nothing
  static unsigned accountGeneration_;
};

}  // namespace game
