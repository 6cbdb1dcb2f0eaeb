/*
 * Reads one frame's pointer from touch 0 or, with no touch present, from mouse button 0.
 */
#include "game/Utils/PrimaryPointer.h"

#include "engine/input/Input.h"

namespace game {

PrimaryPointer PrimaryPointer::read() {
  using engine::Input;
  using engine::TouchPhase;
  if (Input::touchCount() > 0) {
    const engine::Touch t = Input::getTouch(0);
    // A cancelled touch counts as released, so a drag cannot stay held; in the Began frame down
    // and held are both true.
    const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    return {.position = t.position, .down = t.phase == TouchPhase::Began, .held = !ended, .up = ended};
  }
  return {.position = Input::mousePosition(),
          .down = Input::getMouseButtonDown(0),
          .held = Input::getMouseButton(0),
          .up = Input::getMouseButtonUp(0)};
}

}  // namespace game
