// Underwater: the underwater look of the 3D view. Today only its light factor, which the
// light-zero areas set and the look reads (Underwater::run().maxLight).
#pragma once
#include "game/Pooler/SeaRun.h"

namespace game {

class Underwater {
 public:
  // The light factor of the current run: 1 normally, 0 inside a light-zero area.
  static UnderwaterRun& run() { return SeaRun::current().underwater; }
};

}  // namespace game
