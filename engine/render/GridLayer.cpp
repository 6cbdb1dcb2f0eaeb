/*
 * Draws a grid of sprite cells with few draw calls, however many cells are in view. Setters change
 * cells in memory and mark what is stale; drawItem then uploads the changes, finds the span of
 * cells in view, lists those that show something and draws them. Cells with the tiled sprite come
 * first, in one quad whose colours are kept while view and cells stand still, and the others
 * follow as one indexed draw. Sprites are copied into a shared atlas, so no texture changes
 * between cells.
 */
#include "engine/render/GridLayer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// The atlas grows in height only, by doubling, and its fixed width keeps the row stride, so packed
// texels need not move. At full height it takes 1024 * 16384 * 4 bytes, 64 MiB.
constexpr int kAtlasWidth = 1024;
constexpr int kAtlasMaxHeight = 16384;
constexpr int kFirstAtlasHeight = 64;
// Stored per sprite in the table's second row and compared as whole numbers in the vertex shader:
// 0 hides the cell, 2 selects the bilinear sampler. A changed value has to change there too.
constexpr float kNoTexture = 0.0f, kPoint = 1.0f, kBilinear = 2.0f;

// Four vertices per shown cell of the drawn span, one indexed draw (a software GL runs an
// instanced draw instance by instance, at many times the cost, and most cells of a grid in view
// are hidden): the cell's index comes from the list of shown cells at gl_VertexID / 4, its data
// from the cell buffer, the corner from gl_VertexID % 4. A hidden cell collapses outside the
// clip volume. Rotation turns the texture corners, so the quad stays on its cell.
const char* kVertex = R"(#version 330 core
uniform mat4 u_Model;
uniform mat4 u_ViewProj;
uniform vec2 u_CellSize;
uniform int u_Width;
uniform int u_SpriteCount;
uniform usamplerBuffer u_Cells;
uniform usamplerBuffer u_Shown;
uniform sampler2D u_SpriteTable;
out vec2 vUV;
out vec4 vTint;
flat out uint vHeat;
flat out uint vFilter;
const vec2 kCorner[4] = vec2[4](vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 1));
void main() {
  int index = int(texelFetch(u_Shown, gl_VertexID / 4).x);
  ivec2 cell = ivec2(index % u_Width, index / u_Width);
  uvec2 data = texelFetch(u_Cells, index).xy;
  int sprite = int(data.x & 0xFFFFu);
  uint flags = (data.x >> 16) & 0xFFu;
  bool visible = (flags & 4u) != 0u && sprite < u_SpriteCount;
  uint sampling = visible ? uint(texelFetch(u_SpriteTable, ivec2(sprite, 1), 0).x) : 0u;
  if (sampling == 0u) {
    gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
    return;
  }
  vec4 uv = texelFetch(u_SpriteTable, ivec2(sprite, 0), 0);
  int corner = gl_VertexID % 4;
  int rot = int(flags & 3u);
  vec2 c = kCorner[corner];
  vec2 t = kCorner[(corner + 4 - rot) % 4];
  gl_Position = u_ViewProj * (u_Model * vec4((vec2(cell) + c) * u_CellSize, 0.0, 1.0));
  vUV = mix(uv.xy, uv.zw, t);
  vTint = vec4(uvec4(data.y, data.y >> 8, data.y >> 16, data.y >> 24) & 0xFFu) / 255.0;
  vHeat = (flags >> 3) & 1u;
  vFilter = sampling;
}
)";

// The atlas is bound twice, through a point and a bilinear sampler: each sprite reads it the
// way its own texture was filtered.
const char* kFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vTint;
flat in uint vHeat;
flat in uint vFilter;
uniform sampler2D u_AtlasPoint;
uniform sampler2D u_AtlasBilinear;
out vec4 fragColor;
void main() {
  vec4 tex = vFilter == 2u ? texture(u_AtlasBilinear, vUV) : texture(u_AtlasPoint, vUV);
  vec4 c = vHeat != 0u ? vec4(vTint.rgb, tex.a * vTint.a) : tex * vTint;
  if (c.a < 0.004) discard;
  fragColor = c;
}
)";

// The cells showing the tiled sprite, all in one quad over the drawn span: each pixel looks up
// its cell and draws what the cell's own quad would (a software GL pays dearly per small
// triangle, and a builder's grid is thousands of alike empty cells). Lean, as it covers the view.
const char* kTiledVertex = R"(#version 330 core
uniform mat4 u_Model;
uniform mat4 u_ViewProj;
uniform vec2 u_CellSize;
uniform ivec4 u_Span;
out vec2 vCell;
const vec2 kCorner[4] = vec2[4](vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 1));
void main() {
  vCell = mix(vec2(u_Span.xy), vec2(u_Span.zw), kCorner[gl_VertexID]);
  gl_Position = u_ViewProj * (u_Model * vec4(vCell * u_CellSize, 0.0, 1.0));
}
)";

