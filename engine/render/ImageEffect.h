// ImageEffect: a full-screen pass on a camera. After the camera has drawn, its viewport is
// copied into a texture and drawn back over the viewport through the material the effect
// hands out; an effect that hands out none leaves the image as it is.
#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Camera;
class Material;
class Shader;
class Texture;
class Texture2D;

class ImageEffect : public Component {
 public:
  ~ImageEffect() override;

  // Runs the enabled effects on the camera's object, in component order, into the bound
  // framebuffer (the camera's target) over the camera's viewport. Needs a GL context.
  static void applyAll(Camera& camera);

  // A distortion pass: the image read through "_MainTex" at offsets taken from the red and
  // green of "_DistortionMap" (0.5 is no offset; "_Strength" in UV units, drifting with
  // "_Time"), then tinted by "_ColorMask".
  static std::shared_ptr<Shader> distortionShader();

 protected:
  // The material to draw `source` (the camera's image) through, or null to leave it unchanged.
  virtual std::shared_ptr<Material> imageMaterial() = 0;

 private:
  std::shared_ptr<Texture2D> grab_;  // the copied viewport, remade when its size changes
};

}  // namespace engine
