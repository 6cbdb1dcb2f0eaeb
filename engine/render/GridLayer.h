// One renderer for a whole grid of cell sprites (the 2D block view): each cell has a sprite
// index into the layer's palette, a tint, a quarter-turn rotation, a visibility flag and a
// heat-map flag. The grid draws with instancing, one draw call per palette texture, and only
// the cells changed since the last frame are uploaded.
//
// Cell (x, y) covers [x, x + 1) * cellSize by [y, y + 1) * cellSize in the object's local space,
// cell (0, 0) at the bottom-left.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

namespace engine {

class GridLayer : public Renderer {
 public:
  // 8 bytes per cell, laid out as the instance buffer reads it.
  struct Cell {
    uint16_t sprite = 0;
    uint8_t flags = 0;  // bits 0-1 quarter turns counter-clockwise, 2 visible, 3 heat map
    uint8_t unused = 0;
    Color32 tint{255, 255, 255, 255};
  };
  static constexpr uint8_t kRotationMask = 3, kVisible = 4, kHeatMap = 8;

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

  // The palette cell sprite indexes refer to. Sprites may come from several textures; each
  // texture costs one draw call.
  void setSprites(std::vector<Sprite> sprites);
  const std::vector<Sprite>& sprites() const { return sprites_; }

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

  // Uploads the changed cells; drawItem calls it, benchmarks call it directly.
  void upload();

  int itemQueue(int) const override { return queue_; }
  void drawItem(int item, const DrawContext& context) override;

 private:
  Cell* at(int x, int y);
  void touch(size_t index);
  void setFlag(int x, int y, uint8_t flag, bool on);
  bool prepareGl();

  int width_ = 0, height_ = 0;
  glm::vec2 cellSize_{1.0f, 1.0f};
  int queue_ = 3000;
  std::vector<Cell> cells_;
  size_t dirtyLo_ = 0, dirtyHi_ = 0;  // changed cells [lo, hi) since the last upload
  bool resized_ = true;

  std::vector<Sprite> sprites_;
  std::vector<std::shared_ptr<Texture2D>> textures_;  // distinct textures of the palette
  std::vector<float> spriteTable_;                    // per sprite: uv rect, then texture slot
  bool spritesDirty_ = true;

  std::shared_ptr<Shader> shader_;
  unsigned vao_ = 0, instances_ = 0, table_ = 0;
  uint64_t context_ = 0;
};

}  // namespace engine
