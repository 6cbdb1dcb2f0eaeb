// Seabed prop meshes: every kind is a few tubes (rings of vertices around a centre line, closed
// at the tip), bent, branched or lumped by the kind, so one small builder makes them all.
#include "game/Pooler/3D/SeabedProp.h"

#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <random>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/FieldReader.h"

namespace game {

namespace {

// Collects one mesh from any number of tubes. Every vertex gets exactly one colour, so the two
// arrays stay the same length, and triangle indices count from the start of the whole mesh, not of
// one tube.
struct Builder {
  std::vector<glm::vec3> vertices;
  std::vector<engine::Color> colors;
  std::vector<uint32_t> triangles;

  // A triangle whose front faces away from `inside` (front faces wind so that the engine's
  // recalculated normal points out of them).
  void face(uint32_t a, uint32_t b, uint32_t c, glm::vec3 inside) {
    // For corners (0,0,0), (1,0,0), (0,1,0) the normal is (0,0,1). With `inside` at (0,0,1) the
    // outward vector has z = -1, the dot product is negative, and b and c swap to turn the face
    // round.
    const glm::vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    const glm::vec3 out = (vertices[a] + vertices[b] + vertices[c]) / 3.0f - inside;
    if (glm::dot(n, out) < 0) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
  }

  // A tube along `centre` with one radius per point, `seg` vertices a ring, closed at the last
  // point; `lump` roughens the radius per vertex. Colour runs from `foot` to `tip`.
  void tube(const std::vector<glm::vec3>& centre, const std::vector<float>& radius, int seg,
            engine::Color foot, engine::Color tip, std::mt19937& rng, float lump = 0) {
    std::uniform_real_distribution<float> jitter(1 - lump, 1 + lump);
    // Needs at least two centre points, since rings - 1 is a divisor and rings - 2 an index below,
    // and one radius for each point.
    const size_t rings = centre.size();
    const uint32_t first = static_cast<uint32_t>(vertices.size());
    for (size_t k = 0; k < rings; ++k) {
      // The last point has no successor, so its ring takes the direction of the segment before it.
      const glm::vec3 along =
          glm::normalize(k + 1 < rings ? centre[k + 1] - centre[k] : centre[k] - centre[k - 1]);
      // A nearly vertical tube crossed with the y axis gives a vector near zero that cannot be
      // normalized, so such tubes use the x axis as reference.
      const glm::vec3 ref = std::abs(along.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
      const glm::vec3 u = glm::normalize(glm::cross(along, ref)), v = glm::cross(along, u);
      const float t = static_cast<float>(k) / static_cast<float>(rings - 1);
      const engine::Color c = foot + (tip - foot) * t;
      for (int s = 0; s < seg; ++s) {
        const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(seg);
        // Without lump no random number is drawn, so smooth tubes leave the generator's sequence
        // untouched.
        const float r = radius[k] * (lump > 0 ? jitter(rng) : 1.0f);
        vertices.push_back(centre[k] + r * (std::cos(a) * u + std::sin(a) * v));
        colors.push_back(c);
      }
    }
    // The apex sits half the last radius beyond the last ring. It is added after all the ring
    // vertices, so the ring index arithmetic below does not have to allow for it.
    const uint32_t apex = static_cast<uint32_t>(vertices.size());
    vertices.push_back(centre.back() +
                       0.5f * radius.back() * glm::normalize(centre.back() - centre[rings - 2]));
    colors.push_back(tip);
    // The modulo joins the last side to the first vertex of the same ring. With seg 5, ring 2 and
    // s 5 it gives first + 10, the same as s 0.
    const auto at = [&](size_t k, int s) { return first + static_cast<uint32_t>(k * seg + (s % seg)); };
    for (size_t k = 0; k + 1 < rings; ++k) {
      // The middle of the segment lies within the tube, which lets face() settle the winding of
      // both triangles of each side.
      const glm::vec3 inside = (centre[k] + centre[k + 1]) * 0.5f;
      for (int s = 0; s < seg; ++s) {
        face(at(k, s), at(k + 1, s), at(k + 1, s + 1), inside);
        face(at(k, s), at(k + 1, s + 1), at(k, s + 1), inside);
      }
    }
    // A fan closes the tip only. The foot ring stays open, so callers start a tube below the
    // origin or within another stalk.
    for (int s = 0; s < seg; ++s) face(at(rings - 1, s), apex, at(rings - 1, s + 1), centre[rings - 2]);
  }
};

// Every call advances the shared generator. Adding, removing or reordering draws changes the shape
// of every prop that uses the code after it.
float uniform(std::mt19937& rng, float lo, float hi) {
  return std::uniform_real_distribution<float>(lo, hi)(rng);
}

// Scales the colour and keeps alpha. Nothing is clamped, so a factor above 1 can push a bright
// channel past 1.
engine::Color shade(glm::vec4 c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A curved blade or stalk from `foot`, leaning towards `lean`, `rings` sections.
void stalk(Builder& b, std::mt19937& rng, glm::vec3 foot, float height, float width, glm::vec3 lean,
           int rings, int seg, glm::vec4 color) {
  std::vector<glm::vec3> centre;
  std::vector<float> radius;
  for (int k = 0; k < rings; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(rings - 1);
    // The lean grows with the square of t, so the foot rises straight and the bend gathers towards
    // the tip. For height 2 and lean 0.5 the offset is 0.25 halfway up and 1 at the tip.
    centre.push_back(foot + glm::vec3(0, height * t, 0) + lean * (t * t * height));
    // Tapers to 30% of the width: 0.16 at the foot ends as 0.048.
    radius.push_back(width * (1 - 0.7f * t));
  }
  b.tube(centre, radius, seg, shade(color, 0.55f), shade(color, uniform(rng, 0.95f, 1.15f)), rng);
}

void rock(Builder& b, std::mt19937& rng, glm::vec4 color) {
  const float size = uniform(rng, 1.2f, 3.2f), flat = uniform(rng, 0.45f, 0.75f);
  std::vector<glm::vec3> centre;
  std::vector<float> radius;
  const int rings = 5;
  for (int k = 0; k < rings; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(rings - 1);
    // The lowest ring is 0.3 below the origin, which hides the open foot on uneven ground. With
    // size 2 and flat 0.6 the top ring is at 0.9.
    centre.push_back({0, -0.3f + size * flat * t, 0});
    // The sine covers only the middle of its half wave, so the rock is widest halfway up and about
    // 0.65 of size at both ends instead of shrinking to a point.
    radius.push_back(size * (0.35f + 0.65f * std::sin(glm::pi<float>() * (0.15f + 0.7f * t))));
  }
  // Seven sides with radii varied by up to 22% each way give the uneven outline.
  b.tube(centre, radius, 7, shade(color, 0.6f), shade(color, 1.05f), rng, 0.22f);
}

void coral(Builder& b, std::mt19937& rng, glm::vec4 color) {
  const float h = uniform(rng, 0.9f, 1.6f);
  stalk(b, rng, {0, -0.2f, 0}, h, 0.16f, {0, 0, 0}, 3, 5, color);
  // Three to five branches.
  const int branches = 3 + static_cast<int>(rng() % 3);
  for (int i = 0; i < branches; ++i) {
    // Each branch owns an equal slice of the circle and moves by at most 0.6 of it, so neighbours
    // stay at least 0.4 of a slice apart.
    const float a =
        glm::two_pi<float>() * (static_cast<float>(i) + uniform(rng, 0, 0.6f)) / static_cast<float>(branches);
    const glm::vec3 dir(std::cos(a), 0, std::sin(a));
    stalk(b, rng, {0, h * uniform(rng, 0.35f, 0.7f), 0}, h * uniform(rng, 0.5f, 0.8f), 0.1f, dir * 0.9f, 3, 5,
          color);
  }
}

// A kind that matches no name here is built as "tube". mesh() turns unknown kinds away first, so
// only the real "tube" gets that far.
void grown(Builder& b, std::mt19937& rng, const std::string& kind, glm::vec4 color) {
  if (kind == "rock") return rock(b, rng, color);
  if (kind == "coral") return coral(b, rng, color);
  // Clumps of stalks: count, height range, width, lean, sections, ring vertices.
  struct Clump {
    int count;
    float lo, hi, width, lean, spread;
    int rings, seg;
  };
  // Heights are drawn between lo and hi for each stalk, and lean is a fraction of that height.
  // Sponges have lean 0 and stand straight.
  const Clump clump = kind == "kelp"     ? Clump{5, 3.5f, 7.0f, 0.12f, 0.12f, 0.8f, 6, 3}
                      : kind == "grass"  ? Clump{9, 0.5f, 1.2f, 0.05f, 0.35f, 0.9f, 3, 3}
                      : kind == "sponge" ? Clump{3, 0.6f, 1.3f, 0.35f, 0.0f, 0.5f, 3, 7}
                                         : Clump{7, 0.8f, 1.8f, 0.07f, 0.05f, 0.4f, 3, 5};  // "tube"
  for (int i = 0; i < clump.count; ++i) {
    // The square root spreads the stalks evenly over the disc; a plain draw would crowd them at
    // the centre. A draw of 0.25 gives half the spread, the circle holding a quarter of the area.
    const float a = uniform(rng, 0, glm::two_pi<float>()), r = clump.spread * std::sqrt(uniform(rng, 0, 1));
    const glm::vec3 foot(r * std::cos(a), -0.2f, r * std::sin(a));
    const float lean = uniform(rng, 0, glm::two_pi<float>());
    stalk(b, rng, foot, uniform(rng, clump.lo, clump.hi), clump.width,
          clump.lean * glm::vec3(std::cos(lean), 0, std::sin(lean)), clump.rings, clump.seg, color);
  }
}

// A new kind must be listed here as well as in grown(), or mesh() returns null for it.
bool knownKind(const std::string& kind) {
  for (const char* k : {"rock", "kelp", "grass", "coral", "sponge", "tube"})
    if (kind == k) return true;
  return false;
}

}  // namespace

std::shared_ptr<engine::Material> SeabedProp::material() {
  // The weak pointer shares the material without keeping it alive. Once the last holder lets go,
  // the next call makes a new one.
  static std::weak_ptr<engine::Material> made;
  if (auto m = made.lock()) return m;
  auto m = engine::Material::create("Lit/VertexColor");
  made = m;
  return m;
}

std::shared_ptr<engine::Mesh> SeabedProp::mesh(const std::string& kind, int seed, glm::vec4 color) {
  if (!knownKind(kind)) return nullptr;
  using Key = std::tuple<std::string, int, float, float, float, float>;
  // Meshes are shared in the same way. The key of a released mesh stays in the map and is filled
  // again on the next request.
  static std::map<Key, std::weak_ptr<engine::Mesh>> made;
  const Key key{kind, seed, color.r, color.g, color.b, color.a};
  if (auto m = made[key].lock()) return m;
  // The generator depends only on the seed and the length of the kind's name, so a prop is the
  // same in each run. Kinds with names of equal length start from the same random sequence.
  std::mt19937 rng(static_cast<uint32_t>(seed) * 2654435761u + static_cast<uint32_t>(kind.size()));
  Builder b;
  grown(b, rng, kind, color);
  auto m = std::make_shared<engine::Mesh>();
  m->setVertices(std::move(b.vertices));
  m->setColors(b.colors);
  m->setTriangles(std::move(b.triangles));
  // Normals come from the positions and the winding, so vertices and triangles have to be set
  // first.
  m->recalculateNormals();
  made[key] = m;
  return m;
}

void SeabedProp::registerType() {
  // The component created is a plain MeshRenderer, which is what makes the static_cast in the
  // reader valid. No SeabedProp object is attached.
  engine::ComponentTypes::add(
      "SeabedProp",
      [] { return std::unique_ptr<engine::Component>(std::make_unique<engine::MeshRenderer>()); },
      [](engine::Component& component, engine::FieldReader& r) {
        auto& renderer = static_cast<engine::MeshRenderer&>(component);
        // These values stand for any key the document omits.
        std::string kind = "rock";
        int seed = 1;
        glm::vec4 color(0.5f, 0.5f, 0.5f, 1.0f);
        r.read("kind", kind);
        r.read("seed", seed);
        r.read("color", color);
        std::shared_ptr<engine::Mesh> m = mesh(kind, seed, color);
        // "rock" is always a known kind, so the second call returns a mesh and the renderer never
        // gets null.
        if (!m) {
          r.error("kind", "unknown prop kind " + kind + "; rock is used");
          m = mesh("rock", seed, color);
        }
        renderer.setMaterial(material());
        renderer.setMesh(std::move(m));
      });
}

}  // namespace game