// The span's far end is exclusive, so the clamp keeps a coordinate right on it inside: with a span
// of 2 to 9, 9.0 reads cell 8. The rotation has to match the cell quads: for one turn, p (0, 0)
// gives t (0, 1), the same as kCorner[(0 + 4 - 1) % 4] there. Anything kept has alpha of at least
// 0.004, or 1.02 of 255, so it is stored as at least 1 and the copy shader can take alpha 0 as
// discarded.
const char* kTiledFragment = R"(#version 330 core
in vec2 vCell;
uniform usamplerBuffer u_Cells;
uniform sampler2D u_Atlas;
uniform int u_Width;
uniform ivec4 u_Span;
uniform int u_TiledSprite;
uniform vec4 u_TiledUV;
out vec4 fragColor;
void main() {
  ivec2 cell = clamp(ivec2(floor(vCell)), u_Span.xy, u_Span.zw - 1);
  uvec2 data = texelFetch(u_Cells, cell.y * u_Width + cell.x).xy;
  uint flags = (data.x >> 16) & 0xFFu;
  if (int(data.x & 0xFFFFu) != u_TiledSprite || (flags & 4u) == 0u) discard;
  vec2 p = vCell - vec2(cell);
  uint rot = flags & 3u;  // as the cell quad turns its texture corners
  vec2 t = rot == 0u ? p : rot == 1u ? vec2(p.y, 1.0 - p.x) : rot == 2u ? 1.0 - p : vec2(1.0 - p.y, p.x);
  vec4 tex = texture(u_Atlas, mix(u_TiledUV.xy, u_TiledUV.zw, t));
  vec4 tint = vec4(uvec4(data.y, data.y >> 8, data.y >> 16, data.y >> 24) & 0xFFu) / 255.0;
  vec4 c = (flags & 8u) != 0u ? vec4(tint.rgb, tex.a * tint.a) : tex * tint;
  if (c.a < 0.004) discard;
  fragColor = c;
}
)";

// The tiled pass again from its kept colours: the same quad, so the same pixels pass the depth
// test and blend, and what it discarded is clear.
const char* kTiledCopyFragment = R"(#version 330 core
uniform sampler2D u_Copy;
out vec4 fragColor;
void main() {
  vec4 c = texelFetch(u_Copy, ivec2(gl_FragCoord.xy), 0);
  if (c.a == 0.0) discard;
  fragColor = c;
}
)";

// Filtering comes from the sampler object bound to a unit, so the one atlas texture needs two
// units to be read both ways. The buffer textures have units of their own because samplers of
// different types may not share one in a draw.
enum Unit { kAtlasPointUnit = 0, kTableUnit = 1, kAtlasBilinearUnit = 2, kCellsUnit = 3, kShownUnit = 4 };

// For size 16, index -1 becomes 15 when repeating, as (-1 + 16) % 16, and 0 when clamped. The
// extra addition is needed because % keeps the sign of a negative index.
int wrapIndex(int i, int size, bool repeat) {
  if (repeat) return ((i % size) + size) % size;
  return std::clamp(i, 0, size - 1);
}

}  // namespace

GridLayer::GridLayer()
    : shader_(Shader::fromSource(
          "GridLayer", kVertex, kFragment,
          RenderState{.blend = true, .zWrite = false, .cull = CullMode::Off, .queue = 3000})),
      tiledShader_(Shader::fromSource(
          "GridLayerTiled", kTiledVertex, kTiledFragment,
          RenderState{.blend = true, .zWrite = false, .cull = CullMode::Off, .queue = 3000})),
      tiledCopyShader_(Shader::fromSource(
          "GridLayerTiledCopy", kTiledVertex, kTiledCopyFragment,
          RenderState{.blend = true, .zWrite = false, .cull = CullMode::Off, .queue = 3000})) {
  atlas_.width = kAtlasWidth;
  atlas_.height = kFirstAtlasHeight;
  atlas_.pixels.assign(static_cast<size_t>(atlas_.width) * atlas_.height, Color32(0, 0, 0, 0));
}

GridLayer::~GridLayer() {
  // GL names mean something only in the context that made them; with another context current, the
  // same numbers could belong to other objects. Names still 0, such as a copy that was never made,
  // are ignored by GL.
  if (context_ && context_ == glContextId()) {
    glDeleteVertexArrays(1, &vao_);
    const unsigned buffers[] = {cellBuffer_, indexBuffer_, shownBuffer_};
    glDeleteBuffers(3, buffers);
    const unsigned textures[] = {cellTexture_, table_, atlasTexture_, shownTexture_};
    glDeleteTextures(4, textures);
    glDeleteSamplers(2, samplers_);
    glDeleteFramebuffers(1, &copyFramebuffer_);
    glDeleteTextures(1, &copyTexture_);
  }
}

