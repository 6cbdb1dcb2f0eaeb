// AreaDetector: a cylinder or box volume placed in the sea scene, centred on its object and in
// its object's space, that tests points and draws random points inside itself. AI spawn areas,
// active areas and the career's small areas build on it.
#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace game {

class IRandomSource;

enum class AreaType { Cylinder = 0, Cube = 1 };

class AreaDetector : public engine::Component {
 public:
  static constexpr float kMinSize = 0.1f;

  AreaType areaType = AreaType::Cylinder;
  bool limitHeight = true;  // false: unbounded along local y
  bool showGizmo = true;    // the scene editor's drawing; nothing in play
  float cylinderRadius = 5;
  float cylinderHeight = 3;  // centred on local y 0
  float cubeLength = 10;     // along local x
  float cubeWidth = 10;      // along local z
  float cubeHeight = 3;      // along local y

  // Inside or on the boundary (the object's position, rotation and scale apply).
  bool IsPointInArea(glm::vec3 worldPoint) const;
  // A world point inside: a cylinder draws angle, radius (so points gather towards the axis)
  // and height; a box x, z and height; without the height limit the point lies on the middle
  // plane. Draws come from the current sea run.
  glm::vec3 GetRandomPointInArea() const;
  glm::vec3 GetRandomPointInArea(IRandomSource& random) const;
};

}  // namespace game
