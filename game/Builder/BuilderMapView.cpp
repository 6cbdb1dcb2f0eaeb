// The builder grid's batched drawing.
#include "game/Builder/BuilderMapView.h"

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/SolidBlocks/LargeBlock.h"
#include "game/Builder/Builder.h"
#include "game/World.h"

namespace game {

namespace {
constexpr int kTile = 8;

// Two 8 x 8 tiles side by side: a white tile with a darker rim, and a thin frame.
std::vector<engine::Sprite> tiles() {
  static std::shared_ptr<engine::Texture2D> sheet;
  if (!sheet) {
    sheet = std::make_shared<engine::Texture2D>(2 * kTile, kTile);
    sheet->setFilterMode(engine::FilterMode::Point);
    for (int y = 0; y < kTile; ++y)
      for (int x = 0; x < 2 * kTile; ++x) {
        const int tx = x % kTile;
        const bool rim = tx == 0 || y == 0 || tx == kTile - 1 || y == kTile - 1;
        const uint8_t v = rim ? 190 : 255;
        sheet->setPixel(x, y, x < kTile ? engine::Color32(v, v, v, 255) : engine::Color32(255, 255, 255, rim ? 255 : 0));
      }
  }
  return engine::cutSpriteSheet(sheet, kTile, kTile);
}
// The cell belongs to the selected block (any cell of a multi-cell one).
bool isPartOf(const Block& cell, const Block* selected) {
  if (!selected) return false;
  if (&cell == selected) return true;
  const auto* a = dynamic_cast<const LargeBlock*>(&cell);
  const auto* b = dynamic_cast<const LargeBlock*>(selected);
  return a && b && a->getOrgBlock() == b->getOrgBlock();
}
}  // namespace

void BuilderMapView::awake() {
  engine::GridLayer* layer = gameObject()->getComponent<engine::GridLayer>();
  if (!layer) layer = gameObject()->addComponent<engine::GridLayer>();
  layer_ = layer;
  layer->setSprites(tiles());
  layer->setCellSize({BlocksEngine::kCellSize, BlocksEngine::kCellSize});
  // Cell (x, y) is centred on ((x - size / 2) x 0.16, ...): the layer's corner is half a cell lower.
  const glm::vec2 half = glm::vec2(World::mapSize.x / 2, World::mapSize.y / 2) + 0.5f;
  transform()->setLocalPosition({-half.x * BlocksEngine::kCellSize, -half.y * BlocksEngine::kCellSize, 0.01f});
}

void BuilderMapView::lateUpdate() {
  if (World* world = World::instance.get(); world && world->blocksEngine) refresh(*world->blocksEngine);
}

void BuilderMapView::refresh(const BlocksEngine& grid) {
  engine::GridLayer* layer = layer_.get();
  if (!layer) return;
  const IPoint size = grid.getMapSize();
  if (layer->width() != size.x || layer->height() != size.y) layer->resize(size.x, size.y);
  const Builder* builder = Builder::instance.get();
  const Block* selected = builder ? builder->getSelectBlock() : nullptr;
  const engine::Color32 empty(255, 255, 255, 16);
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y) {
      const Block* b = grid.getBlock(x, y);
      int sprite = kBlockTile;
      engine::Color32 tint = empty;
      bool visible = true;
      if (b) {
        glm::vec4 c = b->getType().thumbnailColor;
        if (isPartOf(*b, selected)) c = glm::mix(c, glm::vec4(1.0f), 0.45f);
        // Near-black types (propellers, coal) would vanish into the background.
        c = glm::vec4(glm::max(glm::vec3(c), glm::vec3(0.22f)), 1.0f);
        tint = engine::toColor32(c);
      } else {
        sprite = kEmptyTile;
        visible = Builder::isAtMap({x, y}, size);
      }
      const engine::GridLayer::Cell now = layer->cell(x, y);
      const bool shown = (now.flags & engine::GridLayer::kVisible) != 0;
      if (now.sprite != sprite || shown != visible || now.tint != tint) layer->setCell(x, y, sprite, tint, 0, visible);
    }
}

}  // namespace game
