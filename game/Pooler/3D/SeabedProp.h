// The "SeabedProp" document type of the seabed prop templates: a mesh renderer whose small mesh
// (a plant or a rock) is made in code from a kind, a seed and a colour, so the templates carry
// a few numbers and no model files.
//   {"type": "SeabedProp", "kind": "rock"|"kelp"|"grass"|"coral"|"sponge"|"tube",
//    "seed": n, "color": [r, g, b, a]}
// Props are many and alike: every instance of one (kind, seed, colour) shares one mesh, and
// every prop shares one material, so pooled props cost no uploads when they are reused.
#pragma once
#include <glm/vec4.hpp>
#include <memory>
#include <string>

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace game {

class SeabedProp {
 public:
  static void registerType();
  // The shared mesh of a kind; null for an unknown kind. Origin at the foot, +Y up.
  static std::shared_ptr<engine::Mesh> mesh(const std::string& kind, int seed, glm::vec4 color);
  // The one material of every prop (lit vertex colours).
  static std::shared_ptr<engine::Material> material();
};

}  // namespace game
