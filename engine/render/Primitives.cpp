/*
 * Builds small meshes from corner tables, giving the positions first because the mesh checks every
 * other array against them.
 */
#include "engine/render/Primitives.h"

namespace engine {

// Faces share no vertices, since each corner needs a different normal per face; hence 6 x 4 = 24.
std::shared_ptr<Mesh> makeCube(float size, Color color) {
  struct Face {
    glm::vec3 normal, right, up;  // right x up = -normal in a left-handed frame: clockwise front
  };
  const Face faces[] = {
      {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},   // front (facing -Z)
      {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},   // back
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},    // right
      {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  // left
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},    // top
      {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},  // bottom
  };
  const float h = size * 0.5f;
  std::vector<glm::vec3> pos, normals;
  std::vector<glm::vec2> uv;
  std::vector<uint32_t> tris;
  for (const Face& f : faces) {
    const uint32_t base = static_cast<uint32_t>(pos.size());
    const glm::vec3 c = f.normal * h;
    // Bottom left, top left, top right, bottom right: clockwise seen from the front, and the index
    // pattern below keeps that order in both triangles.
    const glm::vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (glm::vec2 k : corners) {
      // For size 2, corner (-1, 1) of the front face lands at (-1, 1, -1) with UV (0, 1).
      pos.push_back(c + f.right * (k.x * h) + f.up * (k.y * h));
      normals.push_back(f.normal);
      uv.push_back((k + 1.0f) * 0.5f);
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) tris.push_back(base + i);
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->setVertices(std::move(pos));
  mesh->setNormals(std::move(normals));
  mesh->setUV(std::move(uv));
  mesh->setColors(std::vector<Color32>(24, toColor32(color)));
  mesh->setTriangles(std::move(tris));
  return mesh;
}

std::shared_ptr<Mesh> makeQuad(float w, float h, Color color) {
  auto mesh = std::make_shared<Mesh>();
  const float x = w * 0.5f, y = h * 0.5f;
  mesh->setVertices({{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}});
  mesh->setNormals(std::vector<glm::vec3>(4, glm::vec3(0, 0, -1)));
  mesh->setUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->setColors(std::vector<Color32>(4, toColor32(color)));
  mesh->setTriangles({0, 1, 2, 0, 2, 3});
  return mesh;
}

// Each call builds a new mesh, so a caller may change its own without affecting others.
std::shared_ptr<Mesh> makePrimitive(std::string_view name) {
  if (name == "cube") return makeCube();
  if (name == "quad") return makeQuad();
  return nullptr;
}

}  // namespace engine
