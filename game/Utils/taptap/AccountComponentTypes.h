// Registers the consent, sign-in and account components for scene documents.
#pragma once

namespace game {

// Also wires the advert hooks (wireAdvertHooks).
void registerAccountComponentTypes();
// Points the builder's and the sea menus' interstitial hooks at the phone bridge.
void wireAdvertHooks();

}  // namespace game
