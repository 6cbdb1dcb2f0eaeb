/*
 * Runs full-screen effects over what a camera has just drawn. For each active effect on the
 * camera's object, applyAll copies the camera's pixel rectangle from the framebuffer into a
 * texture the effect keeps, sets it as the material's main texture and draws a screen-covering
 * quad with that material. The copy is repeated per effect, so a later effect works on the output
 * of earlier ones. A ready-made distortion shader is supplied for such materials.
 */
#include "engine/render/ImageEffect.h"

#include <epoxy/gl.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

namespace engine {

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUV;
out vec2 vUV;
void main() {
  vUV = aUV;
  gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}
)";

// Map values are centred on 0.5, so a red of 1.0 at strength 0.01 shifts the lookup by 0.005 of
// the width. The clamp keeps shifted lookups inside the grabbed picture.
const char* kDistortion = R"(#version 330 core
in vec2 vUV;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform sampler2D _DistortionMap;
uniform vec4 _ColorMask;
uniform float _Strength;
uniform float _Time;
void main() {
  vec2 drift = vec2(_Time * 0.031, _Time * 0.017);
  vec2 d = texture(_DistortionMap, vUV * 2.0 + drift).rg - 0.5;
  vec2 uv = clamp(vUV + d * _Strength, vec2(0.0), vec2(1.0));
  fragColor = vec4(texture(_MainTex, uv).rgb * _ColorMask.rgb, 1.0);
}
)";

// Clip-space corners; the quad's UVs run 0..1 over them.
Mesh& screenQuad() {
  static const std::shared_ptr<Mesh> quad = makeQuad(2.0f, 2.0f);
  return *quad;
}

}  // namespace

ImageEffect::~ImageEffect() = default;

std::shared_ptr<Shader> ImageEffect::distortionShader() {
  static const std::shared_ptr<Shader> shader = Shader::fromSource(
      "Hidden/Distortion", kVertex, kDistortion, {.blend = false, .zWrite = false, .cull = CullMode::Off},
      {{"_ColorMask", glm::vec4(1.0f)}, {"_Strength", 0.01f}, {"_Time", 0.0f}});
  return shader;
}

void ImageEffect::applyAll(Camera& camera) {
  if (!glContextId()) return;
  const Rect r = camera.pixelRect();
  const int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
  const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
  if (w <= 0 || h <= 0) return;
  for (ImageEffect* effect : camera.gameObject()->getComponents<ImageEffect>()) {
    if (!effect->isActiveAndEnabled()) continue;
    std::shared_ptr<Material> material = effect->imageMaterial();
    if (!material) continue;
    // A reference, so a replacement texture stays with the effect and is reused until the
    // rectangle's size changes.
    std::shared_ptr<Texture2D>& grab = effect->grab_;
    if (!grab || grab->width() != w || grab->height() != h) grab = std::make_shared<Texture2D>(w, h);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, grab->glName());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, w, h);
    material->setMainTexture(grab);
    // The quad lies at a fixed depth, so scene depth left in the buffer could otherwise hide parts
    // of it.
    glDisable(GL_DEPTH_TEST);
    DrawContext context;
    context.camera = &camera;
    gfx::drawMesh(screenQuad(), 0, *material, glm::mat4(1.0f), context);
    glEnable(GL_DEPTH_TEST);
  }
}

}  // namespace engine
