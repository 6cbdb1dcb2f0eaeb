/*
 * Turns each typed call into a method name with text arguments. Calls other than the interstitial
 * pair run through callActivity, which informs the recorder before it checks hasActivity, so a
 * test hears them although nothing is sent.
 */
#include "game/Utils/KestruneAndroidEnter.h"

#include <charconv>
#include <system_error>
#include <utility>

#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Utils/Log/Log.h"

namespace game {
namespace {

// A local static is built on first use, so the recorder is ready even for a call made during
// static initialisation.
std::function<void(const KestruneAndroidEnter::Call&)>& recorder() {
  static std::function<void(const KestruneAndroidEnter::Call&)> r;
  return r;
}

std::string text(bool b) { return b ? "true" : "false"; }
std::string text(float f) {
  char buffer[32];
  // to_chars ignores the locale and writes the shortest text that reads back as the same float, so
  // 2.5 gives "2.5". Its output has no terminating null, hence the string built from the end
  // pointer.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

void KestruneAndroidEnter::setRecorderForTests(std::function<void(const Call&)> r) {
  recorder() = std::move(r);
}

void KestruneAndroidEnter::record(const char* method, const std::vector<std::string>& args) {
  // Without a recorder the call passes silently, as invoking an empty std::function would throw.
  if (recorder()) recorder()({method, args});
}

void KestruneAndroidEnter::callActivity(const char* method, std::vector<std::string> args) {
  record(method, args);
  if (!hasActivity()) {
    Log::input().debug(std::string("Android bridge: ") + method + " not sent, no Android activity here");
    return;
  }
}

void KestruneAndroidEnter::callWithIconCount(const char* method, std::vector<std::string> args) {
  // While hasActivity is false the coin count is skipped altogether, so a recorder hears CallWiki
  // alone, without a CallSendIconCount before it.
  if (hasActivity()) CallSendIconCount();
  callActivity(method, std::move(args));
}

void KestruneAndroidEnter::CallShowVideoAd(bool isScientific) {
  callActivity("CallShowVideoAd", {text(isScientific)});
}
void KestruneAndroidEnter::CallCheckSDPermission() { callActivity("CallCheckSDPermission"); }
void KestruneAndroidEnter::CallSendIconCount() {
  callActivity("CallSendIconCount", {text(ISecretLoad::m_diamonds)});
}
void KestruneAndroidEnter::CallSavesMain() { callWithIconCount("CallSavesMain"); }
void KestruneAndroidEnter::CallWiki() { callWithIconCount("CallWiki"); }
void KestruneAndroidEnter::CallPersonal() { callWithIconCount("CallPersonal"); }
void KestruneAndroidEnter::CallUploadShip(const std::string& name, bool isAssembler) {
  callWithIconCount("CallUploadShip", {name, text(isAssembler)});
}
void KestruneAndroidEnter::CallStatisticsBuyPrice(float totalPrice) {
  callWithIconCount("CallStatisticsBuyPrice", {text(totalPrice)});
}
void KestruneAndroidEnter::CallGetUsername() { callActivity("CallGetUsername"); }
void KestruneAndroidEnter::CallGetServiceDiamonds() { callActivity("CallGetServiceDiamonds"); }
// The adverts themselves are the activity's own: these only mark the moments.
void KestruneAndroidEnter::CallShowInterstitialAD() { record("CallShowInterstitialAD", {}); }
void KestruneAndroidEnter::CallCloseInterstitialAD() { record("CallCloseInterstitialAD", {}); }

}  // namespace game
