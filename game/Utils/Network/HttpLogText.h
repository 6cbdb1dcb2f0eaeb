// What of a request or reply may reach the log: secrets masked, long texts cut.
#pragma once
#include <string>
#include <string_view>

namespace game {

class HttpLogText {
 public:
  // Longest reply text a log line carries.
  static constexpr size_t kMaxLoggedBytes = 512;

  // The values of "token1", "refresh_token" and "captcha" replaced by "***", in JSON members
  // ("token1":"...") and in form or query pairs (token1=...). A value cut off by the end of the
  // text is masked to the end.
  static std::string maskSecrets(std::string_view text);
  // The first kMaxLoggedBytes bytes (never splitting a UTF-8 character), with the full size
  // noted when cut, then masked.
  static std::string forLog(std::string_view text);
};

}  // namespace game