// The matrices are compared exactly: even the smallest movement makes it another view, since the
// kept colours fit only the same pixels.
bool GridLayer::TiledCopy::operator==(const TiledCopy& o) const {
  return model == o.model && viewProjection == o.viewProjection &&
         std::equal(viewport, viewport + 4, o.viewport) && target == o.target && span.x0 == o.span.x0 &&
         span.y0 == o.span.y0 && span.x1 == o.span.x1 && span.y1 == o.span.y1;
}

// The choice decides which cells go to the quad and which to the list, so both the list and the
// kept colours are out of date.
void GridLayer::setTiledSprite(int sprite) {
  tiledSprite_ = sprite;
  shownDirty_ = true;
  tiledCopyValid_ = false;
}

void GridLayer::resize(int w, int h) {
  width_ = std::max(0, w);
  height_ = std::max(0, h);
  // Old contents are not carried over: each cell starts from its default. The edit range is
  // emptied below, since the pending full upload covers it.
  cells_.assign(static_cast<size_t>(width_) * height_, Cell{});
  resized_ = true;
  shownDirty_ = true;
  tiledCopyValid_ = false;
  dirtyLo_ = dirtyHi_ = 0;
}

// ---- palette and atlas ----------------------------------------------------------------------

void GridLayer::setSprites(std::vector<Sprite> sprites) {
  // Cells are left as they are, so their sprite numbers refer to the new palette from here on.
  sprites_.clear();
  uvRects_.clear();
  filters_.clear();
  atlas_ = Atlas{};
  atlas_.width = kAtlasWidth;
  atlas_.height = kFirstAtlasHeight;
  atlas_.pixels.assign(static_cast<size_t>(atlas_.width) * atlas_.height, Color32(0, 0, 0, 0));
  addSprites(sprites);
  tableDirty_ = true;
}

int GridLayer::addSprites(std::span<const Sprite> sprites) {
  // The new sprites take consecutive indices from here, and the caller gets the first one. When
  // the palette is already full, this index belongs to no sprite.
  const int first = static_cast<int>(sprites_.size());
  size_t n = sprites.size();
  if (sprites_.size() + n > kMaxSprites) {
    Log::error("a grid layer holds at most " + std::to_string(kMaxSprites) +
               " sprites; the rest are left out");
    n = kMaxSprites - sprites_.size();
  }
  for (size_t i = 0; i < n; ++i) {
    glm::vec4 uv(0.0f), filter(kNoTexture);
    // A sprite that cannot be packed leaves these values untouched and still takes its place in
    // the palette. The indices of later sprites therefore do not shift, and cells using it stay
    // hidden through kNoTexture.
    pack(sprites[i], &uv.x, &filter.x);
    sprites_.push_back(sprites[i]);
    uvRects_.push_back(uv);
    filters_.push_back(filter);
  }
  // Cells may already hold the new indices, hidden until now because they were past the palette's
  // end, so the shown list has to be made again.
  tableDirty_ = shownDirty_ = true;
  tiledCopyValid_ = false;
  return first;
}

