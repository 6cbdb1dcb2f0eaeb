// The claw's stage and its mirrored second jaw.
#include "game/Dparts/RunScripts/ClawRS.h"

#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Utils/IJoystick.h"

namespace game {

void ClawRS::start() {
  if (!inPlay()) return;
  selectorRS = ownSelector();
  joystick1 = panelJoystick(1);
  rest(head());
  rest(base());
}

void ClawRS::update() {
  if (!selecting(selectorRS) || !held(joystick1)) return;
  headRotate();
  baseRotate();
}

void ClawRS::headRotate() {
  const std::optional<float> n = headStep(head(), joystick1);
  // The second jaw's own rotation is not read: it takes the first jaw's angles as they were read.
  if (engine::Transform* second = head2Transform.get(); n && second)
    second->setLocalEulerAngles(compose(headEulerAngles, headAxis, -*n));
}

void ClawRS::baseRotate() { baseStep(base(), joystick1); }

RotationJoint::Piece ClawRS::head() {
  return {headTransform,   headSpeed,       headAxis,         headRotateLimit,
          headEulerAngles, startHeadAngles, enableHeadContron};
}

RotationJoint::Piece ClawRS::base() {
  return {baseTransform,   baseSpeed,       baseAxis,         baseRotateLimit,
          baseEulerAngles, startBaseAngles, enableBaseContron};
}

}  // namespace game
