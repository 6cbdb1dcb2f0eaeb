// The eased shaft output of an engine: a working tick moves the output a share of the way
// to throttle x maximum x direction; a HUD power-bar push restarts the easing at a tenth.
#pragma once

namespace game {

class EasedOutput {
 public:
  // A working tick: returns the output of this tick (0 when it would be below 1 in size) and
  // prepares the step of the next one.
  float step(float throttle, float maxOutput, int direction);
  // A tick without work: output 0 and the easing starts over from rest; the step stays.
  void idle();
  // Power-bar push (or a new maximum): the next working tick moves a tenth of the way to
  // maxOutput x throttle, whatever the last tick chose. The direction is left out.
  void push(float maxOutput, float throttle) { outPutAcc = 0.1f * (maxOutput * throttle - outputMe); }
  // Play start.
  void reset() { outputMe = lastOutputMe = outPutAcc = 0.0f; }

  float outputMe = 0.0f;      // output of the current tick
  float lastOutputMe = 0.0f;  // output of the previous tick
  float outPutAcc = 0.0f;     // step added on the next working tick
};

}  // namespace game
