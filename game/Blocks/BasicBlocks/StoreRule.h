// The fill and draw rule of every store of a ship-wide pool: a block's air, a battery's charge.
// Only a positive amount moves anything, so a store never goes below 0 or above its capacity,
// whatever a caller passes (a generator running in reverse hands over a negative charge).
#pragma once
#include <algorithm>

namespace game::store {

// Puts what fits into `held` and returns the rest: all of it when full or without capacity,
// 0 for an amount that is not positive (nothing taken, nothing handed back).
inline float fill(float& held, float capacity, float amount) {
  if (!(amount > 0.0f)) return 0.0f;
  if (held >= capacity) return amount;
  if (held + amount <= capacity) {
    held += amount;
    return 0.0f;
  }
  const float rest = held + amount - capacity;
  held = capacity;
  return rest;
}

// Takes min(held, amount) out of `held` and returns it; 0 when empty or when the amount is not
// positive.
inline float draw(float& held, float amount) {
  if (held <= 0.0f || !(amount > 0.0f)) return 0.0f;
  const float granted = std::min(amount, held);
  held = std::max(held - amount, 0.0f);
  return granted;
}

}  // namespace game::store
