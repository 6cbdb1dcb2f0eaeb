/*
 * Registers the engine's component types group by group, each through its own area's function.
 */
#include "engine/EngineComponentTypes.h"

namespace engine {

void registerEngineComponents() {
  registerRenderComponents();
  registerLightingComponents();
  registerEffectComponents();
  registerWaterComponents();
  registerAudioComponents();
  registerPhysicsComponents();
}

}  // namespace engine
