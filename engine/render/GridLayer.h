// One renderer for a whole grid of cell sprites (the 2D block view): each cell has a sprite
// index into the layer's palette, a tint, a quarter-turn rotation, a visibility flag and a
// heat-map flag. A frame draws only the cells inside the camera's view, in one indexed draw:
// every palette sprite is copied into the layer's one atlas texture, and only the cells
// changed since the last frame are uploaded.
//
// Cell (x, y) covers [x, x + 1) * cellSize by [y, y + 1) * cellSize in the object's local space,
// cell (0, 0) at the bottom-left.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

namespace engine {

class GridLayer : public Renderer {
 public:
  // 8 bytes per cell, laid out as the shader reads it.
  struct Cell {
    uint16_t sprite = 0;
    uint8_t flags = 0;  // bits 0-1 quarter turns counter-clockwise, 2 visible, 3 heat map
    uint8_t unused = 0;
    Color32 tint{255, 255, 255, 255};
  };
  static constexpr uint8_t kRotationMask = 3, kVisible = 4, kHeatMap = 8;
  static constexpr size_t kMaxSprites = 4096;

  // Cells drawn by the last frame: [x0, x1) by [y0, y1), empty when nothing was in view.
  struct Span {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int count() const { return (x1 - x0) * (y1 - y0); }
  };

  GridLayer();
  ~GridLayer() override;

  // Every cell becomes hidden.
  void resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  glm::vec2 cellSize() const { return cellSize_; }
  void setCellSize(glm::vec2 size) { cellSize_ = size; }
  int queue() const { return queue_; }
  void setQueue(int queue) { queue_ = queue; }

  // The palette cell sprite indexes refer to. Sprites may come from any number of textures:
  // their pixels (and a one-texel rim of their surroundings, so filtering at the edges reads
  // what it read in the source) are copied into the atlas when they join, and each keeps its
  // texture's filter and wrap mode. A texture changed later must join again.
  void setSprites(std::vector<Sprite> sprites);
  // Appends sprites (a whole block sheet at once, say) and returns the palette index of the
  // first; those past kMaxSprites are left out with a log line.
  int addSprites(std::span<const Sprite> sprites);
  const std::vector<Sprite>& sprites() const { return sprites_; }
  // The cells showing this sprite (-1: none) look the same but are drawn in one quad over the
  // view, not a quad each (a second draw): for a sprite that thousands of cells in view show.
  // While the view and the cells stay as they were, that quad's colours come from a copy kept
  // of them.
  void setTiledSprite(int sprite);
  int tiledSprite() const { return tiledSprite_; }
  // The atlas in texels (bottom row first), for tests and tools.
  int atlasWidth() const { return atlas_.width; }
  int atlasHeight() const { return atlas_.height; }

  // Cells outside the grid are ignored (setters) or read as a hidden default cell.
  void setCell(int x, int y, int sprite, Color32 tint, int quarterTurns = 0, bool visible = true);
  void setSprite(int x, int y, int sprite);
  void setTint(int x, int y, Color32 tint);
  void setTint(int x, int y, Color tint) { setTint(x, y, toColor32(tint)); }
  void setRotation(int x, int y, int quarterTurns);
  void setVisible(int x, int y, bool visible);
  void setHeatMap(int x, int y, bool heatMap);
  Cell cell(int x, int y) const;
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // The cells a camera with this view-projection sees, one cell of margin around them: the
  // whole grid when the layer's plane is not seen face-on within the depth range.
  Span visibleCells(const glm::mat4& viewProjection) const;
  Span lastDrawn() const { return lastDrawn_; }

  // Uploads the changed cells and sprites; drawItem calls it, benchmarks call it directly.
  void upload();

  int itemQueue(int) const override { return queue_; }
  void drawItem(int item, const DrawContext& context) override;

 private:
  // Sprites packed in rows (shelves) of a fixed-width image that grows upwards.
  struct Atlas {
    int width = 0, height = 0;
    std::vector<Color32> pixels;  // bottom row first
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    int dirtyY0 = 0, dirtyY1 = 0;  // rows changed since the last upload
    bool resized = true;
  };
  Cell* at(int x, int y);
  void touch(size_t index);
  void setFlag(int x, int y, uint8_t flag, bool on);
  // Copies the sprite (and its rim) into the atlas; its table entry: uv rect and filter.
  void pack(const Sprite& sprite, float* uv, float* filter);
  bool prepareGl();
  // Lists the shown cells of lastDrawn_ for the draw (uploaded when it changed); their count.
  int listShownCells();
  void drawTiled(const glm::mat4& model, const DrawContext& context);
  void tiledUniforms(Shader& shader, const glm::mat4& model, const DrawContext& context);
  // Draws the tiled pass unblended into the kept copy; false when it cannot be made.
  bool fillTiledCopy(const glm::mat4& model, const DrawContext& context, const int* viewport, int target);

  int width_ = 0, height_ = 0;
  glm::vec2 cellSize_{1.0f, 1.0f};
  int queue_ = 3000;
  std::vector<Cell> cells_;
  size_t dirtyLo_ = 0, dirtyHi_ = 0;  // changed cells [lo, hi) since the last upload
  bool resized_ = true;
  Span lastDrawn_;
  int tiledSprite_ = -1;
  bool tiledShown_ = false;  // a cell of the listed span shows the tiled sprite
  // The tiled pass's colours before blending, for the view they were drawn for: made on the
  // second frame of a still view, dropped by any change of cells or sprites.
  struct TiledCopy {
    glm::mat4 model{0.0f}, viewProjection{0.0f};
    int viewport[4] = {0, 0, 0, 0};
    int target = -1;  // the framebuffer drawn to
    Span span;
    bool operator==(const TiledCopy&) const;
  };
  TiledCopy tiledView_;          // the view of the last tiled pass
  bool tiledCopyValid_ = false;  // tiledView_ is the view the copy holds
  unsigned copyFramebuffer_ = 0, copyTexture_ = 0;
  int copyWidth_ = 0, copyHeight_ = 0;

  std::vector<Sprite> sprites_;
  // Per sprite: the uv rect in the atlas (row 0 of the table texture) and its filter, 0 none,
  // 1 point, 2 bilinear (row 1).
  std::vector<glm::vec4> uvRects_, filters_;
  Atlas atlas_;
  bool tableDirty_ = true;

  std::shared_ptr<Shader> shader_, tiledShader_, tiledCopyShader_;
  unsigned vao_ = 0, cellBuffer_ = 0, indexBuffer_ = 0, cellTexture_ = 0, table_ = 0, atlasTexture_ = 0;
  int indexedQuads_ = 0;  // quads the index buffer covers
  unsigned shownBuffer_ = 0, shownTexture_ = 0;
  std::vector<uint32_t> shown_;  // indexes of the shown cells of the span listed for
  Span shownFor_{-1, -1, -1, -1};
  bool shownDirty_ = true;
  unsigned samplers_[2] = {0, 0};  // point, bilinear: one texture, read both ways
  int maxBufferCells_ = 0;
  uint64_t context_ = 0;
};

}  // namespace engine
