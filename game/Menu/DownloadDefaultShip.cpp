/*
 * Fetches the stock ships in the background. start launches a routine that asks once a second
 * whether a player is signed in; the first yes sends one request per ship whose file is missing,
 * and the routine ends. The answers arrive later in a callback that stores the file or logs why
 * not. The paths come from GamePath, so its init must have run.
 */
#include "game/Menu/DownloadDefaultShip.h"

#include <filesystem>

#include "game/GamePath.h"
#include "game/GameSetting.h"
#include "game/Pooler/ShipFiles/AssemblyFile.h"
#include "game/ShipDownload/SDAccount.h"
#include "game/ShipDownload/SDFiles.h"
#include "game/ShipDownload/SDService.h"
#include "game/Utils/Log/Log.h"

namespace game {

// The id is what the server is asked for. The name is the local file, and its suffix picks the
// folder, so a renamed entry counts as missing and is fetched again.
const std::vector<DownloadDefaultShip::StockShip> DownloadDefaultShip::kStockShips = {
    {3354, "默认潜艇.ass", "Default Sub.ass"},
    {3353, "小型采矿船.ass", "Small Mining Ship.ass"},
    {3350, "二战潜艇.ass", "WWII Sub.ass"},
    {3359, "教程潜艇.ship", "Tutorial Submarine.ship"},
    {3375, "常规潜艇.ship", "Conventional Submarine.ship"},
};

std::vector<std::string> DownloadDefaultShip::fileNames() {
  std::vector<std::string> names;
  for (const StockShip& ship : kStockShips)
    names.emplace_back(GameSetting::isAndroid ? ship.androidName : ship.otherName);
  return names;
}

std::string DownloadDefaultShip::pathOf(const std::string& title) {
  const std::string_view suffix = AssemblyFile::kSuffix;
  // The length test comes first because the unsigned subtraction would wrap for a shorter title.
  // "Default Sub.ass" goes to dpartFolder, "Tutorial Submarine.ship" to shipsFolder.
  const bool assembly = title.size() >= suffix.size() &&
                        title.compare(title.size() - suffix.size(), suffix.size(), suffix) == 0;
  return (assembly ? GamePath::dpartFolder : GamePath::shipsFolder) + title;
}

void DownloadDefaultShip::start() { engine::startRoutine(this, PollLoginStatus()); }

engine::Routine DownloadDefaultShip::PollLoginStatus() {
  while (!login) {
    // True means the requests were started, not that they succeeded; a failed one is not repeated
    // by this routine.
    login = DoDownload();
    if (!login) co_await engine::seconds(1.0f);
  }
  co_await engine::nextFrame();
}

bool DownloadDefaultShip::DoDownload() {
  if (!SDAccount::signedIn()) return false;
  const std::vector<std::string> names = fileNames();
  // fileNames keeps the table's order, so names[i] belongs to kStockShips[i].
  for (size_t i = 0; i < kStockShips.size(); ++i) DoDownloadReal(kStockShips[i].id, names[i]);
  return true;
}

void DownloadDefaultShip::DoDownloadReal(int id, const std::string& title) {
  const std::optional<SDAccount> account = SDAccount::signedIn();
  if (!account) return;
  const std::string path = pathOf(title);
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) return;
  HttpRequest request = SDService::request("/ship/download");
  request.addFormData("id", std::to_string(id));
  request.addFormData("token1", account->token1);
  request.addFormData("m", "1");
  // Captures a copy of the path and not this, so the answer needs nothing from the component.
  SDService::post(std::move(request), [path](const HttpResponse& r) {
    if (r.code != 200) return Log::input().warn("下载失败 Download Failed:" + r.body);
    const std::string failure = SDFiles::saveDownload(r.body, path);
    if (failure.empty())
      Log::input().info("下载成功 Download Success");
    else
      Log::input().warn("下载失败 Download Failed:" + failure);
  });
}

}  // namespace game
