// The ship-sharing browser (scene "ShipDownload"): one page of at most five shared ships,
// filtered by three rows of filter buttons, paged with next and previous. At start it asks the
// service whether the player is an administrator, then fetches the first page.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ShipDownload/SDColSelector.h"
#include "game/ShipDownload/SDDataCell.h"
#include "game/Utils/Network/HttpRequest.h"

namespace game {

class SDMain : public engine::Component {
 public:
  static constexpr const char* kSceneName = "ShipDownload";
  static constexpr const char* kPerPage = "5";
  static constexpr int kLastPageFrames = 100;
  static constexpr const char* kLastPage = "已到最后一页;You have reached the last page";

  std::vector<engine::Handle<SDDataCell>> cells;
  engine::Handle<SDColSelector> dtypeSelector, utypeSelector, sortSelector;
  engine::Handle<engine::ui::Text> pageText;
  engine::Handle<engine::ui::Button> nextPageButton, prevPageButton;

  std::string sort = "all";
  std::string btype = "new";
  std::string utype = "all";
  int page = 1;
  int totalPage = 1;
  int isAdministrator = 0;
  bool loading = false;

  void start() override;

  // One list request for the current filters and page; dropped while one is under way. then
  // (optional) runs once this call is over: at once when nothing was sent, else at the reply.
  void GetShipList(std::function<void()> then = {});
  // The administrator check; then runs at its end, whatever the reply.
  void GetAdministrator(std::function<void()> then = {});

  void OnSDTypeChanged(const std::string& value);
  void OnSDUTypeChanged(const std::string& value);
  void OnSDSortedChangedAsync(const std::string& value);
  void OnNextPageButtonClickAsync();
  void OnPrevPageButtonClickAsync();

 private:
  void showPage();
  void onFilterChanged();
  void onList(const HttpResponse& response);
};

}  // namespace game
