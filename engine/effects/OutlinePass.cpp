/*
 * Draws outlines one at a time through two offscreen targets the size of the camera's view. Each
 * outline's meshes fill the mask, a row pass stores horizontal distances to it, and a column pass
 * combines those with vertical distances and paints the band into the camera's target. Splitting
 * the search by rows and columns costs two short loops per pixel instead of a full square of
 * reads. The targets are reused by the next outline, so each one must be finished before another
 * starts.
 */
#include "engine/effects/OutlinePass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/Outline.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

const char* kMaskVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 u_Model;
uniform mat4 u_ViewProj;
void main() { gl_Position = u_ViewProj * (u_Model * vec4(aPosition, 1.0)); }
)";
const char* kMaskFragment = R"(#version 330 core
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";
// The 2 by 2 quad already spans clip space from -1 to 1, so it covers the viewport without any
// matrix.
const char* kScreenVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
void main() { gl_Position = vec4(aPosition.xy, 0.0, 1.0); }
)";
// Pass 1, along rows: the distance to the nearest mask pixel within the radius (255: none).
const char* kSpreadFragment = R"(#version 330 core
uniform sampler2D u_mask;
uniform int u_radius;
out vec4 fragColor;
void main() {
  ivec2 size = textureSize(u_mask, 0);
  ivec2 p = ivec2(gl_FragCoord.xy);
  float best = 255.0;
  for (int dx = -u_radius; dx <= u_radius; ++dx) {
    int x = p.x + dx;
    if (x >= 0 && x < size.x && texelFetch(u_mask, ivec2(x, p.y), 0).r > 0.5)
      best = min(best, float(abs(dx)));
  }
  fragColor = vec4(best / 255.0);
}
)";
// Pass 2, along columns: the squared distance to the mask; inside the radius and outside the
// object the pixel takes the outline colour.
const char* kBandFragment = R"(#version 330 core
uniform sampler2D u_mask;
uniform sampler2D u_spread;
uniform int u_radius;
uniform ivec2 u_origin;
uniform vec4 u_outlineColor;
out vec4 fragColor;
void main() {
  ivec2 size = textureSize(u_mask, 0);
  ivec2 p = ivec2(gl_FragCoord.xy) - u_origin;
  if (texelFetch(u_mask, p, 0).r > 0.5) discard;
  float best = 1e9;
  for (int dy = -u_radius; dy <= u_radius; ++dy) {
    int y = p.y + dy;
    if (y < 0 || y >= size.y) continue;
    float h = texelFetch(u_spread, ivec2(p.x, y), 0).r * 255.0;
    if (h < 254.5) best = min(best, h * h + float(dy * dy));
  }
  if (best > float(u_radius * u_radius) + 0.5) discard;
  fragColor = u_outlineColor;
}
)";

// Created on the first draw that has an outline and a camera, then shared by later draws; creation
// needs a current GL context.
struct Resources {
  std::shared_ptr<Shader> mask = Shader::fromSource("Outline/Mask", kMaskVertex, kMaskFragment, {});
  std::shared_ptr<Shader> spread = Shader::fromSource("Outline/Spread", kScreenVertex, kSpreadFragment, {});
  std::shared_ptr<Shader> band = Shader::fromSource("Outline/Band", kScreenVertex, kBandFragment, {});
  std::shared_ptr<Mesh> screenQuad = makeQuad(2.0f, 2.0f);
  std::unique_ptr<RenderTexture> maskTarget, spreadTarget;  // sized to the camera's viewport

  // Both targets change size together because the band shader reads them at the same pixel
  // coordinates. False means one of them could not be bound, and draw() gives up.
  bool fit(int w, int h) {
    if (!maskTarget || maskTarget->width() != w || maskTarget->height() != h) {
      maskTarget = std::make_unique<RenderTexture>(w, h, 0);
      spreadTarget = std::make_unique<RenderTexture>(w, h, 0);
    }
    return maskTarget->bind() && spreadTarget->bind();
  }
};

Resources& resources() {
  static Resources r;
  return r;
}

// The shader must already be in use, because glUniform1i writes to the current program. Textures
// read by the same pass need different units.
void bindTexture(Shader& shader, const char* uniform, int unit, Texture& texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture.glName());
  glUniform1i(shader.location(uniform), unit);
}

