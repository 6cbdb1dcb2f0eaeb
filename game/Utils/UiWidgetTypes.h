// Document readers for the game's widgets and touch controls; sprites are named by image
// resource path ("UI/knob"), fonts by file path.
#pragma once

namespace game {

void registerUiWidgetTypes();

}  // namespace game
