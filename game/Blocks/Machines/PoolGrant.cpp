// Pool grant rules.
#include "game/Blocks/Machines/PoolGrant.h"

#include <algorithm>

#include "game/Blocks/ISeaServices.h"

namespace game {

bool PoolGrant::airThreshold(ISeaServices& sea, float requested) {
  return threshold(sea.requireAir(requested), requested);
}

// A request of 0 or less never reaches the pool and fails the threshold.
bool PoolGrant::electricThreshold(ISeaServices& sea, Block& taker, float requested) {
  return threshold(requested > 0.0f ? sea.requireElectric(taker, requested) : 0.0f, requested);
}

float PoolGrant::electricScaled(ISeaServices& sea, Block& taker, float requested) {
  return scaled(requested > 0.0f ? sea.requireElectric(taker, requested) : 0.0f, requested);
}

bool AccumulatingGrant::add(float granted, float demand) {
  store += std::max(granted, 0.0f);
  // With demand 10 and grants of 4, the store goes 4, 8, 12 and passes 9 on the third call;
  // clearing it drops the surplus too.
  if (!(store > 0.9f * demand)) return false;
  store = 0.0f;
  return true;
}

bool AccumulatingGrant::requireElectric(ISeaServices& sea, Block& taker, float demand) {
  // Zero demand on an empty store gives false, as 0 > 0 fails.
  return add(demand > 0.0f ? sea.requireElectric(taker, demand) : 0.0f, demand);
}

}  // namespace game
