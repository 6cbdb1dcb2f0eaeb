#include "engine/render/GridLayer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

constexpr size_t kMaxSprites = 4096;  // the sprite table is one texture row wide

// Cells come from gl_InstanceID, corners from gl_VertexID: no per-vertex buffer at all. A cell
// that is hidden, or whose sprite lives in another pass's texture, collapses outside the clip
// volume. Rotation turns the texture corners, so the quad stays on its cell.
const char* kVertex = R"(#version 330 core
layout(location = 0) in uint aSprite;
layout(location = 1) in uint aFlags;
layout(location = 2) in vec4 aTint;
uniform mat4 u_Model;
uniform mat4 u_ViewProj;
uniform vec2 u_CellSize;
uniform int u_Width;
uniform int u_Slot;
uniform int u_SpriteCount;
uniform sampler2D u_SpriteTable;
out vec2 vUV;
out vec4 vTint;
flat out uint vHeat;
const vec2 kCorner[4] = vec2[4](vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 1));
const int kQuad[6] = int[6](0, 1, 2, 0, 2, 3);
void main() {
  int sprite = int(aSprite);
  bool visible = (aFlags & 4u) != 0u && sprite < u_SpriteCount;
  vec4 uv = visible ? texelFetch(u_SpriteTable, ivec2(sprite, 0), 0) : vec4(0);
  int slot = visible ? int(texelFetch(u_SpriteTable, ivec2(sprite, 1), 0).x) : -1;
  if (slot != u_Slot) {
    gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
    return;
  }
  int corner = kQuad[gl_VertexID];
  int rot = int(aFlags & 3u);
  vec2 c = kCorner[corner];
  vec2 t = kCorner[(corner + 4 - rot) % 4];
  vec2 cell = vec2(gl_InstanceID % u_Width, gl_InstanceID / u_Width);
  gl_Position = u_ViewProj * (u_Model * vec4((cell + c) * u_CellSize, 0.0, 1.0));
  vUV = mix(uv.xy, uv.zw, t);
  vTint = aTint;
  vHeat = (aFlags >> 3) & 1u;
}
)";

const char* kFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vTint;
flat in uint vHeat;
uniform sampler2D u_Atlas;
out vec4 fragColor;
void main() {
  vec4 tex = texture(u_Atlas, vUV);
  vec4 c = vHeat != 0u ? vec4(vTint.rgb, tex.a * vTint.a) : tex * vTint;
  if (c.a < 0.004) discard;
  fragColor = c;
}
)";

}  // namespace

GridLayer::GridLayer()
    : shader_(Shader::fromSource(
          "GridLayer", kVertex, kFragment,
          RenderState{.blend = true, .zWrite = false, .cull = CullMode::Off, .queue = 3000})) {}

GridLayer::~GridLayer() {
  if (context_ && context_ == glContextId()) {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &instances_);
    glDeleteTextures(1, &table_);
  }
}

void GridLayer::resize(int w, int h) {
  width_ = std::max(0, w);
  height_ = std::max(0, h);
  cells_.assign(static_cast<size_t>(width_) * height_, Cell{});
  resized_ = true;
  dirtyLo_ = dirtyHi_ = 0;
}

void GridLayer::setSprites(std::vector<Sprite> sprites) {
  if (sprites.size() > kMaxSprites) {
    Log::error("a grid layer holds at most " + std::to_string(kMaxSprites) +
               " sprites; the rest are left out");
    sprites.resize(kMaxSprites);
  }
  sprites_ = std::move(sprites);
  textures_.clear();
  spriteTable_.assign(sprites_.size() * 8, 0.0f);
  const size_t n = sprites_.size();
  for (size_t i = 0; i < n; ++i) {
    const Sprite& s = sprites_[i];
    glm::vec4 uv = s.uvRect();
    float slot = -1.0f;  // a sprite without texture never draws
    if (s.texture) {
      auto it = std::find(textures_.begin(), textures_.end(), s.texture);
      if (it == textures_.end()) it = textures_.insert(textures_.end(), s.texture);
      slot = static_cast<float>(it - textures_.begin());
    }
    // Row 0 of the table texture holds uv rects, row 1 the texture slots.
    for (int k = 0; k < 4; ++k) spriteTable_[i * 4 + k] = uv[k];
    spriteTable_[(n + i) * 4] = slot;
  }
  spritesDirty_ = true;
}

GridLayer::Cell* GridLayer::at(int x, int y) {
  return contains(x, y) ? &cells_[static_cast<size_t>(y) * width_ + x] : nullptr;
}

void GridLayer::touch(size_t i) {
  if (dirtyLo_ == dirtyHi_) {
    dirtyLo_ = i;
    dirtyHi_ = i + 1;
    return;
  }
  dirtyLo_ = std::min(dirtyLo_, i);
  dirtyHi_ = std::max(dirtyHi_, i + 1);
}

