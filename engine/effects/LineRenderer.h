// A polyline drawn as a flat ribbon that turns to face the camera, with a width along its length
// and a colour gradient from the first point (0) to the last (1) by distance travelled. Drawn
// by every camera as the ribbon facing it.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/effects/ColorGradient.h"
#include "engine/effects/EffectMesh.h"
#include "engine/render/Renderer.h"

namespace engine {

struct LineVertex {
  glm::vec3 position;
  glm::vec4 color;
};

struct LineGeometry {
  std::vector<LineVertex> vertices;  // two per point: left and right edge of the ribbon
  std::vector<uint32_t> indices;     // triangles
};

class LineRenderer : public Renderer {
 public:
  // Points in world space, or in this object's space when useWorldSpace is false.
  std::vector<glm::vec3> positions;
  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  ColorGradient colorGradient;
  // Null draws with EffectMesh's default: unlit gradient colours, blended.
  std::shared_ptr<Material> material;

  void setPositions(std::vector<glm::vec3> points) { positions = std::move(points); }
  void setWidth(float width) { startWidth = endWidth = width; }
  void setColors(glm::vec4 start, glm::vec4 end) { colorGradient = ColorGradient(start, end); }

  // World-space ribbon as seen from `eye`. Empty with fewer than two distinct points.
  LineGeometry build(glm::vec3 eye) const;

  int itemQueue(int item) const override;
  void drawItem(int item, const DrawContext& context) override;

 private:
  EffectMesh mesh_;
};

}  // namespace engine
