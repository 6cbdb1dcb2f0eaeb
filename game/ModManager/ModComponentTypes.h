// Registers the mod screen's component types with the document reader.
#pragma once

namespace game {

void registerModComponentTypes();

}  // namespace game
