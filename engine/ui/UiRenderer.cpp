/*
 * Uploads a draw list's vertices and indices into shared streaming buffers and issues one indexed
 * draw for each non-empty batch. draw() first calls prepare(), which ties the vertex array, the
 * buffers and the glyph textures to the current GL context and drops them when that context
 * changes. For each batch it then sets the scissor box and asks textureFor() for a texture name,
 * which uploads a glyph atlas on demand. GL must be current on the calling thread, otherwise
 * draw() does nothing and returns 0.
 */
#include "engine/ui/UiRenderer.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/ui/GlyphAtlas.h"

namespace engine::ui {
namespace {

// Maps pixels to clip space: on an 800 pixel wide screen x = 400 gives 0 and x = 800 gives 1. Both
// origins are bottom-left, so y needs no flip.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 u_Screen;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = vec4(aPos / u_Screen * 2.0 - 1.0, 0.0, 1.0);
})";

const char* kFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
uniform sampler2D u_Tex;
out vec4 fragColor;
void main() { fragColor = texture(u_Tex, vUV) * vColor; })";

}  // namespace

UiRenderer::~UiRenderer() { release(); }

// Deletes the GL names only while their own context is current, since the same numbers in another
// context may belong to other objects. The members are reset either way, which makes prepare()
// build new ones.
void UiRenderer::release() {
  if (context_ && context_ == glContextId()) {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    for (auto& [atlas, tex] : atlases_) glDeleteTextures(1, &tex.name);
  }
  vao_ = vbo_ = ibo_ = 0;
  atlases_.clear();
  context_ = 0;
}

bool UiRenderer::prepare() {
  uint64_t ctx = glContextId();
  if (!ctx) return false;
  if (ctx != context_) {
    release();  // names of another context are not ours to use
    context_ = ctx;
  }
  if (!shader_)
    shader_ = Shader::fromSource("UI", kVertex, kFragment,
                                 RenderState{.blend = true, .zWrite = false, .cull = CullMode::Off});
  if (!shader_->use()) return false;
  // A non-zero vao_ means the buffers and attribute layout already exist in this context.
  if (vao_) return true;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The vertex array records this binding, so it has to be made while vao_ is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  // GL_TRUE normalises the colour bytes, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                        reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glBindVertexArray(0);
  return true;
}

// Finds or creates the GL texture for a batch. It may bind textures on the active unit itself, so
// the caller binds the result afterwards. A sprite without a key falls through to the white
// texture, which leaves the vertex colour.
unsigned UiRenderer::textureFor(const UiTextureRef& ref) {
  switch (ref.kind) {
    case UiTextureKind::Sprite:
      if (ref.key) return static_cast<Texture*>(const_cast<void*>(ref.key))->glName();
      break;
    case UiTextureKind::Glyphs: {
      auto* atlas = static_cast<const GlyphAtlas*>(ref.key);
      AtlasTexture& t = atlases_[atlas];
      if (!t.name) {
        glGenTextures(1, &t.name);
        glBindTexture(GL_TEXTURE_2D, t.name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Sampling yields (1, 1, 1, coverage), so the one fragment shader tints glyphs and sprites
        // alike.
        const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};  // coverage is alpha
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
      }
      // The whole atlas is uploaded again, but only when its version has moved on since the last
      // upload.
      if (t.version != atlas->version()) {
        // Row 0 of the atlas is its top and lands at v = 0; glyph UVs are made that way.
        glBindTexture(GL_TEXTURE_2D, t.name);
        // Rows are tightly packed single bytes; the default alignment of 4 would skew any atlas
        // whose width is not a multiple of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas->width(), atlas->height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas->pixels().data());
        t.version = atlas->version();
      }
      return t.name;
    }
    case UiTextureKind::White: break;
  }
  return Texture2D::white()->glName();
}

int UiRenderer::draw(const UiDrawList& list, glm::ivec2 screen) {
  // prepare() is tested last, so an empty list or screen touches no GL state.
  if (list.batches.empty() || screen.x <= 0 || screen.y <= 0 || !prepare()) return 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screen.x, screen.y);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that the target's coverage adds up properly: alpha 0.5 over an
  // opaque pixel gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glUniform2f(shader_->location("u_Screen"), static_cast<float>(screen.x), static_cast<float>(screen.y));
  glUniform1i(shader_->location("u_Tex"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
               list.vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
               list.indices.data(), GL_STREAM_DRAW);
  int calls = 0;
  for (const UiBatch& b : list.batches) {
    if (b.indexCount == 0) continue;
    if (b.clipped) {
      // Rounds outwards so partly covered edge pixels stay visible: x = 10.4 with width 20.2
      // becomes 10 to 31. The size is held at 0 or more because glScissor rejects negative sizes.
      GLint x0 = static_cast<GLint>(std::floor(b.clip.x)), y0 = static_cast<GLint>(std::floor(b.clip.y));
      GLint x1 = static_cast<GLint>(std::ceil(b.clip.x + b.clip.width));
      GLint y1 = static_cast<GLint>(std::ceil(b.clip.y + b.clip.height));
      glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    } else {
      // The scissor test stays on for the whole loop, so an unclipped batch must reset the box
      // left by the one before.
      glScissor(0, 0, screen.x, screen.y);
    }
    unsigned tex = textureFor(b.texture);
    glBindTexture(GL_TEXTURE_2D, tex);
    // With an index buffer bound the last argument is a byte offset: firstIndex 6 starts at byte
    // 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(b.firstIndex) * sizeof(uint32_t)));
    ++calls;
  }
  glBindVertexArray(0);
  // Scissor and depth mask also limit glClear, so leaving them set would spoil a later clear.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  return calls;
}

}  // namespace engine::ui