// The object's visible meshes into the mask, all in white.
bool drawMask(const Outline& outline, Resources& res, const DrawContext& ctx) {
  bool any = false;
  for (MeshRenderer* r : outline.gameObject()->getComponentsInChildren<MeshRenderer>()) {
    // Takes in the meshes of child objects too, but only those this camera would draw, so a hidden
    // child leaves no outline.
    if (!r->isActiveAndEnabled() || !r->mesh() || !ctx.camera->drawsLayer(r->gameObject()->layer())) continue;
    if (!res.mask->use() || !r->mesh()->bind()) continue;
    gfx::setObjectMatrices(*res.mask, r->transform()->localToWorldMatrix(), ctx);
    for (int i = 0; i < r->mesh()->subMeshCount(); ++i) r->mesh()->drawSubMesh(i);
    gfx::countDraw(ctx);
    any = true;
  }
  // False tells draw() that the mask is still blank and both screen passes can be skipped.
  return any;
}

void drawScreenQuad(Resources& res, const DrawContext& ctx) {
  if (!res.screenQuad->bind()) return;
  res.screenQuad->drawSubMesh(0);
  gfx::countDraw(ctx);
}

}  // namespace

void OutlinePass::draw(const DrawContext& ctx) {
  const std::vector<Outline*>& outlines = Outline::enabledOutlines();
  if (outlines.empty() || !ctx.camera) return;
  Camera& camera = *ctx.camera;
  const Rect view = camera.pixelRect();
  const int x = static_cast<int>(view.x), y = static_cast<int>(view.y);
  const int w = static_cast<int>(view.width), h = static_cast<int>(view.height);
  Resources& res = resources();
  if (!res.fit(w, h)) return;

  // With the depth test off, hidden parts of the object still enter the mask. The scissor test has
  // to go as well: it also limits glClear, and the camera's rectangle need not line up with the
  // offscreen targets.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  for (const Outline* outline : outlines) {
    // A width of 10.4 becomes 10 and 100 becomes 64, while 0.3 rounds to 0 and draws nothing.
    const int radius = std::clamp(static_cast<int>(std::lround(outline->width)), 0, kMaxWidth);
    if (radius == 0) continue;
    // Blending must be off here: the row pass writes its distance to alpha too, and blending would
    // alter the stored values.
    const RenderState plain{.blend = false, .zWrite = false, .cull = CullMode::Off};
    gfx::applyRenderState(plain, false);
    res.maskTarget->bind();
    // The view's lower-left corner sits at pixel (0, 0) of the mask, wherever the view lies in the
    // camera's target.
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!drawMask(*outline, res, ctx)) continue;

    res.spreadTarget->bind();
    if (!res.spread->use()) continue;
    bindTexture(*res.spread, "u_mask", 0, *res.maskTarget);
    glUniform1i(res.spread->location("u_radius"), radius);
    drawScreenQuad(res, ctx);

    if (camera.targetTexture)
      camera.targetTexture->bind();
    else
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(x, y, w, h);
    if (!res.band->use()) continue;
    gfx::applyRenderState({.blend = true, .zWrite = false, .cull = CullMode::Off}, false);
    bindTexture(*res.band, "u_mask", 0, *res.maskTarget);
    bindTexture(*res.band, "u_spread", 1, *res.spreadTarget);
    // Must equal the radius of the row pass, which looked no further than that. With radius 5, a
    // mask pixel 3 columns and 4 rows away gives 9 + 16 = 25 and is painted; 4 and 4 give 32 and
    // are not.
    glUniform1i(res.band->location("u_radius"), radius);
    // Turns target pixels back into mask pixels: with the view at (100, 50), pixel (130, 60) reads
    // the mask at (30, 10).
    glUniform2i(res.band->location("u_origin"), x, y);
    glUniform4fv(res.band->location("u_outlineColor"), 1, &outline->color.x);
    drawScreenQuad(res, ctx);
  }
  // An outline skipped halfway can leave an offscreen target bound, so the camera's target and
  // rectangle are set again here whatever the loop did.
  glActiveTexture(GL_TEXTURE0);
  if (camera.targetTexture)
    camera.targetTexture->bind();
  else
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, w, h);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
