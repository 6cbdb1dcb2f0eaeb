// The ship-sharing service as the sharing screens talk to it: requests to its host, the bare
// integer replies, and the alert and toast every reply ends in.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Utils/Network/HttpNet.h"
#include "game/Utils/Network/HttpRequest.h"

namespace game {

class SDService {
 public:
  // The largest design the service takes, and the largest it hands out that the game keeps.
  static constexpr size_t kMaxShipBytes = 1048576;

  // A form POST to the service's host + path.
  static HttpRequest request(const std::string& path);
  // Sends it; the callback runs on the main thread with the reply (status 0 after the time-out).
  static void post(HttpRequest request, HttpCallback callback);
  // Requests sent through post whose reply has not been handled yet (nor dropped with the
  // routine that carried it).
  static int pending();
  // The whole body as a decimal integer (surrounding white space allowed); nullopt otherwise.
  static std::optional<long long> bareInteger(std::string_view body);

  // The scene's alert with msg and the buttons "确定" and "取消", closing only.
  static void alert(const std::string& msg);
  // The scene's toast, the text as given; frames 0 keeps it up until hideToast.
  static void showToast(const std::string& text, int frames = 0);
  static void hideToast();

 private:
  struct Ticket {};
  static std::vector<std::weak_ptr<Ticket>> tickets_;
};

}  // namespace game
