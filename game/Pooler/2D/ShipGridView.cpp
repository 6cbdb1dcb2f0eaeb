#include "game/Pooler/2D/ShipGridView.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "game/Blocks/BasicBlocks/Block.h"
#include "game/Blocks/BlockSpriteSheet.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/World.h"

namespace game {

namespace {

// A tile for a sheet whose picture is missing: the block type's own colour (the one its
// thumbnail pixel takes) with a darker rim, so a hull still reads cell by cell. Air is a pale
// wash, the inside of the hull.
engine::Sprite plainTile(const BlockSpriteSheet* sheet) {
  glm::vec4 colour{0.85f, 0.85f, 0.85f, 1.0f};
  const std::string path = sheet ? sheet->texturePath : std::string();
  const std::string name = path.substr(path.find_last_of('/') + 1);
  if (name == "air") {
    colour = {0.62f, 0.72f, 0.8f, 0.55f};
  } else if (BlocksManager* registry = BlocksManager::instance) {
    if (const Block* proto = registry->getBlockByName(name))
      colour = proto->getThumbnailColor(Block::JsonData::object());
  }
  constexpr int n = BlockSpriteSheet::kTileSize;
  std::vector<engine::Color32> pixels(static_cast<size_t>(n) * n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const bool rim = x == 0 || y == 0 || x == n - 1 || y == n - 1;
      const float k = rim ? 0.8f : 1.0f;
      pixels[static_cast<size_t>(y) * n + x] =
          engine::toColor32(engine::Color{colour.r * k, colour.g * k, colour.b * k, colour.a});
    }
  auto t = std::make_shared<engine::Texture2D>(n, n, engine::TextureFormat::RGBA32);
  t->setPixels(pixels);
  return engine::Sprite::whole(t);
}

// The block-type palette: two 8 x 8 tiles side by side, a white tile with a darker rim (tinted
// with the type's colour) and a thin frame (an empty cell).
std::vector<engine::Sprite> typeTiles() {
  constexpr int kTile = 8;
  static std::shared_ptr<engine::Texture2D> sheet;
  if (!sheet) {
    sheet = std::make_shared<engine::Texture2D>(2 * kTile, kTile);
    sheet->setFilterMode(engine::FilterMode::Point);
    for (int y = 0; y < kTile; ++y)
      for (int x = 0; x < 2 * kTile; ++x) {
        const int tx = x % kTile;
        const bool rim = tx == 0 || y == 0 || tx == kTile - 1 || y == kTile - 1;
        const uint8_t v = rim ? 190 : 255;
        sheet->setPixel(
            x, y, x < kTile ? engine::Color32(v, v, v, 255) : engine::Color32(255, 255, 255, rim ? 255 : 0));
      }
  }
  return engine::cutSpriteSheet(sheet, kTile, kTile);
}

// Forwards to the live view; with none (the scene is being torn down) it does nothing.
class ViewLink final : public IBlockCellLayer {
 public:
  engine::Handle<ShipGridView> view;
  CellObjectId createCellObject() override { return view ? view->createCellObject() : CellObjectId{}; }
  void destroyCellObject(CellObjectId id) override {
    if (view) view->destroyCellObject(id);
  }
  bool isAlive(CellObjectId id) const override { return view && view->isAlive(id); }
  void setSprite(CellObjectId id, const BlockSpriteSheet* sheet, int index) override {
    if (view) view->setSprite(id, sheet, index);
  }
  void setTint(CellObjectId id, glm::vec4 rgba) override {
    if (view) view->setTint(id, rgba);
  }
  void setRotation(CellObjectId id, int quarterTurns) override {
    if (view) view->setRotation(id, quarterTurns);
  }
  void setVisible(CellObjectId id, bool visible) override {
    if (view) view->setVisible(id, visible);
  }
  void setPosition(CellObjectId id, glm::vec3 local) override {
    if (view) view->setPosition(id, local);
  }
  void setHeatMapMaterial(CellObjectId id, bool heatMap) override {
    if (view) view->setHeatMapMaterial(id, heatMap);
  }
};

}  // namespace

IBlockCellLayer& ShipGridView::link(ShipGridView* view) {
  static ViewLink forward;
  forward.view = view;
  return forward;
}

void ShipGridView::awake() {
  ensureLayer();
  if (size_.x == 0) setMapSize(World::mapSize);
}

void ShipGridView::ensureLayer() {
  if (layer_) return;
  engine::GameObject* cells = engine::GameObject::create("cells", gameObject());
  cells->setLayer(gameObject()->layer());
  layer_ = cells->addComponent<engine::GridLayer>();
  layer_->setCellSize({BlocksEngine::kCellSize, BlocksEngine::kCellSize});
}

void ShipGridView::placeLayer() {
  // Blocks sit on their cell's centre; the layer's cells start at their corner.
  const float k = BlocksEngine::kCellSize;
  layer_->transform()->setLocalPosition(
      {-(size_.x / 2) * k - k * 0.5f, -(size_.y / 2) * k - k * 0.5f, depth_});
}

void ShipGridView::setMapSize(IPoint size) {
  ensureLayer();
  size_ = size;
  layer_->resize(size.x, size.y);
  placeLayer();
  owner_.assign(static_cast<size_t>(std::max(0, size.x * size.y)), 0);
  for (Object& o : objects_) o.cell = -1;
}

void ShipGridView::followGrid(std::function<const BlocksEngine*()> source, TypeLook look) {
  followed_ = std::move(source);
  followLook_ = std::move(look);
}

void ShipGridView::lateUpdate() {
  if (!followed_) return;
  if (const BlocksEngine* grid = followed_())
    drawTypes(
        grid->getMapSize(), [grid](IPoint c) { return grid->getBlock(c.x, c.y); }, followLook_);
}

void ShipGridView::drawTypes(IPoint size, const TypeAt& typeAt, const TypeLook& look) {
  ensureLayer();
  if (!typeTiles_) {
    typeTiles_ = true;
    layer_->setSprites(typeTiles());
    // Behind the builder's markers, which stand at z 0.
    depth_ = 0.01f;
    placeLayer();
  }
  if (size_ != size) setMapSize(size);
  const engine::Color32 empty(255, 255, 255, 16);
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y) {
      const Block* b = typeAt({x, y});
      int sprite = kBlockTile;
      engine::Color32 tint = empty;
      bool visible = true;
      if (b) {
        glm::vec4 c = b->getType().thumbnailColor;
        if (look.highlighted && look.highlighted(*b)) c = glm::mix(c, glm::vec4(1.0f), 0.45f);
        // Near-black types (propellers, coal) would vanish into the background.
        c = glm::vec4(glm::max(glm::vec3(c), glm::vec3(0.22f)), look.alpha);
        tint = engine::toColor32(c);
      } else {
        sprite = kEmptyTile;
        visible = look.framed && look.framed({x, y});
      }
      const engine::GridLayer::Cell now = layer_->cell(x, y);
      const bool shown = (now.flags & engine::GridLayer::kVisible) != 0;
      if (now.sprite != sprite || shown != visible || now.tint != tint)
        layer_->setCell(x, y, sprite, tint, 0, visible);
    }
}

