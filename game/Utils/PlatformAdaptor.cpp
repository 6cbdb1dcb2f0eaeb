/*
 * Deactivates the object on waking when its flags rule out the current platform.
 */
#include "game/Utils/PlatformAdaptor.h"

#include "engine/core/GameObject.h"
#include "game/GameSetting.h"

namespace game {

// Flags only exclude: with none set the object shows everywhere, with both mobile and desktop set
// it shows nowhere.
bool PlatformAdaptor::shownOn(bool isAndroid, bool inEditor, bool mobile, bool desktop, bool editor) {
  if (isAndroid && desktop) return false;
  if (!isAndroid && mobile) return false;
  if (editor && !inEditor) return false;
  return true;
}

void PlatformAdaptor::awake() {
  if (!shownOn(GameSetting::isAndroid, false, onlyMobile, onlyDesktop, onlyEditor))
    gameObject()->setActive(false);
}

}  // namespace game
