// The two engine sound levels of the sea scene: engines add their throttle on each working
// tick; each frame the scene applies the levels, clamped into [0, 1], to its two looping
// engine sounds and lowers them, so the sound fades within 20 frames after the last engine.
#pragma once

namespace game {

class PoolerEngineSound {
 public:
  static inline float dieselEngineVolume = 0.0f;
  static inline float electorEngineVolume = 0.0f;

  struct Volumes {
    float diesel = 0.0f;
    float elector = 0.0f;
  };

  // Scene start: both silent.
  static void start() { dieselEngineVolume = electorEngineVolume = 0.0f; }
  // One frame: clamps both levels, returns them for the two sounds, then lowers both by 0.05.
  static Volumes frame();
};

}  // namespace game
