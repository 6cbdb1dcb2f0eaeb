// EffectBurst: makes the particle systems of an effect (explosions, splashes) emit for a short
// burst only; what they emitted fades out on its own.
#pragma once
#include "engine/core/Component.h"

namespace game {

class EffectBurst : public engine::Component {
 public:
  float duration = 0.25f;  // seconds of emission
  float age = 0;

  void update() override;
};

}  // namespace game
