// Engine sound levels.
#include "game/Blocks/Machines/PoolerEngineSound.h"

#include <algorithm>

namespace game {

// Clamps both shared levels before copying them out and lowering them, so a sum of 3.0 plays as
// 1.0 and leaves 0.95 behind.
PoolerEngineSound::Volumes PoolerEngineSound::frame() {
  dieselEngineVolume = std::clamp(dieselEngineVolume, 0.0f, 1.0f);
  electorEngineVolume = std::clamp(electorEngineVolume, 0.0f, 1.0f);
  const Volumes applied{dieselEngineVolume, electorEngineVolume};
  dieselEngineVolume -= 0.05f;
  electorEngineVolume -= 0.05f;
  return applied;
}

}  // namespace game
