// What one camera's pass hands each renderer, and the GL state helpers renderers share.
#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Shader.h"

namespace engine {

class Camera;
class Material;
class Mesh;
struct PackedLight;

struct DrawContext {
  Camera* camera = nullptr;
  glm::mat4 view{1.0f};  // GL eye space (Z flipped from our left-handed world)
  glm::mat4 projection{1.0f};
  glm::mat4 viewProjection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  glm::vec3 cameraForward{0.0f, 0.0f, 1.0f};
  const std::vector<PackedLight>* lights = nullptr;  // gathered once per camera
  int* drawCalls = nullptr;                          // counted for stats and tests
};

namespace gfx {

// Blending, depth writes and culling of the state; a mirrored model (negative determinant)
// turns the front-face winding round so its faces are not culled inside out.
void applyRenderState(const RenderState& state, bool mirrored);
// Sets u_Model, u_ViewProj and u_NormalMatrix of the bound shader.
void setObjectMatrices(Shader& shader, const glm::mat4& model, const DrawContext& context);
bool isMirrored(const glm::mat4& model);
// Uploads the context's lights and the environment to a lit shader that is in use; others
// (no "u_useLights") are left alone.
void setLighting(Shader& shader, const DrawContext& context);
// One sub-mesh with a material: render state, matrices, lighting, properties, draw call.
void drawMesh(Mesh& mesh, int subMesh, const Material& material, const glm::mat4& model,
              const DrawContext& context);
inline void countDraw(const DrawContext& c) {
  if (c.drawCalls) ++*c.drawCalls;
}

}  // namespace gfx
}  // namespace engine
