// Time as the callbacks see it, read from the current Runtime.
#pragma once

namespace engine {

class Time {
 public:
  static float deltaTime();  // scaled frame time; fixedDeltaTime inside fixedUpdate
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void setFixedDeltaTime(float seconds);
  static float timeScale();
  static void setTimeScale(float scale);  // 0 pauses: no physics steps, deltaTime 0
  static float time();                    // scaled seconds since start
  static float unscaledTime();
  static float realtimeSinceStartup();
  static int frameCount();  // frames begun; 1 during the first frame
};

}  // namespace engine
