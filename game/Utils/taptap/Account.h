// Build configuration of the store and the app shell's web pages. The store's client ids and
// tokens come from the build (CMake SUB_TAPTAP_CLIENT_ID ...), empty unless given; an empty id
// leaves that region's store sign-in off.
#pragma once
#include <string>

namespace game {

class Account {
 public:
  static std::string taptapClientId;  // domestic region
  static std::string taptapClientToken;
  static std::string tapOverSeaClientId;  // overseas region
  static std::string tapOverClientToken;
};

// The policy site: "/policy/user_agreement" and "/policy/privacy_agreement" under it.
inline constexpr const char* kPolicyHost = "https://policy.brellik.invalid";
// The game's help pages ("Open wiki"): Chinese, or English with "?lang=en".
inline constexpr const char* kWikiUrl = "https://help.brellik.invalid/wiki";
// The help page about coins, behind the coin view's add button.
inline constexpr const char* kDiamondHelpUrl = "https://help.brellik.invalid/diamonds";

}  // namespace game
