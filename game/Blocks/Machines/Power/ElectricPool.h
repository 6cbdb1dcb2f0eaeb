// The ship's electricity pool over Battery::battersArr, for the sea scene to serve: requests
// are met and charges stored battery by battery in list order; what no battery can take is
// lost. Only batteries with a capacity count.
#pragma once

namespace game {

class Block;

class ElectricPool {
 public:
  struct Meter {
    float capacity = 0.0f;
    float stored = 0.0f;
  };

  // What the batteries hold of `require`, never more; a request of 0 or less gets 0 and
  // changes no battery.
  static float requireElectric(Block* taker, float require);
  // Stores `charge` in list order; returns the part no battery took. A charge of 0 or less
  // stores nothing.
  static float chargeElectric(Block* generator, float charge);
  // Capacity and charge summed over the listed batteries, for the HUD meter (refreshes the
  // level pictures).
  static Meter meter();
};

}  // namespace game
