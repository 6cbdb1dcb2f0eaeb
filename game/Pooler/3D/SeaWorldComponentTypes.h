// Document readers of the sea's world objects: areas, placeholders, AI boats, weapons, their
// effects and the seabed.
#pragma once

namespace game {

void registerSeaWorldComponentTypes();

}  // namespace game
