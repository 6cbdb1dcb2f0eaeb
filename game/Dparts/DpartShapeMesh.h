// DpartShapeMesh: builds a part mesh from a few solid primitives given as JSON parameters, so a
// part template stores a handful of numbers instead of vertex arrays. Hard edges get their own
// vertices and smooth surfaces share them, so recalculated normals (recolouring) keep the look.
//
// Primitives (all lengths in world units; "at" [x, y, z] and "rot" Euler degrees place each one,
// "rep" n adds n - 1 copies turned about a local axis, "repAxis" 0 X, 1 Y, 2 Z (the default)):
//   {"box": [sx, sy, sz]}
//   {"prism": [[x, y], ...], "depth": d, "smooth": 0|1}   polygon in XY extruded along Z, centred
//   {"loft": [[z, halfWidth, halfTop, halfBottom, exponent, yCentre], ...], "seg": n,
//    "flat": 0|1, "twist": degrees, "half": "top"|"bottom"}   superellipse sections along Z
//   {"tube": [outerRadius, innerRadius, length], "seg": n}      open ring along Z
#pragma once
#include <memory>
#include <string>

#include "engine/platform/Resources.h"
#include "engine/render/Mesh.h"

namespace game {

class DpartShapeMesh {
 public:
  // The mesh of a list of primitives, one colour on every vertex. A bad primitive is left out
  // with a log line naming `where`; an empty list gives an empty mesh.
  static std::shared_ptr<engine::Mesh> build(const engine::Json& shapes, glm::vec4 color,
                                             const std::string& where);
};

}  // namespace game
