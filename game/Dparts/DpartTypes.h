// Part ids and layers shared by the part model, its loaders and the editors.
#pragma once

namespace game {

constexpr int GROUP_DPART_ID = -1;     // a group of parts
constexpr int IMPORT_DPART_ID = -2;    // a part built from an imported mesh
constexpr int DPART_LAYER = 8;         // parts shown
constexpr int HIDDEN_DPART_LAYER = 9;  // parts hidden (thumbnails, drawers)

}  // namespace game
