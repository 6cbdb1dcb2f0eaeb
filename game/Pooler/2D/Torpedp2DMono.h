// Torpedp2DMono: the torpedo that leaves a tube in the 2D block view ("Prefabs/Pooler/torpedp",
// made under "2D Builder Map"). It runs left at `speed` units a second in front of the cells and
// goes once its local x reaches -200.
#pragma once
#include "engine/core/Component.h"

namespace game {

class Torpedp2DMono : public engine::Component {
 public:
  static constexpr float kEndX = -200.0f;
  static constexpr float kFrontZ = -1.0f;

  float speed = 7;

  void update() override;
};

}  // namespace game
