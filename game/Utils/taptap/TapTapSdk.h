// Our own layer over the game store's account SDK: initialisation, sign-in with scopes, the
// current account and its access token, sign-out, and the age-compliance start-up with its result
// callback. The store itself sits behind ITapStore: on the desktop a local account
// (DesktopTapStore), in tests a scripted one. Every result reaches the game on the main thread,
// on a later frame, as the store's own completions would.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Utils/taptap/AsyncTask.h"

namespace game::taptap {

enum class TapTapRegionType { CN, Overseas };
enum class TapTapLanguageType { zh_Hans, en };

struct TapTapSdkOptions {
  std::string clientId;
  std::string clientToken;
  TapTapRegionType region = TapTapRegionType::CN;
  TapTapLanguageType preferredLanguage = TapTapLanguageType::zh_Hans;
  bool enableLog = false;
};

// Options of one store module; the game passes none, so each module keeps the store's defaults.
struct TapTapSdkBaseOptions {
  std::string moduleName;
};

// The store's token pair for the account service's sign-in.
struct AccessToken {
  std::string kid;
  std::string macKey;
};

struct TapTapAccount {
  std::string openId;
  std::string unionId;
  std::string name;
  AccessToken accessToken;
};

// One store behind the SDK classes. Results are immediate; the SDK classes deliver them later.
class ITapStore {
 public:
  struct AccountResult {
    bool ok = false;  // false: cancelled, refused or unreadable; `error` says why
    std::optional<TapTapAccount> account;
    std::string error;
  };
  struct ComplianceResult {
    int code = 0;
    std::string message;
  };
  virtual ~ITapStore() = default;
  virtual void init(const TapTapSdkOptions& options) = 0;
  virtual AccountResult loginWithScopes(const std::vector<std::string>& scopes) = 0;
  // ok with no account: nobody is signed in.
  virtual AccountResult currentAccount() = 0;
  virtual void logout() = 0;
  virtual ComplianceResult complianceStartup(const std::string& userIdentifier) = 0;
};

class TapTapSDK {
 public:
  // An empty client id leaves store sign-in off (logged): TapTapLogin::Instance() stays null.
  static void Init(const TapTapSdkOptions& options);
  static void Init(const TapTapSdkOptions& options, const std::vector<TapTapSdkBaseOptions>& modules);
  static bool isInitialized();
  static const TapTapSdkOptions& options();

  // The store in use: the desktop one unless a test put its own (null puts the desktop one back).
  static ITapStore& store();
  static void setStoreForTests(std::unique_ptr<ITapStore> store);
  // Back to a fresh process: not initialised, no compliance callback, the desktop store.
  static void reset();
};

class TapTapLogin {
 public:
  // The login singleton; null until the SDK is initialised with a client id.
  static TapTapLogin* Instance();

  // Fails when the player cancels or the store refuses.
  std::shared_ptr<Task<TapTapAccount>> LoginWithScopes(const std::vector<std::string>& scopes);
  // The cached account, or none; fails when the store cannot read it.
  std::shared_ptr<Task<std::optional<TapTapAccount>>> GetCurrentTapAccount();
  void Logout();
};

class TapTapCompliance {
 public:
  using Callback = std::function<void(int code, const std::string& message)>;
  // One callback: registering replaces the one before, so an earlier screen never hears a result.
  static void RegisterComplianceCallback(Callback callback);
  // Runs the store's check for the user; its result goes to the callback registered when it
  // arrives (next frame, on the main thread).
  static void Startup(const std::string& userIdentifier);
};

// The desktop's store: signing in makes a local account with a fresh random token pair, kept
// for the process; there is no age-compliance module, so every check passes (code 500).
class DesktopTapStore final : public ITapStore {
 public:
  void init(const TapTapSdkOptions& options) override;
  AccountResult loginWithScopes(const std::vector<std::string>& scopes) override;
  AccountResult currentAccount() override;
  void logout() override;
  ComplianceResult complianceStartup(const std::string& userIdentifier) override;

 private:
  std::optional<TapTapAccount> account_;
};

}  // namespace game::taptap