void GridLayer::setCell(int x, int y, int sprite, Color32 tint, int quarterTurns, bool visible) {
  Cell* c = at(x, y);
  if (!c) return;
  c->sprite = static_cast<uint16_t>(std::clamp(sprite, 0, 0xFFFF));
  c->tint = tint;
  c->flags =
      static_cast<uint8_t>((c->flags & kHeatMap) | (quarterTurns & kRotationMask) | (visible ? kVisible : 0));
  touch(static_cast<size_t>(c - cells_.data()));
}

void GridLayer::setSprite(int x, int y, int sprite) {
  if (Cell* c = at(x, y)) {
    c->sprite = static_cast<uint16_t>(std::clamp(sprite, 0, 0xFFFF));
    touch(static_cast<size_t>(c - cells_.data()));
  }
}

void GridLayer::setTint(int x, int y, Color32 tint) {
  if (Cell* c = at(x, y)) {
    c->tint = tint;
    touch(static_cast<size_t>(c - cells_.data()));
  }
}

void GridLayer::setRotation(int x, int y, int quarterTurns) {
  if (Cell* c = at(x, y)) {
    c->flags = static_cast<uint8_t>((c->flags & ~kRotationMask) | (((quarterTurns % 4) + 4) % 4));
    touch(static_cast<size_t>(c - cells_.data()));
  }
}

void GridLayer::setFlag(int x, int y, uint8_t flag, bool on) {
  if (Cell* c = at(x, y)) {
    c->flags = static_cast<uint8_t>(on ? c->flags | flag : c->flags & ~flag);
    touch(static_cast<size_t>(c - cells_.data()));
  }
}
void GridLayer::setVisible(int x, int y, bool visible) { setFlag(x, y, kVisible, visible); }
void GridLayer::setHeatMap(int x, int y, bool heatMap) { setFlag(x, y, kHeatMap, heatMap); }

GridLayer::Cell GridLayer::cell(int x, int y) const {
  return contains(x, y) ? cells_[static_cast<size_t>(y) * width_ + x] : Cell{};
}

bool GridLayer::prepareGl() {
  if (!glContextId()) return false;
  if (context_ == glContextId()) return true;
  context_ = glContextId();
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &instances_);
  glGenTextures(1, &table_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  const GLsizei stride = sizeof(Cell);
  glEnableVertexAttribArray(0);
  glVertexAttribIPointer(0, 1, GL_UNSIGNED_SHORT, stride, reinterpret_cast<void*>(offsetof(Cell, sprite)));
  glVertexAttribDivisor(0, 1);
  glEnableVertexAttribArray(1);
  glVertexAttribIPointer(1, 1, GL_UNSIGNED_BYTE, stride, reinterpret_cast<void*>(offsetof(Cell, flags)));
  glVertexAttribDivisor(1, 1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(Cell, tint)));
  glVertexAttribDivisor(2, 1);
  glBindTexture(GL_TEXTURE_2D, table_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  resized_ = spritesDirty_ = true;
  return true;
}

void GridLayer::upload() {
  if (!prepareGl()) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  if (resized_) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cells_.size() * sizeof(Cell)), cells_.data(),
                 GL_DYNAMIC_DRAW);
    resized_ = false;
  } else if (dirtyHi_ > dirtyLo_) {
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(dirtyLo_ * sizeof(Cell)),
                    static_cast<GLsizeiptr>((dirtyHi_ - dirtyLo_) * sizeof(Cell)), &cells_[dirtyLo_]);
  }
  dirtyLo_ = dirtyHi_ = 0;
  if (spritesDirty_ && !sprites_.empty()) {
    glBindTexture(GL_TEXTURE_2D, table_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, static_cast<GLsizei>(sprites_.size()), 2, 0, GL_RGBA, GL_FLOAT,
                 spriteTable_.data());
    spritesDirty_ = false;
  }
}

void GridLayer::drawItem(int, const DrawContext& context) {
  if (cells_.empty() || sprites_.empty() || !shader_->use()) return;
  upload();
  const glm::mat4& model = transform()->localToWorldMatrix();
  gfx::applyRenderState(shader_->state(), gfx::isMirrored(model));
  gfx::setObjectMatrices(*shader_, model, context);
  glUniform2f(shader_->location("u_CellSize"), cellSize_.x, cellSize_.y);
  glUniform1i(shader_->location("u_Width"), width_);
  glUniform1i(shader_->location("u_SpriteCount"), static_cast<GLint>(sprites_.size()));
  glUniform1i(shader_->location("u_SpriteTable"), 1);
  glUniform1i(shader_->location("u_Atlas"), 0);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, table_);
  glBindVertexArray(vao_);
  const GLsizei count = static_cast<GLsizei>(cells_.size());
  for (size_t slot = 0; slot < textures_.size(); ++slot) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_[slot]->glName());
    glUniform1i(shader_->location("u_Slot"), static_cast<GLint>(slot));
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, count);
    gfx::countDraw(context);
  }
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