bool ShipGridView::cellAt(glm::vec3 local, IPoint& cell) const {
  const float k = BlocksEngine::kCellSize;
  const float fx = std::round(local.x / k) + size_.x / 2, fy = std::round(local.y / k) + size_.y / 2;
  if (!(fx >= 0 && fy >= 0 && fx < size_.x && fy < size_.y)) return false;
  cell = {static_cast<int>(fx), static_cast<int>(fy)};
  return true;
}

ShipGridView::Object* ShipGridView::find(CellObjectId id) {
  if (id.index == 0 || id.index >= objects_.size()) return nullptr;
  Object& o = objects_[id.index];
  return o.alive && o.generation == id.generation ? &o : nullptr;
}

bool ShipGridView::isAlive(CellObjectId id) const {
  return const_cast<ShipGridView*>(this)->find(id) != nullptr;
}

CellObjectId ShipGridView::createCellObject() {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(objects_.size());
    objects_.emplace_back();
  }
  Object& o = objects_[index];
  const uint32_t generation = o.generation + 1;
  o = Object{};
  o.generation = generation;
  o.alive = true;
  return {index, generation};
}

void ShipGridView::destroyCellObject(CellObjectId id) {
  if (!find(id)) return;
  leave(id.index);
  objects_[id.index].alive = false;
  free_.push_back(id.index);
}

