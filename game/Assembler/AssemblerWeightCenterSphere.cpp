// The weight-centre sphere and the light that follows the view.
#include "game/Assembler/AssemblerWeightCenterSphere.h"

#include "engine/core/Transform.h"
#include "game/Dparts/RunScripts/AssemblerForceArrow.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Utils/IUtils.h"

namespace game {

void AssemblerWeightCenterSphere::awake() { instance = this; }

void AssemblerWeightCenterSphere::onDestroy() {
  // Only the registered sphere clears the handle, so one that registered later in awake() is kept.
  if (instance.get() == this) instance = {};
}

void AssemblerWeightCenterSphere::lateUpdate() {
  // This early return leaves center at its last computed value while the marker is parked.
  if (!AssemblerForceArrow::showWeightCenter) return transform()->setPosition(AssemblerForceArrow::kParked);
  const glm::vec3 c = dpartParent ? IUtils::GetBounds(dpartParent.get()).center : glm::vec3(0.0f);
  const AssemblerForceArrow* arrow = AssemblerForceArrow::instance.get();
  // Without an arrow the bounds centre is used unchanged, and without dpartParent that centre is
  // the origin.
  center = arrow ? MainSubmarine::GetWeightCenter(*arrow->transform(), c) : c;
  transform()->setPosition(center);
}

void AssemblerDirectionalLight::lateUpdate() {
  if (engine::Camera* view = cameraMain.get()) transform()->setRotation(view->transform()->rotation());
}

}  // namespace game
