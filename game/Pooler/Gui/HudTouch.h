// The pointer as the HUD bars see it: the primary pointer in canvas units, and the rule shared by
// every bar (grab on a press inside, follow while held, let go on release).
#pragma once
#include <glm/glm.hpp>

namespace game {

struct HudTouch {
  glm::vec2 position{0.0f};  // canvas units (screen x and y both scaled by canvas width / screen width)
  bool down = false, held = false, up = false;

  static HudTouch read();
  // PoolerUI::run().canvasW, or the screen width before a HUD has read it.
  static float canvasWidth();
  // rect = (x minimum, y minimum, width, height); minimum inclusive, maximum exclusive.
  static bool inside(const glm::vec4& rect, glm::vec2 p) {
    return rect.x <= p.x && p.x < rect.x + rect.z && rect.y <= p.y && p.y < rect.y + rect.w;
  }

  struct Drag {
    bool moved = false;     // held while grabbed: follow to `offset`
    bool released = false;  // released this frame while grabbed
    float offset = 0.0f;    // pointer - startPos along the axis
  };
  // One frame of a bar: a press grabs the bar when inside rect (a press outside leaves it alone
  // for the whole drag), a release lets go. axis 0 = x, 1 = y.
  static Drag drag(const glm::vec4& rect, bool& grabbed, int axis, float startPos);
};

}  // namespace game
