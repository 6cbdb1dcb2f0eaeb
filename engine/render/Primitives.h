// Procedural meshes the engine and tools build on: a cube and a quad, wound clockwise.
#pragma once
#include <memory>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

namespace engine {

// A cube of edge `size` centred on the origin: 24 vertices (flat normals), UV0 per face.
std::shared_ptr<Mesh> makeCube(float size = 1.0f, Color color = Color(1.0f));
// A quad in the XY plane facing -Z (towards a camera looking +Z), centred on the origin.
std::shared_ptr<Mesh> makeQuad(float width = 1.0f, float height = 1.0f, Color color = Color(1.0f));
// A fresh unit primitive by the name documents use ("cube", "quad"); null for any other name.
std::shared_ptr<Mesh> makePrimitive(std::string_view name);

}  // namespace engine
