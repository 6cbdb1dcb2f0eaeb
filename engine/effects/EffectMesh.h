// World-space triangles an effect (line, particles) refills for each camera and draws with its
// material, or with the shared default: unlit vertex colour, alpha blended, both sides.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class EffectMesh {
 public:
  std::vector<glm::vec3> positions;
  std::vector<Color32> colors;
  std::vector<glm::vec2> uv;
  std::vector<uint32_t> indices;

  void clear();
  // Uploads what was filled and draws it; nothing when empty.
  void draw(const Material* material, const DrawContext& context);
  // The built-in "Sprite" shader, white.
  static const std::shared_ptr<Material>& defaultMaterial();

 private:
  Mesh mesh_;
};

}  // namespace engine
