// The "DpartShape" document type of part templates: a mesh renderer whose mesh is built from
// primitive parameters (DpartShapeMesh), with its look and an optional collider fitted to it.
//   {"type": "DpartShape", "color": [r, g, b, a], "look": "solid"|"glow"|"beam",
//    "collider": "box"|"hull"|"sphere"|"none", "shapes": [...]}
// "solid" meshes take the part material later; "glow" (lamp lenses) and "beam" (light cones)
// keep materials of their own, so their DpartChild sets CanChangeMaterial false.
#pragma once

namespace game {

class DpartShape {
 public:
  static void registerType();
};

}  // namespace game