void GridLayer::pack(const Sprite& sprite, float* uv, float* filter) {
  const Texture2D* source = sprite.texture.get();
  if (!source || source->width() <= 0 || source->height() <= 0) return;  // never draws
  const int sx = static_cast<int>(std::lround(sprite.rect.x));
  const int sy = static_cast<int>(std::lround(sprite.rect.y));
  const int w = static_cast<int>(std::lround(sprite.rect.width));
  const int h = static_cast<int>(std::lround(sprite.rect.height));
  Atlas& a = atlas_;
  // Sprites are packed left to right on shelves, each as high as its tallest slot. A 30 by 30
  // sprite takes a 32 by 32 slot, so 32 of them fill a shelf of 1024 texels.
  const int slotW = w + 2, slotH = h + 2;  // a texel of rim on every side
  if (w <= 0 || h <= 0 || slotW > a.width) {
    Log::error("a grid layer sprite must be 1 to " + std::to_string(a.width - 2) + " texels wide");
    return;
  }
  // The next shelf starts above the tallest slot of this one.
  if (a.shelfX + slotW > a.width) {
    a.shelfY += a.shelfHeight;
    a.shelfX = a.shelfHeight = 0;
  }
  if (a.shelfY + slotH > a.height) {
    // With shelves of 32 rows, the third starts at 64, and 64 + 32 does not fit in 64 rows, so the
    // height doubles to 128.
    int grown = a.height;
    while (a.shelfY + slotH > grown && grown < kAtlasMaxHeight) grown *= 2;
    if (a.shelfY + slotH > grown) {
      Log::error("a grid layer's atlas is full; a sprite is left out");
      return;
    }
    // Rows are bottom first and the atlas grows upwards: what is packed keeps its texels.
    a.pixels.resize(static_cast<size_t>(a.width) * grown, Color32(0, 0, 0, 0));
    a.height = grown;
    a.resized = true;
  }
  const int ax = a.shelfX, ay = a.shelfY;
  a.shelfX += slotW;
  a.shelfHeight = std::max(a.shelfHeight, slotH);
  // The rim repeats what lies around the sprite in its texture (or wraps, or clamps, as the
  // texture's wrap mode says), so bilinear reads at the sprite's edge see the same texels.
  const bool repeat = source->wrapMode() == WrapMode::Repeat;
  // Runs from -1 to h inclusive, and likewise across, so the rim is written together with the
  // sprite. The sprite's own first texel lands at (ax + 1, ay + 1), where the uv rectangle begins.
  for (int ty = -1; ty <= h; ++ty) {
    const int from = wrapIndex(sy + ty, source->height(), repeat);
    for (int tx = -1; tx <= w; ++tx)
      a.pixels[static_cast<size_t>(ay + 1 + ty) * a.width + ax + 1 + tx] =
          source->getPixel(wrapIndex(sx + tx, source->width(), repeat), from);
  }
  // Equal ends mean that nothing is waiting; otherwise the range widens to take in the new rows,
  // along with any between them.
  if (a.dirtyY0 == a.dirtyY1) {
    a.dirtyY0 = ay;
    a.dirtyY1 = ay + slotH;
  } else {
    a.dirtyY0 = std::min(a.dirtyY0, ay);
    a.dirtyY1 = std::max(a.dirtyY1, ay + slotH);
  }
  // Texel positions now; divided by the atlas size when the table is uploaded (it may grow).
  uv[0] = static_cast<float>(ax + 1);
  uv[1] = static_cast<float>(ay + 1);
  uv[2] = static_cast<float>(ax + 1 + w);
  uv[3] = static_cast<float>(ay + 1 + h);
  *filter = source->filterMode() == FilterMode::Point ? kPoint : kBilinear;
}

// ---- cells ----------------------------------------------------------------------------------

GridLayer::Cell* GridLayer::at(int x, int y) {
  return contains(x, y) ? &cells_[static_cast<size_t>(y) * width_ + x] : nullptr;
}

// Each cell edit has to come through here, or the change never reaches GL. One range covers all
// pending edits: after cells 5 and 900 it is 5 to 901, and the 894 cells between them are sent
// again too.
void GridLayer::touch(size_t i) {
  shownDirty_ = true;
  tiledCopyValid_ = false;
  if (dirtyLo_ == dirtyHi_) {
    dirtyLo_ = i;
    dirtyHi_ = i + 1;
    return;
  }
  dirtyLo_ = std::min(dirtyLo_, i);
  dirtyHi_ = std::max(dirtyHi_, i + 1);
}

// Replaces sprite, tint, rotation and visibility but keeps the heat map bit, which only setHeatMap
// changes. Positions outside the grid are ignored. A negative sprite becomes 0, which is a real
// palette entry, so hiding a cell takes the visible flag and not a sprite of -1.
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
    // Brings any number of turns into 0 to 3 before it joins the other bits: 5 becomes 1, and -1
    // becomes (-1 + 4) % 4 = 3.
    c->flags = static_cast<uint8_t>((c->flags & ~kRotationMask) | (((quarterTurns % 4) + 4) % 4));
    touch(static_cast<size_t>(c - cells_.data()));
  }
}

// Changes the given bits only. The cell is marked as edited even if the bit already had that
// value, so repeated calls cost an upload and drop the kept colours.
void GridLayer::setFlag(int x, int y, uint8_t flag, bool on) {
  if (Cell* c = at(x, y)) {
    c->flags = static_cast<uint8_t>(on ? c->flags | flag : c->flags & ~flag);
    touch(static_cast<size_t>(c - cells_.data()));
  }
}
void GridLayer::setVisible(int x, int y, bool visible) { setFlag(x, y, kVisible, visible); }
void GridLayer::setHeatMap(int x, int y, bool heatMap) { setFlag(x, y, kHeatMap, heatMap); }

// Outside the grid this returns a default cell, so the caller cannot tell it from a real cell with
// those values.
GridLayer::Cell GridLayer::cell(int x, int y) const {
  return contains(x, y) ? cells_[static_cast<size_t>(y) * width_ + x] : Cell{};
}

// ---- view -----------------------------------------------------------------------------------

