#include "game/ShipDownload/SDAccount.h"

#include "game/ShipDownload/SDService.h"

namespace game {

namespace {
std::optional<SDAccount>& standIn() {
  static std::optional<SDAccount> account;
  return account;
}
}  // namespace

std::optional<SDAccount> SDAccount::signedIn() {
  const std::optional<SDAccount>& account = standIn();
  if (!account || account->token1.empty()) return std::nullopt;
  return account;
}

void SDAccount::showLogInFirst() { SDService::alert(kLogInFirst); }

void SDAccount::refreshCoinView() {}

void SDAccount::setForTests(std::optional<SDAccount> account) { standIn() = std::move(account); }

}  // namespace game
