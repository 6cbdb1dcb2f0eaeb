// The account code over the stand-in services: a runtime with the looper, a temporary data
// folder, a scripted store, and the statics put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Resources.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/GameSetting.h"
#include "game/GameSetup.h"
#include "game/Utils/AlertBox.h"
#include "game/Utils/Network/HttpNet.h"
#include "game/Utils/ThreadLooper/ThreadLooper.h"
#include "game/Utils/taptap/Account.h"
#include "game/Utils/taptap/CredentialStore.h"
#include "game/Utils/taptap/LoginHandle.h"
#include "game/Utils/taptap/TapTapSdk.h"
#include "tests/support/ServiceStandIn.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

namespace account_test {

// A store whose answers the test sets: a cached account or none, a refused or failing read, the
// compliance code. It counts what the game asked of it.
class FakeTapStore final : public game::taptap::ITapStore {
 public:
  struct Script {
    std::optional<game::taptap::TapTapAccount> cached;  // GetCurrentTapAccount's account
    bool currentFails = false;                          // the store cannot read it
    bool refuseLogin = false;                           // the player cancels
    int complianceCode = 500;
  };
  struct Calls {
    std::vector<game::taptap::TapTapSdkOptions> inits;
    std::vector<std::string> startups;
    std::vector<std::vector<std::string>> logins;
    int logouts = 0;
  };
  FakeTapStore(Script& script, Calls& calls) : script_(script), calls_(calls) {}

  void init(const game::taptap::TapTapSdkOptions& options) override { calls_.inits.push_back(options); }
  AccountResult loginWithScopes(const std::vector<std::string>& scopes) override {
    calls_.logins.push_back(scopes);
    if (script_.refuseLogin) return {false, std::nullopt, "cancelled"};
    script_.cached = account();
    return {true, script_.cached, {}};
  }
  AccountResult currentAccount() override {
    if (script_.currentFails) return {false, std::nullopt, "store broken"};
    return {true, script_.cached, {}};
  }
  void logout() override {
    ++calls_.logouts;
    script_.cached.reset();
  }
  ComplianceResult complianceStartup(const std::string& id) override {
    calls_.startups.push_back(id);
    return {script_.complianceCode, "fake compliance"};
  }

  static game::taptap::TapTapAccount account() {
    game::taptap::TapTapAccount a;
    a.openId = "open-1";
    a.unionId = "union-1";
    a.name = "Fake";
    a.accessToken = {"KID-SECRET", "MAC-SECRET"};
    return a;
  }

 private:
  Script& script_;
  Calls& calls_;
};

// Frames of `frameTime` until the predicate holds (at most ten seconds of wall time), with a
// pause between them so the stand-ins' replies come in.
inline bool runUntil(engine::Runtime& rt, const std::function<bool()>& done, float frameTime = 1.0f / 60.0f) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    rt.runFrame(frameTime);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
inline void settle(engine::Runtime& rt, int frames = 10) {
  for (int i = 0; i < frames; ++i) {
    rt.runFrame(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// The statics of the account code and the store, a scripted store in place; put back after.
struct AccountStatics {
  AccountStatics() {
    // No test here waits out a time-out; this only bounds a stuck request on a loaded machine.
    game::HttpNet::setTimeoutForTests(std::chrono::seconds(5));
    game::LoginHandle::reset();
    game::taptap::TapTapSDK::reset();
    game::taptap::TapTapSDK::setStoreForTests(std::make_unique<FakeTapStore>(script, calls));
    game::Account::taptapClientId = "domesticclientid01";
    game::Account::tapOverSeaClientId = "overseasclientid01";
  }
  ~AccountStatics() {
    game::LoginHandle::reset();
    game::taptap::TapTapSDK::reset();
    game::Account::taptapClientId.clear();
    game::Account::tapOverSeaClientId.clear();
    game::HttpNet::setTimeoutForTests({});
    game::GameSetting::diamonds = -1.0f;
    game::GameSetting::isAndroid = false;
  }
  FakeTapStore::Script script;
  FakeTapStore::Calls calls;
};

struct AccountKit : AccountStatics {
  AccountKit() { game::ThreadLooper::create(); }

  bool runUntil(const std::function<bool()>& done, float frameTime = 1.0f / 60.0f) {
    return account_test::runUntil(rt, done, frameTime);
  }
  // Frames until the stand-in's account service has heard `count` requests, then a few more.
  bool runUntilAccountHeard(size_t count) {
    bool ok = runUntil([&] { return services.account.received().size() >= count; });
    settle(5);
    return ok;
  }
  void settle(int frames = 10) { account_test::settle(rt, frames); }

  game::LoginHandle* makeHandle(const char* name = "LoginHandle") {
    return engine::GameObject::create(name)->addComponent<game::LoginHandle>();
  }
  // The scene's alert panel from its template, as the screens have it.
  game::AlertBox* alertBox() {
    static const bool registered = (game::registerGame(rt), true);  // the types are process-wide
    (void)registered;
    engine::platform::setResourcesPath(std::string(testing_support::fixturesDir()) + "/../../resources");
    resourcesSet_ = true;
    engine::instantiate("Prefabs/UI/AlertBox");
    return game::AlertBox::instance.get();
  }
  ~AccountKit() {
    if (resourcesSet_) engine::platform::setResourcesPath({});
  }
  static game::UserData signedInUser() { return {"OLD-TOKEN1", "1001", "u-1001", "Tester", "OLD-REFRESH"}; }

  testing_support::TempDir data;
  engine::Runtime rt;
  testing_support::StandInServices services;

 private:
  bool resourcesSet_ = false;
};

}  // namespace account_test
