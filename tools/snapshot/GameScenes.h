// Game scenes in a state worth a picture, for the snapshot tool: "Pooler/paused" (the sea
// scene document with the pause menu shown; it sails the data folder's "Last Ship") and
// "Pooler/panels" (the value and science panels of two selected blocks, the yes/no bar and the
// context button shown) and "Pooler/battle" (AI boats on, the 3D view leading, the first wave's
// boats in front of a camera under the sea line, the seabed below) and "Pooler/torpedo" (the
// camera riding with the submarine's torpedo into the first wave's boat, held at the hit).
// "Research" is the research screen with two nodes bought and a third selected (--demo-ship).
#pragma once

namespace snapshot {

void registerGameScenes();

}  // namespace snapshot
