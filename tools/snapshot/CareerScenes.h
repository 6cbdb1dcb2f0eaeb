#pragma once

namespace snapshot {

// "Crafts/list": the career ship list with three parked ships, one selected. "Pooler/parked":
// the career sea (use --demo-ship, about 200 frames) with a parked ship built beside the
// submarine and tapped in the 3D view, outlined, the context button offering "Drive".
void registerCareerScenes();

}  // namespace snapshot
