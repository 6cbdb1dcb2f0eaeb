/*
 * Keeps the picture of a block grid in one engine grid layer, fed by cell objects or by block
 * types. Cell objects live in objects_ slots: a setter changes the slot, then show() writes it to
 * the layer if owner_ names that object for the cell. Type drawing bypasses the objects and
 * compares each cell with the layer before writing. Both ways turn a sheet and tile into a palette
 * index through paletteIndex(), which loads a sheet on first use. A change of size takes the
 * objects off the grid until they are positioned again.
 */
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
#include "game/Blocks/HeadlessCellLayer.h"
#include "game/Blocks/SolidBlocks/LargeFlipBlock.h"
#include "game/Blocks/SolidBlocks/RotationBlock.h"
#include "game/Utils/BlockSheetSprites.h"
#include "game/Utils/IUtils.h"
#include "game/World.h"

namespace game {

namespace {

// A tile for a sheet whose picture is missing: the block type's own colour (the one its
// thumbnail pixel takes) with a darker rim, so a hull still reads cell by cell. Air is a pale
// wash, the inside of the hull.
engine::Sprite plainTile(const BlockSpriteSheet* sheet) {
  // This light grey stays when there is no sheet or no block is registered under its name.
  glm::vec4 colour{0.85f, 0.85f, 0.85f, 1.0f};
  const std::string path = sheet ? sheet->texturePath : std::string();
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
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

// The outline of an empty cell of the builder's editable area: a thin white frame.
engine::Sprite emptyFrame() {
  constexpr int n = BlockSpriteSheet::kTileSize;
  // Made once and shared by the views, as the outline is the same for all of them.
  static std::shared_ptr<engine::Texture2D> frame;
  if (!frame) {
    frame = std::make_shared<engine::Texture2D>(n, n);
    frame->setFilterMode(engine::FilterMode::Point);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const bool rim = x < 2 || y < 2 || x >= n - 2 || y >= n - 2;
        frame->setPixel(x, y, engine::Color32(255, 255, 255, rim ? 255 : 0));
      }
  }
  return engine::Sprite::whole(frame);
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

// There is one static forwarder, so a later call also redirects references handed out earlier.
IBlockCellLayer& ShipGridView::link(ShipGridView* view) {
  static ViewLink forward;
  forward.view = view;
  return forward;
}

void ShipGridView::awake() {
  ensureLayer();
  // Width 0 means nobody has set a size yet; a size given before awake is kept.
  if (size_.x == 0) setMapSize(World::mapSize);
}

// Called wherever the layer may be needed before awake has run; calls after the first do nothing.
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
  // With 5 columns of 0.16 the layer starts at x -0.32 - 0.08 = -0.40, so column 2 spans -0.08 to
  // 0.08, centred on the origin.
  layer_->transform()->setLocalPosition(
      {-(size_.x / 2) * k - k * 0.5f, -(size_.y / 2) * k - k * 0.5f, depth_});
}

void ShipGridView::setMapSize(IPoint size) {
  ensureLayer();
  size_ = size;
  layer_->resize(size.x, size.y);
  placeLayer();
  owner_.assign(static_cast<size_t>(std::max(0, size.x * size.y)), 0);
  // A stored cell index depends on the old width (y * width + x), so it would name a wrong cell or
  // run past owner_ after a resize.
  for (Object& o : objects_) o.cell = -1;
}

void ShipGridView::followGrid(std::function<const BlocksEngine*()> source, TypeLook look) {
  followed_ = std::move(source);
  followLook_ = std::move(look);
}

void ShipGridView::lateUpdate() {
  if (!followed_) return;
  if (const BlocksEngine* grid = followed_()) {
    // Cast once per frame, not once per cell. It is null when the grid draws through another kind
    // of layer, and shownAs() then works from the block's own state.
    const auto* records = dynamic_cast<const HeadlessCellLayer*>(&grid->cells());
    drawTypes(
        grid->getMapSize(), [&](IPoint c) { return shownAs(grid->getBlock(c.x, c.y), records); },
        followLook_);
  }
}

ShipGridView::TypeCell ShipGridView::shownAs(const Block* b) {
  return shownAs(b, b && b->grid ? dynamic_cast<const HeadlessCellLayer*>(&b->grid->cells()) : nullptr);
}

ShipGridView::TypeCell ShipGridView::shownAs(const Block* b, const HeadlessCellLayer* records) {
  if (!b) return {};
  if (records)
    if (const HeadlessCellLayer::Record* r = records->find(b->getBlockObject()))
      return {b, r->sprite, r->rotation};
  TypeCell look{b};
  if (const auto* large = dynamic_cast<const LargeBlock*>(b))
    look.sprite = large->tileIndex(large->getOffset());
  if (const auto* flip = dynamic_cast<const LargeFlipBlock*>(b)) look.sprite += flip->m_startSprite;
  if (const auto* turned = dynamic_cast<const RotationBlock*>(b)) look.quarterTurns = turned->getDir();
  return look;
}

// The type is not the placed block, so offset, flip and facing come from the record and only size
// and tile layout from the type.
ShipGridView::TypeCell ShipGridView::savedAs(const Block& type, const nlohmann::ordered_json& record) {
  TypeCell look{&type};
  if (const auto* large = dynamic_cast<const LargeBlock*>(&type)) {
    // A cell saved broken stands alone at offset (0, 0).
    const bool broken = IUtils::getJsonValue2Bool(record, "ib", false);
    const IPoint size = large->getSize();
    // The clamp keeps a bad offset inside the block: in a block 3 wide, a saved ox of 7 becomes 2.
    const IPoint offset{broken ? 0 : std::clamp(IUtils::getJsonValue2Int(record, "ox", 0), 0, size.x - 1),
                        broken ? 0 : std::clamp(IUtils::getJsonValue2Int(record, "oy", 0), 0, size.y - 1)};
    look.sprite = large->tileIndex(offset);
    if (const auto* flip = dynamic_cast<const LargeFlipBlock*>(&type))
      if (IUtils::getJsonValue2Bool(record, "isFlip", false)) look.sprite += flip->flipStartSprite;
  }
  // The mask keeps the facing in 0..3, so 5 becomes 1 and -1 becomes 3.
  if (dynamic_cast<const RotationBlock*>(&type))
    look.quarterTurns = IUtils::getJsonValue2Int(record, "dir", 0) & 3;
  return look;
}

void ShipGridView::drawTypes(IPoint size, const TypeAt& typeAt, const TypeLook& look) {
  ensureLayer();
  // One-time switch to type drawing. The outline needs its palette index before the loop below
  // uses it, and the new depth takes effect only through placeLayer().
  if (!typeMode_) {
    typeMode_ = true;
    emptyTile_ = layer_->addSprites(std::vector<engine::Sprite>{emptyFrame()});
    // Most cells in view are empty: one quad draws all their outlines.
    layer_->setTiledSprite(emptyTile_);
    // Behind the builder's markers, which stand at z 0.
    depth_ = 0.01f;
    placeLayer();
  }
  if (size_ != size) setMapSize(size);
  const engine::Color32 empty(255, 255, 255, 16);
  const engine::Color32 shown = engine::toColor32(engine::Color{1.0f, 1.0f, 1.0f, look.alpha});
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y) {
      // typeAt is asked for each cell on every call, so it should stay cheap; with followGrid()
      // that means every frame.
      const TypeCell t = typeAt({x, y});
      int sprite = emptyTile_, turns = 0;
      engine::Color32 tint = empty;
      bool visible = true;
      if (t.block) {
        const bool lighter = look.highlighted && look.highlighted(*t.block);
        sprite = paletteIndex(t.block->getSprites(), t.sprite, lighter);
        // Our turns are clockwise on screen, the layer's counter-clockwise.
        turns = (4 - (t.quarterTurns & 3)) & 3;
        tint = shown;
      } else {
        visible = look.framed && look.framed({x, y});
      }
      const engine::GridLayer::Cell now = layer_->cell(x, y);
      const bool wasShown = (now.flags & engine::GridLayer::kVisible) != 0;
      // An unchanged cell costs a comparison and no write. Each property set above is part of the
      // test; one left out would stay stale on screen.
      if (now.sprite != sprite || wasShown != visible || now.tint != tint ||
          (now.flags & engine::GridLayer::kRotationMask) != turns)
        layer_->setCell(x, y, sprite, tint, turns, visible);
    }
}

// Rounds to the nearest cell centre: in a grid 5 wide, x 0.17 gives round(1.06) + 2 = column 3.
// The range test is done on floats before the cast, so far-off positions cannot overflow an int,
// and its negated form also rejects NaN.
bool ShipGridView::cellAt(glm::vec3 local, IPoint& cell) const {
  const float k = BlocksEngine::kCellSize;
  const float fx = std::round(local.x / k) + size_.x / 2, fy = std::round(local.y / k) + size_.y / 2;
  if (!(fx >= 0 && fy >= 0 && fx < size_.x && fy < size_.y)) return false;
  cell = {static_cast<int>(fx), static_cast<int>(fy)};
  return true;
}

ShipGridView::Object* ShipGridView::find(CellObjectId id) {
  // Slot 0 is never handed out. The generation test below refuses an id whose slot has since been
  // reused.
  if (id.index == 0 || id.index >= objects_.size()) return nullptr;
  Object& o = objects_[id.index];
  return o.alive && o.generation == id.generation ? &o : nullptr;
}

bool ShipGridView::isAlive(CellObjectId id) const {
  // find() is not const because it returns a writable slot; it changes nothing itself.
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
  // The slot is reset but its generation carries on: after slot 4 is reused, the old id {4, 1} no
  // longer matches {4, 2}.
  const uint32_t generation = o.generation + 1;
  o = Object{};
  o.generation = generation;
  o.alive = true;
  return {index, generation};
}

void ShipGridView::destroyCellObject(CellObjectId id) {
  // Also stops a second destroy, which would put the slot in free_ twice and give it to two
  // objects.
  if (!find(id)) return;
  leave(id.index);
  objects_[id.index].alive = false;
  free_.push_back(id.index);
}

ShipGridView::SheetEntry& ShipGridView::entryOf(const BlockSpriteSheet* sheet, bool lighter) {
  ensureLayer();
  // The entry is stored even when the sheet has no tiles, so the sheet is not asked again.
  // References to map entries survive later insertions, which lets paletteIndex() hold two at
  // once.
  auto [it, added] = palette_.try_emplace({sheet, lighter});
  SheetEntry& e = it->second;
  if (added && sheet) {
    const auto use = lighter ? BlockSheetSprites::Use::Lighter : BlockSheetSprites::Use::Grid;
    const std::vector<engine::Sprite>& tiles = BlockSheetSprites::tiles(*sheet, use);
    if (!tiles.empty()) {
      e.first = layer_->addSprites(tiles);
      e.count = static_cast<int>(tiles.size());
    }
  }
  return e;
}

int ShipGridView::addSheet(const BlockSpriteSheet* sheet) { return paletteIndex(sheet, 0); }

int ShipGridView::paletteIndex(const BlockSpriteSheet* sheet, int tile, bool lighter) {
  SheetEntry& e = entryOf(sheet, lighter);
  // With first 40 and count 6, tile 5 gives 45, while tile 6 falls through to the plain tile.
  if (tile >= 0 && tile < e.count) return e.first + tile;
  // A sheet without a picture, or a tile its picture lacks, shows the plain tile of its type.
  SheetEntry& plain = entryOf(sheet, false);
  // Kept in the unwashed entry, so the normal and lighter looks share one plain tile.
  if (plain.plain < 0) plain.plain = layer_->addSprites(std::vector<engine::Sprite>{plainTile(sheet)});
  return plain.plain;
}

void ShipGridView::show(uint32_t index) {
  Object& o = objects_[index];
  // When several objects stand on one cell, only the last one placed there draws; the others just
  // keep their changed state.
  if (o.cell < 0 || owner_[static_cast<size_t>(o.cell)] != index) return;
  // Undoes y * width + x: index 13 in a grid 5 wide is column 3, row 2.
  const int x = o.cell % size_.x, y = o.cell / size_.x;
  const bool drawn = o.visible && o.sprite >= 0;
  // The "none" value -1 does not reach the layer; a hidden cell carries index 0 instead.
  const int sprite = drawn ? o.sprite : 0;
  // Our turns are clockwise on screen, the layer's counter-clockwise.
  layer_->setCell(x, y, sprite, engine::toColor32(engine::Color{o.tint.r, o.tint.g, o.tint.b, o.tint.a}),
                  (4 - (o.quarterTurns & 3)) & 3, drawn);
  layer_->setHeatMap(x, y, o.heatMap);
}

void ShipGridView::leave(uint32_t index) {
  Object& o = objects_[index];
  // Clears the cell only while this object still owns it; otherwise it would hide the one that
  // took the cell over.
  if (o.cell >= 0 && owner_[static_cast<size_t>(o.cell)] == index) {
    owner_[static_cast<size_t>(o.cell)] = 0;
    layer_->setVisible(o.cell % size_.x, o.cell / size_.x, false);
  }
  o.cell = -1;
}

// A dead or stale id is ignored: apply does not run and nothing is redrawn.
template <class Change>
void ShipGridView::change(CellObjectId id, Change&& apply) {
  if (Object* o = find(id)) {
    apply(*o);
    show(id.index);
  }
}

// A negative index stores -1, which show() treats as hidden whatever the visible flag says.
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
  // Must come before the new cell is stored, since it finds the old one through o.cell. An object
  // moved off the grid ends here with cell -1 and keeps its look for its return.
  leave(id.index);
  IPoint c;
  if (!cellAt(local, c)) return;
  Object& o = objects_[id.index];
  o.cell = c.y * size_.x + c.x;
  // Takes the cell over from any object already shown there.
  owner_[static_cast<size_t>(o.cell)] = id.index;
  show(id.index);
}

}  // namespace game
