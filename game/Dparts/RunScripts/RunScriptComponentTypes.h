// Document readers of the run-scripts and the thrust and rudder markers.
#pragma once

namespace game {

void registerRunScriptComponentTypes();

}  // namespace game
