// Machine animation counter.
#include "game/Blocks/Machines/FrameAnimation.h"

#include <cmath>

namespace game {

// Turns a machine's speed into a wait, then counts frames against that wait and hands out picture
// numbers in a loop. At scale 60 and speed -7 the wait is int(60 / 7) = 8, so eight calls of
// frame() return nothing and the ninth returns a picture.
int FrameAnimation::delayFromSpeed(float s, float scale, int current) {
  const float a = std::fabs(s);
  if (a > scale) return 0;
  if (a < 1.0f) return kStill;
  if (a == 1.0f) return current;
  return static_cast<int>(scale / a);
}

std::optional<int> FrameAnimation::frame(int pictures) {
  if (updataFrameDelayStack < updataFrameDelayPerUnit) {
    ++updataFrameDelayStack;
    return std::nullopt;
  }
  // Wrapping before the read keeps the result in range even if `pictures` has shrunk since the
  // last call.
  if (updataFrameStack >= pictures) updataFrameStack = 0;
  const int shown = updataFrameStack;
  ++updataFrameStack;
  updataFrameDelayStack = 0;
  return shown;
}

}  // namespace game
