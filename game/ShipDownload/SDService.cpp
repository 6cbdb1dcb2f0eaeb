/*
 * Gives the sharing screens one way to reach the service and to tell the player what came of it. A
 * request is built on the host, then sent through post, which hides a ticket in the callback so
 * that open requests can be counted without a counter to keep in step. Alert and toast go to
 * whichever panel the scene has.
 */
#include "game/ShipDownload/SDService.h"

#include <charconv>
#include <utility>

#include "game/Utils/AlertBox.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Log/Log.h"
#include "game/Utils/Network/NetworkFactory.h"

namespace game {

HttpRequest SDService::request(const std::string& path) {
  return HttpRequest(NetworkFactory::vornakHost() + path);
}

std::vector<std::weak_ptr<SDService::Ticket>> SDService::tickets_;

// Tickets whose callback has run or been destroyed are expired; they are swept out here, at the
// count.
int SDService::pending() {
  std::erase_if(tickets_, [](const std::weak_ptr<Ticket>& t) { return t.expired(); });
  return static_cast<int>(tickets_.size());
}

void SDService::post(HttpRequest request, HttpCallback callback) {
  auto ticket = std::make_shared<Ticket>();
  tickets_.push_back(ticket);
  NetworkFactory::getHttpNet().post(std::move(request),
                                    [callback = std::move(callback), ticket](const HttpResponse& r) mutable {
                                      // Released before the callback runs, so the request being
                                      // handled no longer holds its ticket through this closure.
                                      ticket.reset();
                                      if (callback) callback(r);
                                    });
}

std::optional<long long> SDService::bareInteger(std::string_view body) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = body.find_first_not_of(kSpace);
  // A blank body ends here, since substr would throw on npos.
  if (first == std::string_view::npos) return std::nullopt;
  // For " 42\n", first is 1 and the last digit is at 2, so two characters are kept.
  body = body.substr(first, body.find_last_not_of(kSpace) - first + 1);
  long long value = 0;
  const char* end = body.data() + body.size();
  const auto [at, error] = std::from_chars(body.data(), end, value);
  // "12a" stops at the letter and "1.0" at the dot, so neither is taken as a number; a value too
  // large for long long comes back as an error.
  if (error != std::errc() || at != end) return std::nullopt;
  return value;
}

void SDService::alert(const std::string& msg) {
  if (AlertBox* box = AlertBox::instance.get())
    box->Show(msg, {}, "确定", {}, "取消");
  else
    Log::input().warn("no alert panel for: " + msg);
}

void SDService::showToast(const std::string& text, int frames) {
  if (Vornak::IToast* t = Vornak::IToast::instance.get()) t->showWithoutILang(text, frames);
}

void SDService::hideToast() {
  if (Vornak::IToast* t = Vornak::IToast::instance.get()) t->hide();
}

}  // namespace game
