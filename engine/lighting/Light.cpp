/*
 * Registers a light when it is enabled and removes it on disable and again on destruction, so the
 * shared list keeps no pointer to a dead light.
 */
#include "engine/lighting/Light.h"

#include <algorithm>

#include "engine/core/EnabledRegistry.h"

namespace engine {

Light::~Light() { EnabledRegistry<Light>::remove(this); }

void Light::setSpotAngle(float degrees) { spotAngle_ = std::clamp(degrees, 1.0f, 179.0f); }

const std::vector<Light*>& Light::enabledLights() { return EnabledRegistry<Light>::all(); }

void Light::onEnable() { EnabledRegistry<Light>::add(this); }

void Light::onDisable() { EnabledRegistry<Light>::remove(this); }

}  // namespace engine
