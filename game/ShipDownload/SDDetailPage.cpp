/*
 * Runs the page for one ship at a time: SetSDData stores the record, moves the page into view and
 * asks the service for the ship's flags. Queries and toggles of the three flags share one table
 * and end in onFlagReply, while delete and paid download ask for confirmation first. Callbacks
 * hold a handle to the page, and the flag and delete replies also compare ship ids, because a
 * reply can arrive after another ship was opened or the page was destroyed. Counters of requests
 * under way decide when a button becomes usable again.
 */
#include "game/ShipDownload/SDDetailPage.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/GameSetting.h"
#include "game/ShipDownload/SDAccount.h"
#include "game/ShipDownload/SDFiles.h"
#include "game/ShipDownload/SDMain.h"
#include "game/ShipDownload/SDService.h"
#include "game/Utils/AlertBox.h"
#include "game/Utils/Log/Log.h"

namespace game {

engine::Handle<SDDetailPage> SDDetailPage::instance;

// Indexed by Flag, so the rows must stay in the order kFavour, kPrivate, kQuality. The member
// pointers let query, toggle and onFlagReply work on any of the three without a switch.
const SDDetailPage::FlagRow SDDetailPage::kFlagRows[kFlags] = {
    {"/ship/favour", "/ship/favour/set", "GetFavor Failed:", "DoFavor Failed:", &SDDetailPage::isFavour,
     &SDDetailPage::favButton},
    {"/ship/pri", "/ship/pri/set", "GetPrivate Failed:", "DoPrivate Failed:", &SDDetailPage::isPri,
     &SDDetailPage::priButton},
    {"/ship/qua", "/ship/qua/set", "GetQua Failed:", "DoQua Failed:", &SDDetailPage::isQua,
     &SDDetailPage::quaButton},
};

namespace {
// The value of GameSetting::lang that selects the Chinese price question; other values get the
// English one.
constexpr int kLangChinese = 2;

void show(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
  if (engine::ui::Text* t = text.get()) t->setText(value);
}

void setShown(engine::Component* c, bool on) {
  if (c) c->gameObject()->setActive(on);
}
}  // namespace

void SDDetailPage::start() {
  instance = this;
  // Each listener copies this handle instead of capturing the raw pointer, so a click that
  // outlives the page does nothing.
  const engine::Handle<SDDetailPage> self(this);
  auto wire = [&self](engine::ui::Button* b, void (SDDetailPage::*action)()) {
    if (b)
      b->onClick.addListener([self, action] {
        if (SDDetailPage* p = self.get()) (p->*action)();
      });
  };
  wire(backButton.get(), &SDDetailPage::Hide);
  wire(downloadButton.get(), &SDDetailPage::DoDownload);
  wire(delButton.get(), &SDDetailPage::DoDelete);
  auto wireFlag = [&self](Vornak::IChangeImageButton* b, void (SDDetailPage::*action)()) {
    if (b)
      b->addListener([self, action] {
        if (SDDetailPage* p = self.get()) (p->*action)();
      });
  };
  wireFlag(favButton.get(), &SDDetailPage::DoFavor);
  wireFlag(priButton.get(), &SDDetailPage::DoPrivate);
  wireFlag(quaButton.get(), &SDDetailPage::DoQua);
}

void SDDetailPage::onDestroy() {
  // Cleared only while it still points here, so a page that registered later keeps its place.
  if (instance.get() == this) instance = nullptr;
}

void SDDetailPage::SetSDData(const SDData& sd) {
  sDData = sd;
  // Without an account the page is not moved into view and no request goes out.
  if (!SDAccount::signedIn()) return SDAccount::showLogInFirst();
  UpdateSelfButtonActivate();
  if (engine::ui::RectTransform* rt = rectTransform.get()) rt->setAnchoredPosition(kShown);
  show(titleText, sd.title);
  // The field names mislead here: diaText carries the price and saleText, below, the number of
  // downloads.
  show(diaText, std::to_string(sd.sale));
  show(authorText, sd.nickname);
  show(saleText, std::to_string(sd.download));
  show(favText, std::to_string(sd.favour));
  show(descText, sd.describe);
  show(updateText, sd.update_time);
  if (engine::ui::Image* image = cover.get()) SDFiles::showCoverOrNothing(sd.bitmap, image, kCoverSize);
  GetFavor();
  GetPrivate();
  // Asked for administrators only, as the quality button is hidden from everyone else.
  if (isAdministrator == 1) GetQua();
}

void SDDetailPage::UpdateSelfButtonActivate() {
  const std::optional<SDAccount> account = SDAccount::signedIn();
  const bool own = account && sDData && account->user_id == sDData->user_id;
  const bool administrator = isAdministrator == 1;
  // The quality mark is the administrators' alone, on their own ships too.
  setShown(delButton.get(), own || administrator);
  // Tied to ownership alone: an administrator sees delete and quality on another player's ship,
  // but not this button.
  setShown(priButton.get(), own);
  setShown(quaButton.get(), administrator);
}

void SDDetailPage::Hide() {
  // Only the position changes. The object stays active and sDData stays set, so showing(id) still
  // holds for a hidden page and late replies are still applied.
  if (engine::ui::RectTransform* rt = rectTransform.get()) rt->setAnchoredPosition(kHidden);
}

bool SDDetailPage::isShown() const {
  const engine::ui::RectTransform* rt = rectTransform.get();
  // An exact comparison works because SetSDData and Hide place the page with the constants
  // themselves.
  return rt && rt->anchoredPosition() == kShown;
}

engine::ui::Button* SDDetailPage::buttonOf(Flag flag) const {
  // The flag handles point at the image switcher; the clickable Button is looked up on the same
  // object. The result may be null, which begin and end accept.
  Vornak::IChangeImageButton* b = (this->*kFlagRows[flag].button).get();
  return b ? b->gameObject()->getComponent<engine::ui::Button>() : nullptr;
}

void SDDetailPage::begin(engine::ui::Button* button, int& pending) {
  // A count rather than a bool, since requests for two ships can overlap. Open ship A, then B
  // before A's favourite reply: the count is 2, A's reply leaves 1 and the button stays disabled,
  // B's reply leaves 0 and enables it.
  ++pending;
  if (button) button->setInteractable(false);
}

void SDDetailPage::end(engine::ui::Button* button, int& pending) {
  if (pending > 0) --pending;
  if (button && pending == 0) button->setInteractable(true);
}

void SDDetailPage::onFlagReply(Flag flag, int id, const HttpResponse& response, const char* failure) {
  const FlagRow& row = kFlagRows[flag];
  const std::optional<long long> value = SDService::bareInteger(response.body);
  // Tested before the status, so a failed reply for a ship no longer shown raises no alert.
  if (!showing(id))
    Log::input().info(std::string(row.getPath) + ": reply for another ship dropped");
  else if (response.code != 200)
    SDService::alert(failure + response.body);
  else if (!value)
    Log::input().warn(std::string(row.getPath) + ": the reply is not an integer");
  else {
    // Anything but 1 counts as off: a reply of 0 or 2 stores 0. The state therefore never returns
    // to -1 once a reply was applied.
    this->*row.state = *value == 1 ? 1 : 0;
    if (Vornak::IChangeImageButton* b = (this->*row.button).get()) b->setValue(*value == 1);
  }
  // Outside the branches on purpose: dropped, failed and unreadable replies must also lower the
  // count, or the button would stay disabled.
  end(buttonOf(flag), pendingFlags_[flag]);
}

void SDDetailPage::query(Flag flag) {
  const std::optional<SDAccount> account = SDAccount::signedIn();
  if (!account || !sDData) return;
  const FlagRow& row = kFlagRows[flag];
  // Copied now, because sDData may hold another ship when the reply comes.
  const int id = sDData->ID;
  begin(buttonOf(flag), pendingFlags_[flag]);
  HttpRequest request = SDService::request(row.getPath);
  request.addFormData("ship_id", std::to_string(id));
  request.addFormData("token1", account->token1);
  SDService::post(std::move(request),
                  [self = engine::Handle<SDDetailPage>(this), flag, id](const HttpResponse& r) {
                    if (SDDetailPage* page = self.get())
                      page->onFlagReply(flag, id, r, kFlagRows[flag].getFailure);
                  });
}

void SDDetailPage::toggle(Flag flag) {
  const FlagRow& row = kFlagRows[flag];
  const int state = this->*row.state;
  // With no answer yet there is no known state to invert, so the click is ignored.
  if (state == -1) return;
  const std::optional<SDAccount> account = SDAccount::signedIn();
  if (!account) return SDAccount::showLogInFirst();
  if (!sDData) return;
  const int id = sDData->ID;
  begin(buttonOf(flag), pendingFlags_[flag]);
  HttpRequest request = SDService::request(row.setPath);
  request.addFormData("ship_id", std::to_string(id));
  request.addFormData("token1", account->token1);
  // Asks for the opposite of the last known state: 1 sends "0", 0 sends "1". The state itself
  // changes only when the reply arrives.
  request.addFormData("action", state == 1 ? "0" : "1");
  SDService::showToast("Loading...");
  SDService::post(std::move(request),
                  [self = engine::Handle<SDDetailPage>(this), flag, id](const HttpResponse& r) {
                    if (!self) return;
                    SDService::hideToast();
                    self->onFlagReply(flag, id, r, kFlagRows[flag].setFailure);
                  });
}

void SDDetailPage::GetFavor() { query(kFavour); }
void SDDetailPage::GetPrivate() { query(kPrivate); }
void SDDetailPage::GetQua() { query(kQuality); }
void SDDetailPage::DoFavor() { toggle(kFavour); }
void SDDetailPage::DoPrivate() { toggle(kPrivate); }
void SDDetailPage::DoQua() { toggle(kQuality); }

void SDDetailPage::DoDelete() { ask(kConfirmDelete, &SDDetailPage::RealDelete); }

void SDDetailPage::ask(const std::string& question, void (SDDetailPage::*onConfirm)()) {
  AlertBox* box = AlertBox::instance.get();
  // With no panel to ask, the action is not run; nothing is deleted or paid for unconfirmed.
  if (!box) return Log::input().warn("no alert panel to ask: " + question);
  box->Show(
      question,
      [self = engine::Handle<SDDetailPage>(this), onConfirm] {
        if (SDDetailPage* p = self.get()) (p->*onConfirm)();
      },
      "确定", {}, "取消");
}

void SDDetailPage::RealDelete() {
  // Checked here and not in DoDelete, because this runs later, when the question is confirmed.
  const std::optional<SDAccount> account = SDAccount::signedIn();
  if (!account) return SDAccount::showLogInFirst();
  if (!sDData) return;
  const int id = sDData->ID;
  begin(delButton.get(), pendingDelete_);
  HttpRequest request = SDService::request("/ship/del/set");
  request.addFormData("ship_id", std::to_string(id));
  request.addFormData("token1", account->token1);
  SDService::showToast("Loading...");
  SDService::post(std::move(request), [self = engine::Handle<SDDetailPage>(this), id](const HttpResponse& r) {
    SDDetailPage* page = self.get();
    if (!page) return;
    SDService::hideToast();
    if (r.code == 200) {
      // Another ship opened meanwhile stays open; the list loses the deleted one either way.
      if (page->showing(id)) page->Hide();
      // The success alert is handed to GetShipList as its callback; without a browser it is shown
      // at once.
      if (SDMain* browser = page->sDMain.get())
        browser->GetShipList([] { SDService::alert(kDeleted); });
      else
        SDService::alert(kDeleted);
    } else {
      SDService::alert("DoDelete Failed:" + r.body);
    }
    page->end(page->delButton.get(), page->pendingDelete_);
  });
}

std::string SDDetailPage::downloadQuestion(int price) {
  if (GameSetting::lang == kLangChinese) return "确定消耗 " + std::to_string(price) + " 钻石下载？";
  return "Are you sure you want to spend " + std::to_string(price) + " diamonds to download?";
}

void SDDetailPage::DoDownload() {
  const std::optional<SDAccount> account = SDAccount::signedIn();
  if (!account) return SDAccount::showLogInFirst();
  if (!sDData) return;
  // Only a priced ship of another player needs the question: a price of 0, or one's own ship at
  // 30, downloads directly, while another's at 30 asks first.
  if (account->user_id == sDData->user_id || sDData->sale <= 0) return DoDownloadReal();
  ask(downloadQuestion(sDData->sale), &SDDetailPage::DoDownloadReal);
}

void SDDetailPage::DoDownloadReal() {
  const std::optional<SDAccount> account = SDAccount::signedIn();
  if (!account) return SDAccount::showLogInFirst();
  if (!sDData) return;
  // The whole record is copied, as the reply needs title, id and kind to name the file even if the
  // page has moved on.
  const SDData ship = *sDData;
  begin(downloadButton.get(), pendingDownload_);
  HttpRequest request = SDService::request("/ship/download");
  request.addFormData("id", std::to_string(ship.ID));
  request.addFormData("token1", account->token1);
  SDService::showToast("Downloading...");
  SDService::post(std::move(request), [self = engine::Handle<SDDetailPage>(this),
                                       ship](const HttpResponse& r) {
    // The ship asked for is kept even when the page is gone: the service has charged for it.
    std::string failure;
    if (r.code == 200) {
      failure = SDFiles::saveDownload(r.body, SDFiles::destinationOf(ship.title, ship.ID, ship.isAssembly()));
      if (!failure.empty()) Log::input().warn("download of ship " + std::to_string(ship.ID) + ": " + failure);
      // Refreshed on any 200, even if saving failed, since the coins are spent by then.
      SDAccount::refreshCoinView();
    } else {
      failure = r.body;
    }
    SDDetailPage* page = self.get();
    if (!page) return;
    // Must precede the result toast, which it would otherwise take away again.
    SDService::hideToast();
    if (failure.empty())
      SDService::showToast(kDownloaded, kDownloadedFrames);
    else
      SDService::alert(kDownloadFailed + failure);
    page->end(page->downloadButton.get(), page->pendingDownload_);
  });
}

}  // namespace game
