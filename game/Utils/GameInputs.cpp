/*
 * Reads the mouse position on each update and writes it to the input log as text.
 */
#include "game/Utils/GameInputs.h"

#include "engine/input/Input.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"

namespace game {

void GameInputs::update() {
  const glm::vec2 p = engine::Input::mousePosition();
  Log::input().info("鼠标位置：(" + IUtils::floatToString(p.x) + ", " + IUtils::floatToString(p.y) + ", 0)");
}

}  // namespace game
