// The ship's electricity pool over its batteries, for the sea scene to serve: requests are met
// and charges stored battery by battery in list order; what no battery can take is lost. Only
// batteries with a capacity count. Each sea run owns one (SeaRun::electricPool); a battery
// finds it through its grid's sea services at play start.
#pragma once
#include <vector>

namespace game {

class Battery;
class Block;

class ElectricPool {
 public:
  struct Meter {
    float capacity = 0.0f;
    float stored = 0.0f;
  };

  ElectricPool() = default;
  // The listed batteries forget the pool.
  ~ElectricPool();
  ElectricPool(const ElectricPool&) = delete;
  ElectricPool& operator=(const ElectricPool&) = delete;

  // What the batteries hold of `require`, never more; a request of 0 or less gets 0 and
  // changes no battery.
  float requireElectric(Block* taker, float require);
  // Stores `charge` in list order; returns the part no battery took. A charge of 0 or less
  // stores nothing.
  float chargeElectric(Block* generator, float charge);
  // Capacity and charge summed over the listed batteries, for the HUD meter (refreshes the
  // level pictures).
  Meter meter() const;

  // The batteries in play-start order (live batteries only: one leaves the list when it
  // leaves the grid or is freed).
  const std::vector<Battery*>& battersArr() const { return batteries_; }
  // Lists the battery at the end; one listed here or in another pool stays where it is.
  void list(Battery& battery);
  void unlist(Battery& battery);

 private:
  std::vector<Battery*> batteries_;
};

}  // namespace game
