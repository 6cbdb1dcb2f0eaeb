// One joint stage: joystick steps and the turret aim's steering.
#include "game/Dparts/RunScripts/RotationRS.h"

#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Utils/IJoystick.h"

namespace game {

// Runs a single base and head pair from the first panel stick. start takes the selector and stick
// and records both rest angles, and update steps the head before the base while the part is
// selected and the stick held. The steering setters work on the same two pieces.
void RotationRS::start() {
  if (!inPlay()) return;
  selectorRS = ownSelector();
  joystick1 = panelJoystick(1);
  rest(head());
  rest(base());
}

void RotationRS::update() {
  if (!selecting(selectorRS) || !held(joystick1)) return;
  headRotate();
  baseRotate();
}

void RotationRS::headRotate() { headStep(head(), joystick1); }
void RotationRS::baseRotate() { baseStep(base(), joystick1); }

void RotationRS::setHeadAngle(float angle) {
  // Without a head this leaves the gate alone, since steer closes it even when there is no
  // transform to turn.
  if (headTransform) steer(head(), angle);
}

void RotationRS::setBaseAngle(float angle) { steer(base(), angle); }

RotationJoint::Piece RotationRS::head() {
  return {headTransform,   headSpeed,       headAxis,         headRotateLimit,
          headEulerAngles, startHeadAngles, enableHeadContron};
}

RotationJoint::Piece RotationRS::base() {
  return {baseTransform,   baseSpeed,       baseAxis,         baseRotateLimit,
          baseEulerAngles, startBaseAngles, enableBaseContron};
}

}  // namespace game
