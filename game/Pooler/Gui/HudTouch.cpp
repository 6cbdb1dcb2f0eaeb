/*
 * Converts the primary pointer to canvas units and applies one frame of grab, follow and release.
 * The caller owns the grabbed flag and must pass the same one each frame, as it carries the grab
 * between calls.
 */
#include "game/Pooler/Gui/HudTouch.h"

#include "engine/render/Screen.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/PrimaryPointer.h"

namespace game {

float HudTouch::canvasWidth() {
  return PoolerUI::run().canvasW > 0.0f ? PoolerUI::run().canvasW
                                        : static_cast<float>(engine::Screen::width());
}

HudTouch HudTouch::read() {
  const PrimaryPointer p = PrimaryPointer::read();
  const glm::vec3 c = IUtils::reviseMousePos(glm::vec3(p.position, 0.0f), canvasWidth());
  return {.position = {c.x, c.y}, .down = p.down, .held = p.held, .up = p.up};
}

HudTouch::Drag HudTouch::drag(const glm::vec4& rect, bool& grabbed, int axis, float startPos) {
  const HudTouch t = read();
  Drag d;
  if (t.down) grabbed = inside(rect, t.position);
  if (t.held && grabbed) {
    d.moved = true;
    d.offset = t.position[axis] - startPos;
  }
  // Comes last so that released can copy the grab before it is cleared; a press and release within
  // one frame still report released.
  if (t.up) {
    d.released = grabbed;
    grabbed = false;
  }
  return d;
}

}  // namespace game
