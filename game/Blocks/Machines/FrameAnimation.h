// The per-frame picture counter of an animated machine: its rule sets how many frames to
// wait between pictures from a speed, and each frame advances the counter when the wait is
// over.
#pragma once
#include <optional>

namespace game {

class FrameAnimation {
 public:
  static constexpr int kStill = 30000;  // frames between pictures of a machine at rest

  // The wait for speed s at scale S: 0 above S, kStill below 1 in size, else int(S / |s|);
  // |s| exactly 1 keeps `current`.
  static int delayFromSpeed(float s, float scale, int current);
  void setSpeed(float s, float scale) {
    updataFrameDelayPerUnit = delayFromSpeed(s, scale, updataFrameDelayPerUnit);
  }

  // One frame: the picture (0 ... pictures-1) to show now, or nothing while waiting. The cell
  // shows startSprite + picture x stride.
  std::optional<int> frame(int pictures);

  int updataFrameDelayPerUnit = kStill;  // frames to wait between pictures
  int updataFrameDelayStack = 0;         // frames waited so far
  int updataFrameStack = 0;              // picture counter
};

}  // namespace game
