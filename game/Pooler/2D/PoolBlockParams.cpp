// PoolBlockParams publishes itself when created.
#include "game/Pooler/2D/PoolBlockParams.h"

namespace game {

engine::Handle<PoolBlockParams> PoolBlockParams::instance;

void PoolBlockParams::awake() { instance = this; }

void PoolBlockParams::onDestroy() {
  if (instance.get() == this) instance = {};
}

}  // namespace game
