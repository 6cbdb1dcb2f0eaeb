// A joint of one stage: its pieces and the turret aim's steering.
#include "game/Dparts/RunScripts/OneStageJoint.h"

namespace game {

void OneStageJoint::setHeadAngle(float angle) {
  if (headTransform) steer(head(1), angle);
}

void OneStageJoint::setBaseAngle(float angle) { steer(base(1), angle); }

RotationJoint::Piece OneStageJoint::head(int) {
  return {headTransform,   headSpeed,       headAxis,         headRotateLimit,
          headEulerAngles, startHeadAngles, enableHeadContron};
}

RotationJoint::Piece OneStageJoint::base(int) {
  return {baseTransform,   baseSpeed,       baseAxis,         baseRotateLimit,
          baseEulerAngles, startBaseAngles, enableBaseContron};
}

}  // namespace game
