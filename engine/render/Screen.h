// Screen facts the game reads: size in pixels and the sleep setting. Without a window (headless
// runs) the size is the one set here, 1280 x 720 by default.
#pragma once

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static void setHeadlessSize(int width, int height);
  // Keeps the display from sleeping while true.
  static void setNeverSleep(bool neverSleep);
  static bool neverSleep();
};

}  // namespace engine