GridLayer::Span GridLayer::visibleCells(const glm::mat4& viewProjection) const {
  const Span all{0, 0, width_, height_};
  // Without a positive cell size there is nothing to divide positions by, so the whole grid counts
  // as in view.
  if (cellSize_.x <= 0.0f || cellSize_.y <= 0.0f) return all;
  // The view's four corner rays, from the near to the far plane, meet the layer's plane (local
  // z = 0) where they cross it; a ray that runs beside it or ends before it means the plane is
  // seen edge-on or beyond the depth range, and the whole grid is drawn (the clipper sorts it).
  const glm::mat4 toLocal = glm::inverse(viewProjection * transform()->localToWorldMatrix());
  glm::vec2 lo(INFINITY), hi(-INFINITY);
  for (int corner = 0; corner < 4; ++corner) {
    const float x = corner & 1 ? 1.0f : -1.0f, y = corner & 2 ? 1.0f : -1.0f;
    glm::vec4 n = toLocal * glm::vec4(x, y, -1.0f, 1.0f), f = toLocal * glm::vec4(x, y, 1.0f, 1.0f);
    if (n.w == 0.0f || f.w == 0.0f) return all;
    const glm::vec3 a = glm::vec3(n) / n.w, b = glm::vec3(f) / f.w;
    if (std::fabs(b.z - a.z) < 1e-12f) return all;
    // The fraction of the way from near to far at which local z reaches 0: from -10 to 30 it is
    // -10 / -40 = 0.25.
    const float t = a.z / (a.z - b.z);
    // Written as a negated test so that a NaN, from a matrix without an inverse, also falls back
    // to the whole grid.
    if (!(t >= 0.0f && t <= 1.0f)) return all;
    const glm::vec2 hit = glm::vec2(a) + t * (glm::vec2(b) - glm::vec2(a));
    lo = glm::min(lo, hit);
    hi = glm::max(hi, hit);
  }
  // A cell of margin on each side covers rounding at the view's edge.
  auto clampTo = [](float v, int n) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(n))); };
  Span s;
  // The far ends are exclusive, hence + 2 against - 1. With cells of size 1 and a view from 3.4 to
  // 7.2, x0 is 2 and x1 is 9: cells 3 to 7 are in view, with one more on each side.
  s.x0 = clampTo(std::floor(lo.x / cellSize_.x) - 1.0f, width_);
  s.y0 = clampTo(std::floor(lo.y / cellSize_.y) - 1.0f, height_);
  s.x1 = clampTo(std::floor(hi.x / cellSize_.x) + 2.0f, width_);
  s.y1 = clampTo(std::floor(hi.y / cellSize_.y) + 2.0f, height_);
  // The view misses the grid altogether, and drawItem stops at the empty span.
  if (s.x1 <= s.x0 || s.y1 <= s.y0) return Span{};
  return s;
}

// ---- GL -------------------------------------------------------------------------------------

bool GridLayer::prepareGl() {
  if (!glContextId()) return false;
  // Objects are made once per context. When the context has changed, everything below is created
  // anew and marked for a full upload from the copies in memory.
  if (context_ == glContextId()) return true;
  context_ = glContextId();
  glGenVertexArrays(1, &vao_);  // no attributes: everything comes from textures
  glGenBuffers(1, &cellBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glGenBuffers(1, &shownBuffer_);
  indexedQuads_ = 0;
  unsigned textures[4];
  glGenTextures(4, textures);
  cellTexture_ = textures[0];
  table_ = textures[1];
  atlasTexture_ = textures[2];
  shownTexture_ = textures[3];
  // Binding comes first because glGenBuffers only reserves a name, and glTexBuffer needs a buffer
  // that exists. The texture refers to the buffer itself, so listShownCells can refill it later
  // without attaching it again.
  glBindBuffer(GL_TEXTURE_BUFFER, shownBuffer_);
  glBindTexture(GL_TEXTURE_BUFFER, shownTexture_);
  glTexBuffer(GL_TEXTURE_BUFFER, GL_R32UI, shownBuffer_);
  glBindBuffer(GL_TEXTURE_BUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, table_);
  // GL's default minifying filter expects mipmaps; a texture without them would count as
  // incomplete and not read properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  copyFramebuffer_ = copyTexture_ = 0;
  copyWidth_ = copyHeight_ = 0;
  tiledCopyValid_ = false;
  glGenSamplers(2, samplers_);
  for (int i = 0; i < 2; ++i) {
    const GLint f = i == 0 ? GL_NEAREST : GL_LINEAR;
    glSamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER, f);
    glSamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, f);
    glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  GLint maxTexels = 0;
  glGetIntegerv(GL_MAX_TEXTURE_BUFFER_SIZE, &maxTexels);
  maxBufferCells_ = maxTexels;
  resized_ = tableDirty_ = atlas_.resized = true;
  // Matches no span that visibleCells returns, so the list is built and uploaded again for the new
  // context.
  shownFor_ = Span{-1, -1, -1, -1};
  return true;
}

