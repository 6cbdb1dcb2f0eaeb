// The account service's records: the signed-in account, the refreshed tokens, the coin count.
// Fields map by name, in this order, to and from the service's JSON.
#pragma once
#include <string>

#include "game/Utils/Network/JsonUtils.h"

namespace game {

// "Signed in" means a record with a token1 is held (LoginHandle::userData).
struct UserData {
  std::string token1;
  std::string user_id;
  std::string user_code;
  std::string nickname;
  std::string refresh_token;
};
GAME_JSON_RECORD(UserData, token1, user_id, user_code, nickname, refresh_token)

struct TokensData {
  std::string token1;
  std::string refresh_token;
};
GAME_JSON_RECORD(TokensData, token1, refresh_token)

// The balance comes as a decimal text.
struct CoinData {
  std::string coin;
};
GAME_JSON_RECORD(CoinData, coin)

}  // namespace game
