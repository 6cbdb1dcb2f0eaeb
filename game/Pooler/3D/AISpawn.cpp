/*
 * Live spawn areas enlist on awake; on destroy an area drops itself and any dead handles.
 */
#include "game/Pooler/3D/AISpawn.h"

#include <algorithm>

namespace game {

std::vector<engine::Handle<AISpawn>> AISpawn::aISpawns;

void AISpawn::awake() { aISpawns.push_back(this); }

void AISpawn::onDestroy() {
  std::erase_if(aISpawns, [this](const engine::Handle<AISpawn>& h) { return !h || h.get() == this; });
}

}  // namespace game