void GridLayer::upload() {
  if (!prepareGl()) return;
  glBindBuffer(GL_TEXTURE_BUFFER, cellBuffer_);
  // A full upload is needed when the buffer's size changes or the buffer is new; otherwise only
  // the edited range is sent.
  if (resized_) {
    if (cells_.size() > static_cast<size_t>(maxBufferCells_))
      Log::error("a grid layer of " + std::to_string(cells_.size()) + " cells is more than this GL draws (" +
                 std::to_string(maxBufferCells_) + "); the cells past it stay hidden");
    // The shader reads a cell as two 32-bit words: the sprite in the low 16 bits of the first, the
    // flags in the next 8, the tint in the second. Cell has to keep that layout and its 8 bytes,
    // or kVertex and kTiledFragment misread the grid.
    glBufferData(GL_TEXTURE_BUFFER, static_cast<GLsizeiptr>(cells_.size() * sizeof(Cell)), cells_.data(),
                 GL_DYNAMIC_DRAW);
    glBindTexture(GL_TEXTURE_BUFFER, cellTexture_);
    glTexBuffer(GL_TEXTURE_BUFFER, GL_RG32UI, cellBuffer_);
    resized_ = false;
  } else if (dirtyHi_ > dirtyLo_) {
    glBufferSubData(GL_TEXTURE_BUFFER, static_cast<GLintptr>(dirtyLo_ * sizeof(Cell)),
                    static_cast<GLsizeiptr>((dirtyHi_ - dirtyLo_) * sizeof(Cell)), &cells_[dirtyLo_]);
  }
  glBindBuffer(GL_TEXTURE_BUFFER, 0);
  dirtyLo_ = dirtyHi_ = 0;

  Atlas& a = atlas_;
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  // This has to come before the table: growing the atlas changes each stored fraction. A texel row
  // of 32 is 0.5 of 64 rows but 0.25 of 128.
  if (a.resized) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, a.width, a.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 a.pixels.data());
    a.resized = false;
    tableDirty_ = true;  // the uv rects are fractions of the atlas size
  } else if (a.dirtyY1 > a.dirtyY0) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, a.dirtyY0, a.width, a.dirtyY1 - a.dirtyY0, GL_RGBA, GL_UNSIGNED_BYTE,
                    &a.pixels[static_cast<size_t>(a.dirtyY0) * a.width]);
  }
  a.dirtyY0 = a.dirtyY1 = 0;

  if (tableDirty_ && !sprites_.empty()) {
    const size_t n = sprites_.size();
    // Two rows of one texel per sprite: uv rectangles in the first, filters in the second, read by
    // the shader at (sprite, 0) and (sprite, 1).
    std::vector<glm::vec4> table(n * 2);
    const glm::vec4 size(a.width, a.height, a.width, a.height);
    for (size_t i = 0; i < n; ++i) {
      table[i] = uvRects_[i] / size;
      table[n + i] = filters_[i];
    }
    glBindTexture(GL_TEXTURE_2D, table_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, static_cast<GLsizei>(n), 2, 0, GL_RGBA, GL_FLOAT,
                 table.data());
    tableDirty_ = false;
  }
}

int GridLayer::listShownCells() {
  // The list stands while the span and the cells' flags and sprites stand.
  if (shownFor_.x0 == lastDrawn_.x0 && shownFor_.y0 == lastDrawn_.y0 && shownFor_.x1 == lastDrawn_.x1 &&
      shownFor_.y1 == lastDrawn_.y1 && !shownDirty_)
    return static_cast<int>(shown_.size());
  shown_.clear();
  tiledShown_ = false;
  const size_t spriteCount = sprites_.size();
  for (int y = lastDrawn_.y0; y < lastDrawn_.y1; ++y)
    for (int x = lastDrawn_.x0; x < lastDrawn_.x1; ++x) {
      const size_t i = static_cast<size_t>(y) * width_ + x;
      const Cell& c = cells_[i];
      // As the shader tests it: shown, a sprite of the palette that has a texture.
      if (!(c.flags & kVisible) || c.sprite >= spriteCount || filters_[c.sprite].x == kNoTexture) continue;
      // Tiled cells only raise a flag: the quad finds them itself, pixel by pixel, so they need no
      // entry in the list.
      if (c.sprite == tiledSprite_)
        tiledShown_ = true;
      else
        shown_.push_back(static_cast<uint32_t>(i));
    }
  glBindBuffer(GL_TEXTURE_BUFFER, shownBuffer_);
  // Room for at least one entry is kept, so the buffer behind the texture is not empty when only
  // tiled cells show.
  glBufferData(GL_TEXTURE_BUFFER,
               static_cast<GLsizeiptr>(std::max<size_t>(shown_.size(), 1) * sizeof(uint32_t)),
               shown_.empty() ? nullptr : shown_.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_TEXTURE_BUFFER, 0);
  shownFor_ = lastDrawn_;
  shownDirty_ = false;
  return static_cast<int>(shown_.size());
}

