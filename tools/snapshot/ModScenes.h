// "Mod/selected": the mod screen with its first row selected (run with a data folder that
// holds mods, e.g. XDG_DATA_HOME pointing at one with the sample mod installed).
#pragma once

namespace snapshot {

void registerModScenes();

}  // namespace snapshot
