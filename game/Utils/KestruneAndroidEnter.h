// The game's calls into the Android side of the app: static methods of the activity class
// kActivityClass, each handed the activity and the listed arguments. This build has no Android
// activity to call, so every call stops here with a debug line, whatever GameSetting::isAndroid
// says; a test can listen to the calls the game makes.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace game {

class KestruneAndroidEnter {
 public:
  static constexpr const char* kActivityClass = "com.quillomar.submarine.KestruneEnterActivity";

  // One call as the game made it: the activity method and the arguments as text.
  struct Call {
    std::string method;
    std::vector<std::string> args;
    bool operator==(const Call&) const = default;
  };

  static void CallShowVideoAd(bool isScientific);
  static void CallCheckSDPermission();
  // Hands the activity the career coin count (ISecretLoad::m_diamonds).
  static void CallSendIconCount();
  // These five send the coin count first, so the activity has it for the call that follows.
  static void CallSavesMain();
  static void CallWiki();
  static void CallPersonal();
  static void CallUploadShip(const std::string& name, bool isAssembler);
  static void CallStatisticsBuyPrice(float totalPrice);
  static void CallGetUsername();
  static void CallGetServiceDiamonds();
  // Where an interstitial advert is shown (before a scene change) and closed (a scene started);
  // no activity call of their own.
  static void CallShowInterstitialAD();
  static void CallCloseInterstitialAD();

  // Whether a call can reach an activity: only in an Android build, which this is not.
  static bool hasActivity() { return false; }

  // Test seam: hears every call the game makes; empty removes it.
  static void setRecorderForTests(std::function<void(const Call&)> recorder);

 private:
  static void record(const char* method, const std::vector<std::string>& args);
  static void callActivity(const char* method, std::vector<std::string> args = {});
  static void callWithIconCount(const char* method, std::vector<std::string> args = {});
};

}  // namespace game
