/*
 * Turns a render state, a model matrix and a camera's draw context into GL calls, ending in one
 * sub-mesh draw. The uniform helpers write to the program in use, so the shader has to be bound
 * before them, as drawMesh does.
 */
#include "engine/render/Graphics.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/lighting/Light.h"
#include "engine/lighting/LightingGlsl.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine::gfx {

// Scale (-1, 1, 1) gives determinant -1, mirrored; two negative axes give +1, which is only a
// rotation.
bool isMirrored(const glm::mat4& model) { return glm::determinant(glm::mat3(model)) < 0.0f; }

void applyRenderState(const RenderState& s, bool mirrored) {
  if (s.blend) {
    glEnable(GL_BLEND);
    // Alpha has its own source factor, so coverage adds up in the target: 0.5 over 0.5 gives 0.5 +
    // 0.5 * 0.5 = 0.75, where the colour's factor would leave 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  glDepthMask(s.zWrite ? GL_TRUE : GL_FALSE);
  if (s.cull == CullMode::Back) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  } else {
    glDisable(GL_CULL_FACE);
  }
  // Clockwise is front in our left-handed world; the view's Z flip keeps screen winding as seen.
  glFrontFace(mirrored ? GL_CCW : GL_CW);
}

void setObjectMatrices(Shader& shader, const glm::mat4& model, const DrawContext& c) {
  glUniformMatrix4fv(shader.location("u_Model"), 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix4fv(shader.location("u_ViewProj"), 1, GL_FALSE, glm::value_ptr(c.viewProjection));
  // The inverse transpose keeps normals at right angles to a surface under uneven scale. Their
  // length is not kept: scale (2, 1, 1) halves a normal's x.
  glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix3fv(shader.location("u_NormalMatrix"), 1, GL_FALSE, glm::value_ptr(normal));
}

void setLighting(Shader& shader, const DrawContext& c) {
  const int useLights = shader.location("u_useLights");
  if (!c.lights || useLights < 0) return;
  // Any Light on replaces the global light values, even when none reaches this view.
  glUniform1i(useLights, Light::enabledLights().empty() ? 0 : 1);
  LightingGlsl::upload(shader.program(), c.cameraPosition, *c.lights);
}

void drawMesh(Mesh& mesh, int subMesh, const Material& material, const glm::mat4& model,
              const DrawContext& c) {
  Shader* shader = material.shader().get();
  // Leaves before any state is touched or a draw counted when the shader or the mesh cannot be
  // used.
  if (!shader || !shader->use() || !mesh.bind()) return;
  applyRenderState(shader->state(), isMirrored(model));
  setObjectMatrices(*shader, model, c);
  setLighting(*shader, c);
  shader->applyProperties(&material);
  if (mesh.cullRun()) {
    const glm::mat4 localToClip = c.viewProjection * model;
    mesh.drawSubMesh(subMesh, &localToClip);
  } else {
    mesh.drawSubMesh(subMesh);
  }
  countDraw(c);
}

}  // namespace engine::gfx
