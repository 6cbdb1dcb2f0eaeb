/*
 * Wires the four consent buttons and loads "Login" once agreement is on record, whether from an
 * earlier run or from the press just made.
 */
#include "game/Utils/taptap/Policy.h"

#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/SceneManager.h"
#include "game/Utils/taptap/Account.h"

namespace game {

std::string Policy::pageUrl(const char* page) { return std::string(kPolicyHost) + page + "?n=Brellik"; }

void Policy::start() {
  engine::platform::KeyValueStore& store = engine::platform::KeyValueStore::shared();
  // A missing key reads as 0, so a new player stays on this screen. Only the exact value 1 counts
  // as agreement.
  if (store.getInt(kAgreeKey, 0) == 1) engine::SceneManager::get().loadScene("Login");
  if (auto* b = agreeButton.get())
    b->onClick.addListener([] {
      engine::platform::KeyValueStore& prefs = engine::platform::KeyValueStore::shared();
      prefs.setInt(kAgreeKey, 1);
      // Saved before the scene changes, so that the next start finds the agreement.
      prefs.save();
      engine::SceneManager::get().loadScene("Login");
    });
  if (auto* b = disagreeButton.get()) b->onClick.addListener([] { engine::platform::quit(); });
  if (auto* b = agreementButton.get())
    b->onClick.addListener([] { engine::platform::openUrl(pageUrl("/policy/user_agreement")); });
  if (auto* b = policyButton.get())
    b->onClick.addListener([] { engine::platform::openUrl(pageUrl("/policy/privacy_agreement")); });
}

}  // namespace game
