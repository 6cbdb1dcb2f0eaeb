/*
 * Fetches the coin balance and puts it on the screen as a whole number. UpdateDiamondCount starts
 * a routine on the view that waits for GetUserCoin, while the request itself runs on the looper
 * and ends the shared task. LoginHandle supplies the account for the request and calls
 * UpdateDiamondCount again after a successful sign-in.
 */
#include "game/Utils/taptap/DiamondView.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/platform/Application.h"
#include "game/GameSetting.h"
#include "game/Utils/Log/Log.h"
#include "game/Utils/Network/HttpJsonResponse.h"
#include "game/Utils/Network/HttpLogText.h"
#include "game/Utils/Network/NetworkFactory.h"
#include "game/Utils/ThreadLooper/ThreadLooper.h"
#include "game/Utils/taptap/Account.h"
#include "game/Utils/taptap/LoginHandle.h"
#include "game/Utils/taptap/UserData.h"

namespace game {

engine::Handle<DiamondView> DiamondView::instance;

void DiamondView::start() {
  instance = this;
  UpdateDiamondCount();
  if (engine::ui::Button* b = addButton.get())
    b->onClick.addListener([] { engine::platform::openUrl(kDiamondHelpUrl); });
}

void DiamondView::onDestroy() {
  // A newer view may have taken over the handle in start, so a view clears it only while it still
  // points to itself.
  if (instance.get() == this) instance = {};
}

void DiamondView::UpdateDiamondCount() { engine::startRoutine(this, updateRoutine(this)); }

engine::Routine DiamondView::updateRoutine(DiamondView* self) {
  std::shared_ptr<Task<float>> coins = GetUserCoin();
  co_await coins;
  if (coins->failed()) {
    LoginHandle::AwaitAsync(*coins);
    co_return;
  }
  if (engine::ui::Text* t = self->diamondCountText.get()) t->setText(formatCount(coins->result()));
}

// The cast alone would cut 12.6 down to 12, so the value is rounded first. -0.4 rounds to negative
// zero and prints "0".
std::string DiamondView::formatCount(float balance) {
  const double whole = std::round(static_cast<double>(balance));
  return std::to_string(static_cast<long long>(whole == 0.0 ? 0.0 : whole));
}

// std::from_chars accepts no leading plus, so one is skipped by hand: "+5" gives 5. Text left over
// ("12x"), a leading space, an empty text or a lone "+" gives nullopt. "inf" would parse, which is
// why the finite check is there.
std::optional<double> DiamondView::parseCoin(const std::string& text) {
  double value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end || begin == end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::shared_ptr<Task<float>> DiamondView::GetUserCoin() {
  auto task = makeTask<float>();
  if (!LoginHandle::isSignedIn()) {
    task->complete(0.0f);
    return task;
  }
  // On the looper: the count arrives even when the view asking for it has gone.
  if (ThreadLooper* looper = ThreadLooper::get())
    looper->startFrameRoutine(coinRoutine(task));
  else
    task->fail("no looper to run the coin request on");
  return task;
}

engine::Routine DiamondView::coinRoutine(std::shared_ptr<Task<float>> task) {
  HttpRequest request(NetworkFactory::authHost() + "/coin/count");
  request.addFormData("user_id", LoginHandle::userData->user_id);
  request.addFormData("user_code", LoginHandle::userData->user_code);
  auto reply = NetworkFactory::getHttpNet().PostAsync(std::move(request));
  co_await reply;
  const HttpResponse& response = reply->result();
  if (response.code != 200) {
    Log::input().info("获取钻石失败:" + HttpLogText::forLog(response.body));
    task->complete(0.0f);
    co_return;
  }
  HttpJsonResponse<CoinData> coins(response);
  if (coins.code <= 0) {
    Log::input().info("获取钻石失败:" + HttpLogText::forLog(coins.message));
    task->complete(0.0f);
    co_return;
  }
  std::optional<double> value = parseCoin(coins.data.coin);
  if (!value) {
    task->fail("the coin count is not a number: " + HttpLogText::forLog(coins.data.coin));
    co_return;
  }
  // Reached only with a parsed balance; the paths that answer 0 leave the stored count as it was.
  GameSetting::diamonds = static_cast<float>(*value);
  task->complete(GameSetting::diamonds);
}

}  // namespace game
