// Helpers the part designs are written with: primitives in grid cells (0.16 world units each),
// emitted as the parameters of the "DpartShape" document type, and the template document.
#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace partgen {

using Json = nlohmann::ordered_json;

constexpr float kCell = 0.16f;  // world units per grid cell

// Rotations that carry a primitive's Z axis onto another axis.
inline const glm::vec3 kAlongX{0, 90, 0};
inline const glm::vec3 kAlongY{-90, 0, 0};
inline const glm::vec3 kAlongZ{0, 0, 0};

struct Section {
  float z, halfWidth, halfTop, halfBottom, exponent = 2.0f, yCentre = 0.0f;
};

struct LoftOptions {
  explicit LoftOptions(int segments = 16) : seg(segments) {}
  LoftOptions& flatSides() {
    flat = true;
    return *this;
  }
  LoftOptions& twisted(float degrees) {
    twist = degrees;
    return *this;
  }
  LoftOptions& halfOf(std::string which) {
    half = std::move(which);
    return *this;
  }  // "top" or "bottom"
  int seg;
  bool flat = false;
  float twist = 0.0f;
  std::string half;
};

Json box(glm::vec3 size, glm::vec3 at = {}, glm::vec3 rot = {});
Json prism(const std::vector<glm::vec2>& outline, float depth, glm::vec3 at = {}, glm::vec3 rot = {},
           bool smooth = false);
Json loft(const std::vector<Section>& sections, LoftOptions options, glm::vec3 at = {}, glm::vec3 rot = {});
Json tube(float outer, float inner, float length, int seg, glm::vec3 at = {}, glm::vec3 rot = {},
          bool flat = false);
// A round bar of radius r and length len along the rotation's Z axis.
Json cylinder(float r, float len, int seg, glm::vec3 at = {}, glm::vec3 rot = kAlongY, bool flat = false);
Json cone(float r0, float r1, float len, int seg, glm::vec3 at = {}, glm::vec3 rot = kAlongY);
Json sphere(float r, int rings, int seg, glm::vec3 at = {}, glm::vec3 rot = kAlongY);
// Copies of a primitive turned about an axis of its object (0 X, 1 Y, 2 Z).
Json repeat(Json shape, int count, int axis = 2);
// Points of an arc (degrees) around a centre, for outlines.
std::vector<glm::vec2> arc(glm::vec2 centre, float r, float fromDeg, float toDeg, int steps);
// An airfoil outline in XY: chord along X from x0 to x0 + chord, greatest thickness t (cells).
std::vector<glm::vec2> airfoil(float x0, float chord, float t, int steps = 10);

struct Look {
  glm::vec4 color;
  int slot;  // colour slot: 1, 2 or 0 (never recoloured)
  std::string look = "solid";
};
inline const Look kHull{{0.78f, 0.80f, 0.82f, 1}, 1};
inline const Look kTrim{{0.36f, 0.39f, 0.44f, 1}, 2};
inline const Look kGlass{{0.38f, 0.62f, 0.82f, 1}, 2};
inline const Look kLens{{1.0f, 0.95f, 0.72f, 1}, 0, "glow"};
inline const Look kBeam{{1.0f, 0.95f, 0.72f, 0.35f}, 0, "beam"};

struct MeshPart {
  std::string name;
  std::vector<Json> shapes;
  Look look = kHull;
  std::string collider = "box";  // box, hull, sphere or none
  // A moving piece of a joint: its object sits at `pivot` (cells) in the frame of the piece named
  // `parent` (empty: the root), its shapes are placed in its own frame, and `scripts` are
  // components of its own after DpartShape and DpartChild.
  std::string parent{};
  glm::vec3 pivot{0.0f};
  std::vector<Json> scripts{};
  // A marker (a muzzle, a drill tip, a light) is an empty object turned by `turn` (degrees):
  // no shape, no collider, only its scripts.
  bool marker = false;
  glm::vec3 turn{0.0f};
};

struct PartDesign {
  std::vector<MeshPart> meshes;
  bool mirrorCanNegativeScale = true;
  std::vector<Json> runScripts{};  // behaviour components on the root, after DpartParent
  std::vector<Json> effects{};     // objects without a mesh (emitters) under the root, after the pieces
};

// The template document of one part: a root with DpartParent, one object per mesh with
// DpartShape and DpartChild (flags from the look: lenses and beams keep their material, beams
// have no collider and are not merged), under the root or under its parent piece.
Json templateDocument(const std::string& name, const PartDesign& design);
// A document reference from the root to a piece: {"ref": "parent/…/piece"}.
Json pieceRef(const PartDesign& design, const std::string& piece);

}  // namespace partgen
