// Keeps its object within a sphere around its parent's origin: a local position farther out
// than the radius is pulled back along the same direction. Without a parent when created it
// says so and switches itself off.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace game {

class SphereRangeConstraint3D : public engine::Component {
 public:
  static constexpr float kMinRadius = 0.1f;

  float constraintRadius = 5.0f;
  engine::Handle<engine::Transform> parentTransform;  // taken when created

  void SetConstraintRadius(float newRadius);
  void ConstrainToSphereRange();

  void awake() override;
  // After the frame's moves, so the object never shows outside the sphere.
  void lateUpdate() override { ConstrainToSphereRange(); }
};

}  // namespace game
