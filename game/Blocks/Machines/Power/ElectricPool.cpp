// The electricity pool's walk over its battery list.
#include "game/Blocks/Machines/Power/ElectricPool.h"

#include <algorithm>

#include "game/Blocks/Machines/Power/Battery.h"

namespace game {

// Walks the listed batteries in order, handing each one what is still needed or left over. The
// list and each battery's pool_ pointer change together, and the destructor clears those pointers
// so that a battery outliving the pool does not call back into it.
ElectricPool::~ElectricPool() {
  for (Battery* b : batteries_) b->pool_ = nullptr;
}

void ElectricPool::list(Battery& battery) {
  if (battery.pool_) return;
  battery.pool_ = this;
  batteries_.push_back(&battery);
}

void ElectricPool::unlist(Battery& battery) {
  if (battery.pool_ != this) return;
  battery.pool_ = nullptr;
  std::erase(batteries_, &battery);
}

float ElectricPool::requireElectric(Block* taker, float require) {
  // Written as a negation so that NaN is turned away too.
  if (!(require > 0.0f)) return 0.0f;
  float sum = 0.0f;
  for (Battery* b : batteries_) {
    if (sum >= require) break;
    // With 30 and 200 held, a request of 100 draws 30, then 70; a refusal adds 0 and the walk goes
    // on.
    if (b->getMaxStoreElectric() > 0.0f && b->getStroreElectric() > 0.0f)
      sum += b->requireElectric(taker, require - sum);
  }
  return std::min(sum, require);
}

float ElectricPool::chargeElectric(Block* generator, float charge) {
  if (!(charge > 0.0f)) return 0.0f;
  float left = charge;
  for (Battery* b : batteries_) {
    if (left <= 0.0f) break;
    if (b->getMaxStoreElectric() > 0.0f) left = b->chargeElectric(generator, left);
  }
  return std::max(left, 0.0f);
}

ElectricPool::Meter ElectricPool::meter() const {
  Meter m;
  for (Battery* b : batteries_) {
    if (b->isNeedDelete() || !(b->getMaxStoreElectric() > 0.0f)) continue;
    m.capacity += b->getMaxStoreElectric();
    m.stored += b->getStroreElectric();
  }
  return m;
}

}  // namespace game
