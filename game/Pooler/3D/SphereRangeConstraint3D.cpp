/*
 * Pulls an object back onto a sphere around its parent's origin whenever its local position lies
 * outside, with the radius never allowed below kMinRadius.
 */
#include "game/Pooler/3D/SphereRangeConstraint3D.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "game/Utils/Log/Log.h"

namespace game {

void SphereRangeConstraint3D::SetConstraintRadius(float newRadius) {
  constraintRadius = std::max(newRadius, kMinRadius);
}

void SphereRangeConstraint3D::awake() {
  // The field can be set directly, without the setter, so the minimum is applied here too.
  constraintRadius = std::max(constraintRadius, kMinRadius);
  parentTransform = transform()->parent();
  if (!parentTransform) {
    Log::input().warn("[" + gameObject()->name() + "] 没有父物体！脚本无法生效，将自动禁用");
    setEnabled(false);
  }
}

void SphereRangeConstraint3D::ConstrainToSphereRange() {
  engine::Transform* t = transform();
  const glm::vec3 local = t->localPosition();
  const float length = glm::length(local);
  if (length <= constraintRadius) return;
  // Scales the offset and keeps its direction: with radius 5, (0, 6, 8) has length 10 and becomes
  // (0, 3, 4).
  t->setLocalPosition(length > 1e-5f ? local / length * constraintRadius : glm::vec3(0.0f));
}

}  // namespace game
