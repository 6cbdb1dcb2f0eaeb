// RotationRS: one joint stage of a part in play: a base turned by joystick 1's x and a head
// turned by its y while the part is selected. Either piece may be absent. The turret aim steers
// the two pieces through setHeadAngle / setBaseAngle, which hold the joystick off that piece
// for a frame.
#pragma once
#include "game/Dparts/RunScripts/OneStageJoint.h"

namespace game {

class RotationRS : public OneStageJoint {};

}  // namespace game
