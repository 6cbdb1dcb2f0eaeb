// ClawRS: the claw part in play: one joint stage on joystick 1 (base on x, first jaw on y) and a
// second jaw that mirrors the first on every joystick step of the head: the first jaw's other
// two Euler angles and its angle negated, so the jaws open and close together. A steering call
// moves the first jaw alone; the second follows at the next stick step.
#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/Dparts/RunScripts/OneStageJoint.h"

namespace game {

class ClawRS : public OneStageJoint {
 public:
  // Template data; a claw with a head has both jaws.
  engine::Handle<engine::Transform> head2Transform;

 protected:
  void headStageStep(int stage) override;
};

}  // namespace game
