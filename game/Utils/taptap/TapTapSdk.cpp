#include "game/Utils/taptap/TapTapSdk.h"

#include <openssl/rand.h>

#include <cstdlib>
#include <utility>

#include "game/Utils/Log/Log.h"
#include "game/Utils/ThreadLooper/ThreadLooper.h"

namespace game::taptap {
namespace {

struct SdkState {
  bool initialized = false;
  TapTapSdkOptions options;
  std::unique_ptr<ITapStore> store;
  TapTapCompliance::Callback compliance;
  TapTapLogin login;
};

SdkState& state() {
  static SdkState s;
  return s;
}

const char* regionName(TapTapRegionType region) {
  return region == TapTapRegionType::CN ? "domestic" : "overseas";
}

std::string randomHex(size_t bytes) {
  std::string raw(bytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1) return {};
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : raw) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex;
}

}  // namespace

void TapTapSDK::Init(const TapTapSdkOptions& options) { Init(options, {}); }

void TapTapSDK::Init(const TapTapSdkOptions& options, const std::vector<TapTapSdkBaseOptions>&) {
  SdkState& s = state();
  s.options = options;
  if (options.clientId.empty()) {
    s.initialized = false;
    Log::input().info(std::string("store sign-in is off: the build has no client id for the ") +
                      regionName(options.region) + " store");
    return;
  }
  store().init(options);
  s.initialized = true;
}

bool TapTapSDK::isInitialized() { return state().initialized; }
const TapTapSdkOptions& TapTapSDK::options() { return state().options; }

ITapStore& TapTapSDK::store() {
  SdkState& s = state();
  if (!s.store) s.store = std::make_unique<DesktopTapStore>();
  return *s.store;
}

void TapTapSDK::setStoreForTests(std::unique_ptr<ITapStore> store) { state().store = std::move(store); }

void TapTapSDK::reset() {
  SdkState& s = state();
  s.initialized = false;
  s.options = {};
  s.store.reset();
  s.compliance = {};
}

TapTapLogin* TapTapLogin::Instance() { return TapTapSDK::isInitialized() ? &state().login : nullptr; }

std::shared_ptr<Task<TapTapAccount>> TapTapLogin::LoginWithScopes(const std::vector<std::string>& scopes) {
  auto task = makeTask<TapTapAccount>();
  ITapStore::AccountResult r = TapTapSDK::store().loginWithScopes(scopes);
  if (r.ok && r.account)
    task->complete(std::move(*r.account));
  else
    task->fail(r.error.empty() ? "sign-in cancelled" : r.error);
  return task;
}

std::shared_ptr<Task<std::optional<TapTapAccount>>> TapTapLogin::GetCurrentTapAccount() {
  auto task = makeTask<std::optional<TapTapAccount>>();
  ITapStore::AccountResult r = TapTapSDK::store().currentAccount();
  if (r.ok)
    task->complete(std::move(r.account));
  else
    task->fail(r.error.empty() ? "the store could not read the account" : r.error);
  return task;
}

void TapTapLogin::Logout() { TapTapSDK::store().logout(); }

void TapTapCompliance::RegisterComplianceCallback(Callback callback) {
  state().compliance = std::move(callback);
}

void TapTapCompliance::Startup(const std::string& userIdentifier) {
  ITapStore::ComplianceResult r = TapTapSDK::store().complianceStartup(userIdentifier);
  ThreadLooper::runMainThread([r] {
    // A copy: the callback may register another one.
    if (Callback callback = state().compliance) callback(r.code, r.message);
  });
}

void DesktopTapStore::init(const TapTapSdkOptions&) {}

ITapStore::AccountResult DesktopTapStore::loginWithScopes(const std::vector<std::string>&) {
  TapTapAccount account;
  const std::string id = randomHex(16);
  if (id.empty()) return {false, std::nullopt, "no random source for a local account"};
  account.openId = "local-" + id;
  account.unionId = account.openId;
  const char* user = std::getenv("USER");
  account.name = user && *user ? user : "player";
  account.accessToken = {randomHex(16), randomHex(20)};
  account_ = account;
  return {true, std::move(account), {}};
}

ITapStore::AccountResult DesktopTapStore::currentAccount() { return {true, account_, {}}; }

void DesktopTapStore::logout() { account_.reset(); }

ITapStore::ComplianceResult DesktopTapStore::complianceStartup(const std::string&) {
  return {500, "No compliance module on the desktop"};
}

}  // namespace game::taptap
