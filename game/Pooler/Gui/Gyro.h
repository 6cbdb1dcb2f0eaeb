// Gyro: the heading text of the HUD.
#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

class Gyro {
 public:
  Gyro();
  // Heading in degrees.
  void setAngle(float angle);

  engine::Handle<engine::ui::Text> gyroText;
};

}  // namespace game