// Shared by the tiled pass and its copy so that both place the quad on exactly the same pixels and
// depths. The shader has to be in use and lastDrawn_ set for this view.
void GridLayer::tiledUniforms(Shader& shader, const glm::mat4& model, const DrawContext& context) {
  gfx::setObjectMatrices(shader, model, context);
  glUniform2f(shader.location("u_CellSize"), cellSize_.x, cellSize_.y);
  glUniform4i(shader.location("u_Span"), lastDrawn_.x0, lastDrawn_.y0, lastDrawn_.x1, lastDrawn_.y1);
}

bool GridLayer::fillTiledCopy(const glm::mat4& model, const DrawContext& context, const int* viewport,
                              int target) {
  // As large as the target up to the viewport's far corner, so the same viewport maps the quad
  // to the same pixels.
  const int w = viewport[0] + viewport[2], h = viewport[1] + viewport[3];
  // Made on first need, so a layer whose view never rests does not pay for a target-sized texture.
  // A viewport at (100, 50) of 800 by 600 needs 900 by 650 texels.
  if (!copyFramebuffer_) {
    glGenFramebuffers(1, &copyFramebuffer_);
    glGenTextures(1, &copyTexture_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, copyFramebuffer_);
  if (w != copyWidth_ || h != copyHeight_) {
    glBindTexture(GL_TEXTURE_2D, copyTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copyTexture_, 0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);  // the tiled pass reads the atlas on this unit
    copyWidth_ = w;
    copyHeight_ = h;
  }
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    GLfloat clear[4];
    // The clear colour is shared GL state, so it is read here and put back after the clear.
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);  // inside the camera's scissor
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    RenderState unblended = tiledShader_->state();
    // The copy has to hold the plain shader output. Blending here and again when the copy is drawn
    // would apply the alpha twice.
    unblended.blend = false;
    gfx::applyRenderState(unblended, gfx::isMirrored(model));
    const bool depthTest = glIsEnabled(GL_DEPTH_TEST);
    glDisable(GL_DEPTH_TEST);  // no depth here: the copy's draw tests it
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    if (depthTest) glEnable(GL_DEPTH_TEST);
  }
  // Done on failure as well: the caller goes on to draw into this target either way.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  return complete;
}

// The first frame of a view draws the cells directly. If the next one has the same view, it fills
// the copy and draws from that, and later ones reuse it until a cell, the palette, the tiled
// sprite or the view changes. After a cell edit under a resting view, the copy is refilled in the
// same frame.
void GridLayer::drawTiled(const glm::mat4& model, const DrawContext& context) {
  if (!tiledShader_->use()) return;
  TiledCopy view{model, context.viewProjection, {}, 0, lastDrawn_};
  glGetIntegerv(GL_VIEWPORT, view.viewport);
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &view.target);
  // A view seen twice running keeps its colours; one that moves each frame pays nothing more.
  const bool still = view == tiledView_;
  tiledView_ = view;
  if (!still) tiledCopyValid_ = false;
  const glm::vec4 uv =
      uvRects_[tiledSprite_] / glm::vec4(atlas_.width, atlas_.height, atlas_.width, atlas_.height);
  tiledUniforms(*tiledShader_, model, context);
  glUniform1i(tiledShader_->location("u_Width"), width_);
  glUniform1i(tiledShader_->location("u_TiledSprite"), tiledSprite_);
  glUniform4f(tiledShader_->location("u_TiledUV"), uv.x, uv.y, uv.z, uv.w);
  glUniform1i(tiledShader_->location("u_Atlas"), kAtlasPointUnit);
  glUniform1i(tiledShader_->location("u_Cells"), kCellsUnit);
  glActiveTexture(GL_TEXTURE0 + kCellsUnit);
  glBindTexture(GL_TEXTURE_BUFFER, cellTexture_);
  glActiveTexture(GL_TEXTURE0 + kAtlasPointUnit);
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  // A sampler object overrides the texture's own filter settings, so the tiled sprite is read the
  // way its source texture was filtered. fillTiledCopy relies on this binding.
  glBindSampler(kAtlasPointUnit, samplers_[filters_[tiledSprite_].x == kPoint ? 0 : 1]);
  glBindVertexArray(vao_);
  if (still && !tiledCopyValid_) tiledCopyValid_ = fillTiledCopy(model, context, view.viewport, view.target);
  glBindSampler(kAtlasPointUnit, 0);
  // If the copy could not be made or its shader cannot be used, the other branch draws the cells
  // directly, with the same result on screen.
  if (tiledCopyValid_ && tiledCopyShader_->use()) {
    gfx::applyRenderState(tiledCopyShader_->state(), gfx::isMirrored(model));
    tiledUniforms(*tiledCopyShader_, model, context);
    glUniform1i(tiledCopyShader_->location("u_Copy"), kAtlasPointUnit);
    glBindTexture(GL_TEXTURE_2D, copyTexture_);
  } else {
    // Filling the copy or trying its shader may have changed the program and the render state, and
    // the sampler was unbound above, so all three are set again.
    tiledShader_->use();
    gfx::applyRenderState(tiledShader_->state(), gfx::isMirrored(model));
    glBindSampler(kAtlasPointUnit, samplers_[filters_[tiledSprite_].x == kPoint ? 0 : 1]);
  }
  glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
  gfx::countDraw(context);
  glBindSampler(kAtlasPointUnit, 0);
}

