// Registers the station components of the sea scene for scene and template documents.
#pragma once

namespace game {

void registerStationComponentTypes();

}  // namespace game
