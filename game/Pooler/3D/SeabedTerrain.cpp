// The sea floor's height function and the tile's mesh and collider.
#include "game/Pooler/3D/SeabedTerrain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {

// A repeatable value in [0, 1) for a lattice point.
float lattice(int x, int z, int seed) {
  // Unsigned arithmetic makes negative coordinates and overflow wrap in a defined way, so lattice
  // points west or south of the origin work like the others.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Keeps 24 bits, which a float holds exactly, so the quotient cannot round up to 1.
  return static_cast<float>(h & 0xffffffu) / 16777216.0f;
}

// Smoothly interpolated lattice noise in [0, 1).
float valueNoise(float x, float z, int seed) {
  // floor, not a cast: -0.5 belongs to cell -1 with fraction 0.5, whereas a cast would put it in
  // cell 0.
  const float fx = std::floor(x), fz = std::floor(z);
  const int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
  // The curve is flat at 0 and 1, so slopes match across cell borders and the hills show no
  // creases along the lattice.
  auto fade = [](float t) { return t * t * (3 - 2 * t); };
  const float u = fade(x - fx), v = fade(z - fz);
  const float a = lattice(ix, iz, seed), b = lattice(ix + 1, iz, seed);
  const float c = lattice(ix, iz + 1, seed), d = lattice(ix + 1, iz + 1, seed);
  return (a + (b - a) * u) + ((c + (d - c) * u) - (a + (b - a) * u)) * v;
}

}  // namespace

float SeabedTerrain::heightAt(float x, float z) const {
  // Keeps the division below away from zero.
  const float f = std::max(featureSize, 1.0f);
  float n = 0, amplitude = 1, total = 0, scale = 1 / f;
  for (int octave = 0; octave < 3; ++octave) {
    // Each octave shifts the seed, so the finer hills do not repeat the pattern of the broad ones.
    n += amplitude * valueNoise(x * scale, z * scale, seed + octave * 31);
    total += amplitude;
    amplitude *= 0.45f;
    scale *= 2.3f;
  }
  // The weights 1, 0.45 and 0.2025 sum to 1.6525, and dividing by that brings n back to [0, 1).
  // With the default base -45 and relief 22, heights run from -67 to just under -23.
  return baseHeight + (n / total - 0.5f) * 2 * relief;
}

void SeabedTerrain::start() {
  const int n = std::clamp(cells, 1, 250);  // 16-bit indices hold 251 x 251 vertices
  // Heights are sampled at world x and z, then stored relative to the object. Sampling local
  // positions would give each tile the same hills and break the seams.
  const glm::vec3 origin = transform()->position();
  const float step = size / static_cast<float>(n);
  std::vector<glm::vec3> vertices;
  std::vector<engine::Color> colors;
  vertices.reserve(static_cast<size_t>((n + 1) * (n + 1)));
  colors.reserve(vertices.capacity());
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      const float lx = -size * 0.5f + step * static_cast<float>(i);
      const float lz = -size * 0.5f + step * static_cast<float>(j);
      const float y = heightAt(origin.x + lx, origin.z + lz);
      vertices.push_back({lx, y - origin.y, lz});
      // Hills lighter, hollows darker.
      const float shade = std::clamp(0.65f + (y - baseHeight) / std::max(relief, 1e-3f) * 0.35f, 0.3f, 1.0f);
      // Shade is 0.65 at the base height, 1 at a full relief above it and 0.3 at a full relief
      // below. The small minimum on relief avoids dividing by zero on a flat floor.
      colors.push_back({color.r * shade, color.g * shade, color.b * shade, color.a});
    }
  std::vector<uint32_t> triangles;
  triangles.reserve(static_cast<size_t>(n * n * 6));
  const auto at = [n](int i, int j) { return static_cast<uint32_t>(j * (n + 1) + i); };
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      // Clockwise seen from above, so the faces look up.
      triangles.insert(triangles.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1)});
      // Both triangles of a cell share the diagonal from (i, j) to (i + 1, j + 1).
      triangles.insert(triangles.end(), {at(i, j), at(i + 1, j + 1), at(i + 1, j)});
    }

  auto mesh = std::make_shared<engine::Mesh>();
  // The arrays are passed without a move because the collider takes them over further down.
  mesh->setVertices(vertices);
  mesh->setColors(colors);
  mesh->setTriangles(triangles);
  mesh->recalculateNormals();
  mesh->recalculateBounds();
  mesh->setCullRun(16);  // eight cells of a row: the inset sees a small part of a tile
  // Reuses a renderer already on the object, as is done for the collider below, so neither is
  // doubled.
  engine::MeshRenderer* renderer = gameObject()->getComponent<engine::MeshRenderer>();
  if (!renderer) renderer = gameObject()->addComponent<engine::MeshRenderer>();
  renderer->setMesh(mesh);
  renderer->setMaterial(engine::Material::create("Lit/VertexColor"));

  auto shape = std::make_shared<engine::ColliderMesh>();
  shape->name = "Seabed";
  shape->vertices = std::move(vertices);
  shape->indices = std::move(triangles);
  engine::MeshCollider* collider = gameObject()->getComponent<engine::MeshCollider>();
  if (!collider) collider = gameObject()->addComponent<engine::MeshCollider>();
  // A convex shape would bridge the valleys, and things would rest on the hull instead of the
  // floor.
  collider->setConvex(false);
  collider->setMesh(std::move(shape));
}

}  // namespace game
