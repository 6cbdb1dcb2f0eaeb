// Document readers of the run-scripts, the magnet and the thrust and rudder markers.
#pragma once

namespace game {

void registerRunScriptComponentTypes();

}  // namespace game
