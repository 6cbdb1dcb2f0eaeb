// The AI boats' keel: eases pitch and roll back to level each physics step and lets gravity act
// only while the boat is above the sea surface.
#pragma once
#include "engine/core/Component.h"

namespace game {

class SubStabilization : public engine::Component {
 public:
  bool openGravityStabilization = true;
  float lerpSpeed = 5;
  float seaLevel = 0;  // the last sea height under the boat

  void fixedUpdate() override;
};

}  // namespace game
