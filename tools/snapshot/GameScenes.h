// Game scenes in a state worth a picture, for the snapshot tool: "Pooler/paused" (the sea
// scene document with the pause menu shown; it sails the data folder's "Last Ship").
#pragma once

namespace snapshot {

void registerGameScenes();

}  // namespace snapshot
