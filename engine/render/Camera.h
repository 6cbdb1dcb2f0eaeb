// Camera: perspective (vertical field of view) or orthographic (half height), drawing the
// renderers whose layer is in its culling mask into the screen or a render texture, inside a
// viewport rectangle. Cameras draw in depth order, lowest first.
//
// Screen points are pixels of the target (origin bottom-left); their z is the distance in
// front of the camera along its forward axis.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/render/Color.h"

namespace engine {

class RenderTexture;

enum class ClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  // Enabled cameras on active objects, in the order they were enabled.
  static const std::vector<Camera*>& active();
  // The first enabled camera tagged "MainCamera", else null.
  static Camera* main();

  bool orthographic = false;
  float fieldOfView = 60.0f;      // vertical, degrees
  float orthographicSize = 5.0f;  // half the view height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  uint32_t cullingMask = 0xFFFFFFFFu;  // bit n draws layer n
  ClearFlags clearFlags = ClearFlags::SolidColor;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport, fractions of the target
  std::shared_ptr<RenderTexture> targetTexture;

  // The viewport in target pixels.
  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }
  float aspect() const;
  bool drawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

  // World to GL eye space: the inverse camera pose followed by a Z flip, since our world is
  // left-handed and GL's eye looks down -Z.
  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix() const;

  glm::vec3 worldToScreenPoint(glm::vec3 world) const;
  glm::vec3 screenToWorldPoint(glm::vec3 screen) const;
  glm::vec3 worldToViewportPoint(glm::vec3 world) const;
  glm::vec3 viewportToWorldPoint(glm::vec3 viewport) const;
  // From the near plane through the screen point.
  Ray screenPointToRay(glm::vec2 screen) const;

  // Draws now into the target (thumbnails). Needs a GL context; does nothing otherwise.
  void render();

  void onEnable() override;
  void onDisable() override;

 private:
  glm::mat4 poseMatrix() const;  // position and rotation, no scale
};

}  // namespace engine
