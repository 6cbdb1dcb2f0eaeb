// One ship shared on the ship-sharing service, as the list request hands it over.
#pragma once
#include <string>

#include "game/Utils/Network/JsonUtils.h"

namespace game {

struct SDData {
  int ID = 0;
  std::string title;
  std::string user_id;
  std::string nickname;
  std::string describe;
  std::string isAssembler;  // "1": an assembly file; anything else a ship design
  std::string bitmap;       // Base64 cover, maybe behind a data-URL header
  int sale = 0;             // price in coins; 0 or below is free
  std::string version;
  std::string create_time;
  std::string update_time;
  int download = 0;
  int favour = 0;
  int reply = 0;

  bool isAssembly() const { return isAssembler == "1"; }
};
GAME_JSON_RECORD(SDData, ID, title, user_id, nickname, describe, isAssembler, bitmap, sale, version,
                 create_time, update_time, download, favour, reply)

}  // namespace game
