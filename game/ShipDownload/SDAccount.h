// What the sharing screens need of the signed-in account (LoginHandle::userData): its token and
// id, the "log in first" alert, and the coin view to refresh after the service charged coins.
#pragma once
#include <optional>
#include <string>

namespace game {

struct SDAccount {
  std::string token1;
  std::string user_id;

  static constexpr const char* kLogInFirst = "请先登录\nPlease log in first";

  // The account record when it holds a token1; nullopt while not signed in.
  static std::optional<SDAccount> signedIn();
  // The alert kLogInFirst with "确定" and "取消".
  static void showLogInFirst();
  // Asks the coin view on screen, if any, to fetch the balance again.
  static void refreshCoinView();
};

}  // namespace game
