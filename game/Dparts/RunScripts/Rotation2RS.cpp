// The two stages of a multi-stage joint, each on its own joystick.
#include "game/Dparts/RunScripts/Rotation2RS.h"

#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Utils/IJoystick.h"

namespace game {

// Maps a stage number onto this joint's own fields, so that the shared start and update of
// RotationJoint can drive both stages. A Piece holds references, so a step on stage 2 writes its
// angles and gate straight into the head2 or base2 fields.
RotationJoint::Piece Rotation2RS::head(int stage) {
  switch (stage) {
    case 1:
      return {head1Transform,   head1Speed,       head1Axis,         head1RotateLimit,
              head1EulerAngles, startHead1Angles, enableHead1Contron};
    default:
      return {head2Transform,   head2Speed,       head2Axis,         head2RotateLimit,
              head2EulerAngles, startHead2Angles, enableHead2Contron};
  }
}

RotationJoint::Piece Rotation2RS::base(int stage) {
  switch (stage) {
    case 1:
      return {base1Transform,   base1Speed,       base1Axis,         base1RotateLimit,
              base1EulerAngles, startBase1Angles, enableBase1Contron};
    default:
      return {base2Transform,   base2Speed,       base2Axis,         base2RotateLimit,
              base2EulerAngles, startBase2Angles, enableBase2Contron};
  }
}

// Returned by reference because start assigns the panel's stick through it; any stage but 1 gets
// the second.
engine::Handle<Vornak::IJoystick>& Rotation2RS::joystick(int stage) {
  return stage == 1 ? joystick1 : joystick2;
}

}  // namespace game
