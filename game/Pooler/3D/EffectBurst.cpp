/*
 * Adds frame time to age and, on the frame where age reaches duration, stops the particle systems
 * on the object and its children.
 */
#include "game/Pooler/3D/EffectBurst.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"

namespace game {

void EffectBurst::update() {
  const bool wasOn = age < duration;
  age += engine::Time::deltaTime();
  if (wasOn && age >= duration)
    for (engine::ParticleSystem* p : gameObject()->getComponentsInChildren<engine::ParticleSystem>(true))
      p->stop();
}

}  // namespace game
