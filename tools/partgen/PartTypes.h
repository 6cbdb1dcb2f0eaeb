// Registers the part document types once per process for the generator's runtimes.
#pragma once
#include "game/Dparts/DpartComponentTypes.h"

namespace partgen {

inline void registerPartTypes() {
  static const bool done = (game::registerDpartComponentTypes(), true);
  (void)done;
}

}  // namespace partgen
