// Point tests and random points of an area.
#include "game/Pooler/3D/AreaDetector.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Transform.h"
#include "game/Blocks/IRandomSource.h"
#include "game/Pooler/SeaRun.h"

namespace game {

bool AreaDetector::IsPointInArea(glm::vec3 worldPoint) const {
  // In local space the object's rotation and scale drop out, and the tests reduce to half sizes
  // about the origin: a cubeLength of 10 accepts local x from -5 to 5.
  const glm::vec3 p = transform()->inverseTransformPoint(worldPoint);
  switch (areaType) {
    case AreaType::Cylinder:
      return std::sqrt(p.x * p.x + p.z * p.z) <= cylinderRadius &&
             (!limitHeight || std::fabs(p.y) <= cylinderHeight * 0.5f);
    case AreaType::Cube:
      return std::fabs(p.x) <= cubeLength * 0.5f && std::fabs(p.z) <= cubeWidth * 0.5f &&
             (!limitHeight || std::fabs(p.y) <= cubeHeight * 0.5f);
  }
  return false;
}

glm::vec3 AreaDetector::GetRandomPointInArea() const {
  return GetRandomPointInArea(*SeaRun::current().random);
}

glm::vec3 AreaDetector::GetRandomPointInArea(IRandomSource& random) const {
  // Uniform in [-half, half].
  auto spread = [&](float size) { return (random.value() - 0.5f) * size; };
  glm::vec3 local(0.0f);
  switch (areaType) {
    case AreaType::Cylinder: {
      const float angle = random.value() * glm::two_pi<float>();
      const float radius = random.value() * cylinderRadius;
      // Without the height limit no number is drawn here, so the random source's later draws shift
      // by one. The box behaves the same way.
      const float h = limitHeight ? spread(cylinderHeight) : 0.0f;
      local = {std::cos(angle) * radius, h, std::sin(angle) * radius};
      break;
    }
    case AreaType::Cube: {
      // A draw of 0.8 with cubeLength 10 gives local x 3.
      const float x = spread(cubeLength);
      const float z = spread(cubeWidth);
      local = {x, limitHeight ? spread(cubeHeight) : 0.0f, z};
      break;
    }
    // An unknown type yields the object's own position, although IsPointInArea accepts no point
    // for it.
    default: return transform()->position();
  }
  return transform()->transformPoint(local);
}

}  // namespace game
