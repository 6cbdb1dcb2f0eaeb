/*
 * Keeps the list screen's filters and page number and turns each change of them into one form
 * request, whose reply fills the cells. A filter handler stores its value and goes back to page 1,
 * while the paging buttons move the number within the count the last reply gave. The loading flag
 * is shared by GetShipList, which sets it, and onList, which clears it, so one list request runs
 * at a time. Replies and button events reach the component through a handle, which gives null once
 * the component is gone.
 */
#include "game/ShipDownload/SDMain.h"

#include <utility>

#include "game/GameSetting.h"
#include "game/Menu/VersionCode.h"
#include "game/ShipDownload/SDAccount.h"
#include "game/ShipDownload/SDData.h"
#include "game/ShipDownload/SDDetailPage.h"
#include "game/ShipDownload/SDService.h"
#include "game/Utils/Log/Log.h"
#include "game/Utils/Network/HttpJsonResponse.h"

namespace game {

void SDMain::start() {
  showPage();
  for (const engine::Handle<SDDataCell>& cell : cells)
    if (SDDataCell* c = cell.get()) c->SetSDData(std::nullopt);
  // The listeners outlive this call, so each keeps its own copy of the handle instead of a bare
  // this.
  const engine::Handle<SDMain> self(this);
  auto subscribe = [&self](const engine::Handle<SDColSelector>& row,
                           void (SDMain::*handler)(const std::string&)) {
    if (SDColSelector* r = row.get())
      r->onCellChanged.addListener([self, handler](std::string value) {
        if (SDMain* m = self.get()) (m->*handler)(value);
      });
  };
  subscribe(dtypeSelector, &SDMain::OnSDTypeChanged);
  subscribe(utypeSelector, &SDMain::OnSDUTypeChanged);
  subscribe(sortSelector, &SDMain::OnSDSortedChangedAsync);
  if (engine::ui::Button* b = nextPageButton.get())
    b->onClick.addListener([self] {
      if (SDMain* m = self.get()) m->OnNextPageButtonClickAsync();
    });
  if (engine::ui::Button* b = prevPageButton.get())
    b->onClick.addListener([self] {
      if (SDMain* m = self.get()) m->OnPrevPageButtonClickAsync();
    });
  // Whatever the check answers, the first page is asked for.
  GetAdministrator([self] {
    // A signed-out player gets here at once, and GetShipList then shows the log-in prompt.
    if (SDMain* m = self.get()) m->GetShipList();
  });
}

void SDMain::showPage() {
  if (engine::ui::Text* t = pageText.get()) t->setText(std::to_string(page));
}

void SDMain::GetShipList(std::function<void()> then) {
  const std::optional<SDAccount> account = SDAccount::signedIn();
  if (!account) {
    SDAccount::showLogInFirst();
    if (then) then();
    return;
  }
  if (loading) {
    if (then) then();
    return;
  }
  // Set before the post, so a second call made before the reply ends above without sending.
  loading = true;
  SDService::showToast("Loading...");
  HttpRequest request = SDService::request("/ship/list");
  request.addFormData("token1", account->token1);
  request.addFormData("app_device", GameSetting::appDevice);
  request.addFormData("app_channel", GameSetting::appChannel);
  request.addFormData("app_version", VersionCode::kVersion);
  request.addFormData("sort", sort);
  request.addFormData("btype", btype);
  request.addFormData("utype", utype);
  request.addFormData("p", std::to_string(page));
  request.addFormData("pm", kPerPage);
  SDService::post(std::move(request), [self = engine::Handle<SDMain>(this),
                                       then = std::move(then)](const HttpResponse& response) {
    if (SDMain* m = self.get()) m->onList(response);
    if (then) then();
  });
}

void SDMain::onList(const HttpResponse& response) {
  SDService::hideToast();
  // Cleared before the status is looked at: a failed reply must free the screen for the next
  // request too.
  loading = false;
  if (response.code != 200) {
    SDService::alert(response.body);
    return;
  }
  HttpJsonResponse<std::vector<SDData>> reply(response);
  if (reply.code <= 0) {
    Log::input().warn("ship list not shown: [" + std::to_string(reply.code) + "]" + reply.message);
    return;
  }
  // A positive code carries the number of pages, which OnNextPageButtonClickAsync checks against.
  totalPage = reply.code;
  // With five cells and three ships, cells 0 to 2 are filled and cells 3 and 4 are emptied of the
  // page before.
  for (size_t i = 0; i < cells.size(); ++i)
    if (SDDataCell* c = cells[i].get())
      c->SetSDData(i < reply.data.size() ? std::optional(reply.data[i]) : std::nullopt);
}

void SDMain::GetAdministrator(std::function<void()> then) {
  const std::optional<SDAccount> account = SDAccount::signedIn();
  if (!account) {
    if (then) then();
    return;
  }
  HttpRequest request = SDService::request("/ship/administrator/check");
  request.addFormData("token1", account->token1);
  SDService::post(std::move(request), [self = engine::Handle<SDMain>(this),
                                       then = std::move(then)](const HttpResponse& response) {
    SDMain* m = self.get();
    // A failed check leaves the earlier value as it was.
    if (m && response.code == 200) {
      const std::optional<long long> value = SDService::bareInteger(response.body);
      // Anything but a plain 1 is no administrator.
      if (!value) Log::input().warn("administrator check: not an integer reply");
      // An empty optional never equals 1, so an unreadable reply gives 0 just as a plain 0 or 2
      // does.
      m->isAdministrator = value == 1 ? 1 : 0;
      if (SDDetailPage* page = SDDetailPage::instance.get()) page->isAdministrator = m->isAdministrator;
    }
    if (then) then();
  });
}

void SDMain::onFilterChanged() {
  // The old page number may not exist under the new filter.
  page = 1;
  showPage();
  GetShipList();
}

void SDMain::OnSDTypeChanged(const std::string& value) {
  btype = value;
  onFilterChanged();
}

void SDMain::OnSDUTypeChanged(const std::string& value) {
  utype = value;
  onFilterChanged();
}

void SDMain::OnSDSortedChangedAsync(const std::string& value) {
  sort = value;
  onFilterChanged();
}

void SDMain::OnNextPageButtonClickAsync() {
  // On page 3 of 3, 4 > 3 stops here with the toast and sends nothing; on page 2 the test fails
  // and page 3 is fetched.
  if (page + 1 > totalPage) {
    page = totalPage;
    SDService::showToast(kLastPage, kLastPageFrames);
    return;
  }
  ++page;
  showPage();
  GetShipList();
}

void SDMain::OnPrevPageButtonClickAsync() {
  // On page 1 this stays at 1, and the same page is asked for again.
  page = std::max(page - 1, 1);
  showPage();
  GetShipList();
}

}  // namespace game