void GridLayer::drawItem(int, const DrawContext& context) {
  if (cells_.empty() || sprites_.empty() || !shader_->use()) return;
  upload();
  // Set before the steps below, since the shown list, the quad's uniforms and the check for a
  // resting view read it.
  lastDrawn_ = visibleCells(context.viewProjection);
  if (lastDrawn_.count() <= 0) return;
  const int quads = listShownCells();
  if (quads <= 0 && !tiledShown_) return;
  const glm::mat4& model = transform()->localToWorldMatrix();
  if (tiledShown_) drawTiled(model, context);
  // drawTiled has put other programs in use, so this one has to be bound again before its uniforms
  // are set.
  if (quads <= 0 || !shader_->use()) return;
  gfx::applyRenderState(shader_->state(), gfx::isMirrored(model));
  gfx::setObjectMatrices(*shader_, model, context);
  glUniform2f(shader_->location("u_CellSize"), cellSize_.x, cellSize_.y);
  glUniform1i(shader_->location("u_Width"), width_);
  glUniform1i(shader_->location("u_SpriteCount"), static_cast<GLint>(sprites_.size()));
  glUniform1i(shader_->location("u_AtlasPoint"), kAtlasPointUnit);
  glUniform1i(shader_->location("u_AtlasBilinear"), kAtlasBilinearUnit);
  glUniform1i(shader_->location("u_SpriteTable"), kTableUnit);
  glUniform1i(shader_->location("u_Cells"), kCellsUnit);
  glUniform1i(shader_->location("u_Shown"), kShownUnit);
  glActiveTexture(GL_TEXTURE0 + kShownUnit);
  glBindTexture(GL_TEXTURE_BUFFER, shownTexture_);
  glActiveTexture(GL_TEXTURE0 + kCellsUnit);
  glBindTexture(GL_TEXTURE_BUFFER, cellTexture_);
  glActiveTexture(GL_TEXTURE0 + kTableUnit);
  glBindTexture(GL_TEXTURE_2D, table_);
  for (int unit : {kAtlasPointUnit, kAtlasBilinearUnit}) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glBindSampler(unit, samplers_[unit == kAtlasPointUnit ? 0 : 1]);
  }
  glBindVertexArray(vao_);
  // The indices depend only on the number of quads, so a longer buffer serves any smaller count
  // and is rebuilt only when a view needs more.
  if (quads > indexedQuads_) {
    // Two triangles per quad over its four corners, for as many quads as a view has drawn.
    std::vector<uint32_t> indices(static_cast<size_t>(quads) * 6);
    for (uint32_t q = 0, *i = indices.data(); q < static_cast<uint32_t>(quads); ++q, i += 6) {
      // With no vertex attributes, the index itself reaches the shader as gl_VertexID. Quad 1 uses
      // 4, 5, 6, 4, 6, 7, and vertex 6 is entry 6 / 4 = 1 of the shown list, corner 6 % 4 = 2.
      const uint32_t v = 4 * q;
      i[0] = v, i[1] = v + 1, i[2] = v + 2, i[3] = v, i[4] = v + 2, i[5] = v + 3;
    }
    // The layer's vertex array has to be bound at this point; it remembers the index buffer, so
    // later frames draw without binding it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);  // recorded in the vertex array
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    indexedQuads_ = quads;
  }
  glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_INT, nullptr);
  gfx::countDraw(context);
  // Other draws set their filtering on the texture: leave no sampler bound.
  glBindSampler(kAtlasPointUnit, 0);
  // The active unit goes back to 0 as well, so code that binds a texture without choosing a unit
  // does not replace one of the layer's others.
  glBindSampler(kAtlasBilinearUnit, 0);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
