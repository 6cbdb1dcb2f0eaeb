// UnderwaterEffect: the 3D camera's full-screen underwater pass, a slow wobble of the image
// with a blue-green colour mask. It runs while the setting renderUnderwaterEffect is on and the
// camera's Underwater look is under the surface; otherwise the image stays as drawn.
#pragma once
#include <glm/vec4.hpp>
#include <memory>

#include "engine/render/ImageEffect.h"

namespace engine {
class Material;
class Shader;
class Texture2D;
}  // namespace engine

namespace game {

class UnderwaterEffect : public engine::ImageEffect {
 public:
  // The distortion texture: smooth red and green noise around 0.5, tiling.
  static std::shared_ptr<engine::Texture2D> makeDistortionMap(int size = 64);

  std::shared_ptr<engine::Shader> briSatConShader;
  std::shared_ptr<engine::Texture2D> distortionMap;
  glm::vec4 colorMask{0.82f, 0.95f, 1.0f, 1.0f};

  // Made from briSatConShader on first use; null when it cannot be.
  std::shared_ptr<engine::Material> material();

  void awake() override;

 protected:
  std::shared_ptr<engine::Material> imageMaterial() override;

 private:
  std::shared_ptr<engine::Material> briSatConMaterial_;
};

}  // namespace game
