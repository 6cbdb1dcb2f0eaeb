// The HUD controller publishes itself while it lives.
#include "game/Pooler/PoolerUI.h"

namespace game {

PoolerUI* PoolerUI::instance = nullptr;

PoolerUI::PoolerUI() { instance = this; }

PoolerUI::~PoolerUI() {
  if (instance == this) instance = nullptr;
}

}  // namespace game
