// The one pointer the touch controls follow: the first touch while any is down, else the left
// mouse button (which is also touch 0 on the desktop).
#pragma once
#include <glm/glm.hpp>

namespace game {

struct PrimaryPointer {
  glm::vec2 position{0.0f};  // screen pixels, origin bottom-left
  bool down = false;         // pressed this frame
  bool held = false;
  bool up = false;  // released this frame

  static PrimaryPointer read();
};

}  // namespace game
