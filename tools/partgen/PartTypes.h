// Registers the part document types once per process for the generator's runtimes.
#pragma once
#include "engine/EngineComponentTypes.h"
#include "game/Dparts/DpartComponentTypes.h"

namespace partgen {

inline void registerPartTypes() {
  static const bool done = (engine::registerEffectComponents(), game::registerDpartComponentTypes(), true);
  (void)done;
}

}  // namespace partgen
