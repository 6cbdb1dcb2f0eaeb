// Light components: directional, point and spot. Enabled lights list themselves, so the renderer
// gathers them without walking the scene.
#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
 public:
  Light() = default;
  explicit Light(LightType type) : type_(type) {}
  ~Light() override;

  LightType type() const { return type_; }
  void setType(LightType type) { type_ = type; }
  glm::vec3 color() const { return color_; }
  void setColor(glm::vec3 color) { color_ = color; }
  float intensity() const { return intensity_; }
  void setIntensity(float intensity) { intensity_ = intensity < 0.0f ? 0.0f : intensity; }
  // Point and spot: the distance at which the light has faded to nothing.
  float range() const { return range_; }
  void setRange(float range) { range_ = range < 0.0f ? 0.0f : range; }
  // Spot: full cone angle in degrees, clamped to 1..179.
  float spotAngle() const { return spotAngle_; }
  void setSpotAngle(float degrees);

  // Lights that are active and enabled, in the order they came on. Main thread only.
  static const std::vector<Light*>& enabledLights();

  void onEnable() override;
  void onDisable() override;

 private:
  LightType type_ = LightType::Point;
  glm::vec3 color_{1.0f};
  float intensity_ = 1.0f;
  float range_ = 10.0f;
  float spotAngle_ = 30.0f;
};

}  // namespace engine
