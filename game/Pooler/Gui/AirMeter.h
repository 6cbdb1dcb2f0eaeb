// AirMeter: the air stored in the hull against its capacity, as a progress bar with "air/max".
#pragma once
#include "engine/core/Handle.h"
#include "game/Utils/IProgressbar.h"

namespace game {

class AirMeter {
 public:
  AirMeter();

  void setMaxAir(float m);
  void setAir(float e);
  float getAir() const { return air; }
  float getMaxAir() const { return max_air; }

  engine::Handle<Vornak::IProgressbar> progressbar;
  float max_air = 0, air = 0;

 private:
  void redraw();
};

}  // namespace game