int ShipGridView::addSheet(const BlockSpriteSheet* sheet) {
  ensureLayer();
  auto [it, added] = palette_.try_emplace(sheet);
  SheetEntry& e = it->second;
  if (added) {
    std::shared_ptr<const engine::Sprite> whole;
    if (sheet && sheet->count() > 0) whole = engine::loadSprite(sheet->texturePath);
    if (whole && whole->texture) {
      std::vector<engine::Sprite> tiles;
      const float h = static_cast<float>(whole->texture->height());
      for (const SpriteTile& t : sheet->tiles)
        tiles.push_back(engine::Sprite::create(whole->texture,
                                               {float(t.x), h - float(t.y + t.h), float(t.w), float(t.h)}));
      e.first = layer_->addSprites(tiles);
      e.count = static_cast<int>(tiles.size());
    }
  }
  if (e.count > 0) return e.first;
  if (e.plain < 0) e.plain = layer_->addSprites(std::vector<engine::Sprite>{plainTile(sheet)});
  return e.plain;
}

int ShipGridView::paletteIndex(const BlockSpriteSheet* sheet, int tile) {
  const int first = addSheet(sheet);
  SheetEntry& e = palette_[sheet];
  if (tile < e.count) return first + tile;
  // A tile the picture lacks shows the plain tile of its type.
  if (e.plain < 0) e.plain = layer_->addSprites(std::vector<engine::Sprite>{plainTile(sheet)});
  return e.plain;
}

void ShipGridView::show(uint32_t index) {
  Object& o = objects_[index];
  if (o.cell < 0 || owner_[static_cast<size_t>(o.cell)] != index) return;
  const int x = o.cell % size_.x, y = o.cell / size_.x;
  const bool drawn = o.visible && o.sprite >= 0;
  const int sprite = drawn ? o.sprite : 0;
  // Our turns are clockwise on screen, the layer's counter-clockwise.
  layer_->setCell(x, y, sprite, engine::toColor32(engine::Color{o.tint.r, o.tint.g, o.tint.b, o.tint.a}),
                  (4 - (o.quarterTurns & 3)) & 3, drawn);
  layer_->setHeatMap(x, y, o.heatMap);
}

void ShipGridView::leave(uint32_t index) {
  Object& o = objects_[index];
  if (o.cell >= 0 && owner_[static_cast<size_t>(o.cell)] == index) {
    owner_[static_cast<size_t>(o.cell)] = 0;
    layer_->setVisible(o.cell % size_.x, o.cell / size_.x, false);
  }
  o.cell = -1;
}

template <class Change>
void ShipGridView::change(CellObjectId id, Change&& apply) {
  if (Object* o = find(id)) {
    apply(*o);
    show(id.index);
  }
}

void ShipGridView::setSprite(CellObjectId id, const BlockSpriteSheet* sheet, int index) {
  // The palette index is looked up once here, not on every move.
  change(id, [&](Object& o) { o.sprite = index >= 0 ? paletteIndex(sheet, index) : -1; });
}
void ShipGridView::setTint(CellObjectId id, glm::vec4 rgba) {
  change(id, [&](Object& o) { o.tint = rgba; });
}
void ShipGridView::setRotation(CellObjectId id, int quarterTurns) {
  change(id, [&](Object& o) { o.quarterTurns = quarterTurns; });
}
void ShipGridView::setVisible(CellObjectId id, bool visible) {
  change(id, [&](Object& o) { o.visible = visible; });
}
void ShipGridView::setHeatMapMaterial(CellObjectId id, bool heatMap) {
  change(id, [&](Object& o) { o.heatMap = heatMap; });
}

void ShipGridView::setPosition(CellObjectId id, glm::vec3 local) {
  if (!find(id)) return;
  leave(id.index);
  IPoint c;
  if (!cellAt(local, c)) return;
  Object& o = objects_[id.index];
  o.cell = c.y * size_.x + c.x;
  owner_[static_cast<size_t>(o.cell)] = id.index;
  show(id.index);
}

}  // namespace game
