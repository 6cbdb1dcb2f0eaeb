#pragma once

namespace game {

void registerTutorialComponentTypes();

}  // namespace game
