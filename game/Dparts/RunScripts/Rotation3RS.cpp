// The three stages of a multi-stage joint, each on its own joystick.
#include "game/Dparts/RunScripts/Rotation3RS.h"

#include "game/Dparts/RunScripts/SelectorRS.h"
#include "game/Utils/IJoystick.h"

namespace game {

// Gives RotationJoint the fields of whichever of the three stages it is working on. The shared
// loops run from stage 1 to the stage count and ask here for each head, base and stick. The pieces
// are bundles of references, so rest angles, gates and read angles are stored in this object and
// not in the temporary Piece.
RotationJoint::Piece Rotation3RS::head(int stage) {
  switch (stage) {
    case 1:
      return {head1Transform,   head1Speed,       head1Axis,         head1RotateLimit,
              head1EulerAngles, startHead1Angles, enableHead1Contron};
    case 2:
      return {head2Transform,   head2Speed,       head2Axis,         head2RotateLimit,
              head2EulerAngles, startHead2Angles, enableHead2Contron};
    default:
      return {head3Transform,   head3Speed,       head3Axis,         head3RotateLimit,
              head3EulerAngles, startHead3Angles, enableHead3Contron};
  }
}

RotationJoint::Piece Rotation3RS::base(int stage) {
  switch (stage) {
    case 1:
      return {base1Transform,   base1Speed,       base1Axis,         base1RotateLimit,
              base1EulerAngles, startBase1Angles, enableBase1Contron};
    case 2:
      return {base2Transform,   base2Speed,       base2Axis,         base2RotateLimit,
              base2EulerAngles, startBase2Angles, enableBase2Contron};
    // Stage 3 takes the default branch, as would any number outside 1 and 2.
    default:
      return {base3Transform,   base3Speed,       base3Axis,         base3RotateLimit,
              base3EulerAngles, startBase3Angles, enableBase3Contron};
  }
}

// start fills the handle through this reference, and update reads the same one every frame.
engine::Handle<Vornak::IJoystick>& Rotation3RS::joystick(int stage) {
  return stage == 1 ? joystick1 : stage == 2 ? joystick2 : joystick3;
}

}  // namespace game
