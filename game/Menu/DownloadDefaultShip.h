// Fetches the five stock ships into the design folders once the player is signed in, so a new
// player finds example designs in the editors' load lists. A ship whose file is present is not
// fetched again. Shows nothing; results go to the log.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace game {

class DownloadDefaultShip : public engine::Component {
 public:
  struct StockShip {
    int id;
    const char* androidName;
    const char* otherName;
  };
  static const std::vector<StockShip> kStockShips;

  bool login = false;

  void start() override;
  // Polls every second of game time until DoDownload started the fetches.
  engine::Routine PollLoginStatus();
  // False when not signed in; otherwise starts a fetch per stock ship and returns true.
  bool DoDownload();
  // Nothing is sent when the file is present.
  void DoDownloadReal(int id, const std::string& title);

  // The stock ships' file names of this build (GameSetting::isAndroid), in table order.
  static std::vector<std::string> fileNames();
  // ships3D/ for ".ass", else ships/.
  static std::string pathOf(const std::string& title);
};

}  // namespace game
