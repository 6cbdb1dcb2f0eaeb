// Buoyancy statics.
#include "game/Pooler/3D/Buoyancy.h"

namespace game {

float Buoyancy::offsetY = 0;

// The waved sea's height comes with the water surface of the 3D sea; until then the sea is flat.
float Buoyancy::getWaterHeight(const glm::vec3&) { return 0.0f; }

}  // namespace game
