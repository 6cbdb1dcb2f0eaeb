// The claw's mirrored second jaw.
#include "game/Dparts/RunScripts/ClawRS.h"

namespace game {

void ClawRS::headStageStep(int) {
  const std::optional<float> n = headStep(head(1), joystick1);
  // The second jaw's own rotation is not read: it takes the first jaw's angles as they were read.
  if (engine::Transform* second = head2Transform.get(); n && second)
    second->setLocalEulerAngles(compose(headEulerAngles, headAxis, -*n));
}

}  // namespace game
