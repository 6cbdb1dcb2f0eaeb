// The three ways a machine decides whether what the ship's electricity or air pool granted
// lets it work this tick. Whatever is granted is spent, whichever rule says no.
#pragma once

namespace game {

class Block;
class ISeaServices;

class PoolGrant {
 public:
  // Threshold rule: works when more than 90 % of the request came. A request of 0 fails.
  static bool threshold(float granted, float requested) {
    return granted > 0.9f * requested && requested > 0.0f;
  }
  // Scaled rule: the share of the request granted (0 when nothing came); the output is
  // multiplied by it.
  static float scaled(float granted, float requested) {
    return granted > 0.0f && requested > 0.0f ? granted / requested : 0.0f;
  }

  // The rules asked of the sea scene's pools.
  static bool airThreshold(ISeaServices& sea, float requested);
  static bool electricThreshold(ISeaServices& sea, Block& taker, float requested);
  static float electricScaled(ISeaServices& sea, Block& taker, float requested);
};

// Accumulating rule: grants add up in a store; the machine works once the store exceeds
// 90 % of its demand, which empties the store.
class AccumulatingGrant {
 public:
  bool add(float granted, float demand);
  // Asks the electricity pool for the whole demand and adds the grant.
  bool requireElectric(ISeaServices& sea, Block& taker, float demand);
  void reset() { store = 0.0f; }

  float store = 0.0f;
};

}  // namespace game
