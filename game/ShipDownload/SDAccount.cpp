/*
 * Connects the sharing screens to the login record, the alert and the coin view.
 */
#include "game/ShipDownload/SDAccount.h"

#include "game/ShipDownload/SDService.h"
#include "game/Utils/taptap/DiamondView.h"
#include "game/Utils/taptap/LoginHandle.h"

namespace game {

std::optional<SDAccount> SDAccount::signedIn() {
  if (!LoginHandle::isSignedIn()) return std::nullopt;
  // Copies, read only after isSignedIn has passed, since userData is dereferenced here.
  return SDAccount{LoginHandle::userData->token1, LoginHandle::userData->user_id};
}

void SDAccount::showLogInFirst() { SDService::alert(kLogInFirst); }

void SDAccount::refreshCoinView() {
  if (DiamondView* view = DiamondView::instance.get()) view->UpdateDiamondCount();
}

}  // namespace game
