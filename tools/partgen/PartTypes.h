// Registers the part document types once per process for the generator's runtimes.
#pragma once
#include "engine/EngineComponentTypes.h"
#include "game/Dparts/DpartComponentTypes.h"

namespace partgen {

inline void registerPartTypes() {
  // Physics for the colliders that markers carry (a drill's tip).
  static const bool done = (engine::registerEffectComponents(), engine::registerPhysicsComponents(),
                            game::registerDpartComponentTypes(), true);
  (void)done;
}

}  // namespace partgen
