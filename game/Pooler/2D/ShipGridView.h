// The 2D block view: a block grid drawn as one batched grid layer (cells 0.16 wide, the grid's
// centre cell at the origin). It draws in one of two ways, never both on one view:
// - cell objects (the sea): the view is the grid's IBlockCellLayer; a cell object shows in the
//   grid cell its position falls on, parked objects, off the grid, show nowhere, and a block
//   sheet joins the layer's palette (all its tiles, in the layer's one atlas) the first time a
//   cell shows one of its tiles, or earlier through addSheet;
// - block types (the builder's grid and its ship fragment): each cell the tile of its type's
//   sheet it shows (a large block's part, the facing of a rotation block), read straight from
//   the cells, a highlighted block washed lighter, and a faint outline on the empty cells of
//   an area.
// A sheet without a picture (a mod block without one) shows a plain tile in its type's colour.
#pragma once
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/GridLayer.h"
#include "game/Blocks/IBlockCellLayer.h"
#include "game/Utils/IPoint.h"

namespace game {

class Block;
class BlocksEngine;
class HeadlessCellLayer;

class ShipGridView : public engine::Component, public IBlockCellLayer {
 public:
  // What the scene's grid draws through: forwards to this view while it lives and does nothing
  // once it is gone, so a grid torn down after its view never reaches a dead one.
  static IBlockCellLayer& link(ShipGridView* view);
  // Size of the grid drawn; the scene sets World::mapSize.
  void setMapSize(IPoint size);
  engine::GridLayer* layer() const { return layer_.get(); }

  CellObjectId createCellObject() override;
  void destroyCellObject(CellObjectId id) override;
  bool isAlive(CellObjectId id) const override;
  void setSprite(CellObjectId id, const BlockSpriteSheet* sheet, int index) override;
  void setTint(CellObjectId id, glm::vec4 rgba) override;
  void setRotation(CellObjectId id, int quarterTurns) override;
  void setVisible(CellObjectId id, bool visible) override;
  void setPosition(CellObjectId id, glm::vec3 local) override;
  void setHeatMapMaterial(CellObjectId id, bool heatMap) override;

  // Puts every tile of the sheet in the palette (once) and returns the palette index of its
  // first tile; a sheet without a picture gets one plain tile in its type's colour.
  int addSheet(const BlockSpriteSheet* sheet);

  // The grid cell an object at this local position shows in; false off the grid.
  bool cellAt(glm::vec3 local, IPoint& cell) const;

  // ---- block types ----
  struct TypeLook {
    std::function<bool(const Block&)> highlighted;  // drawn lighter (the selected block)
    std::function<bool(IPoint)> framed;             // empty cells outlined (the editable area)
    float alpha = 1.0f;
  };
  struct TypeCell {
    const Block* block = nullptr;  // null: an empty cell
    int sprite = 0;                // the tile of its type's sheet
    int quarterTurns = 0;          // clockwise on screen
  };
  using TypeAt = std::function<TypeCell(IPoint)>;
  // A placed block as it shows: its cell object's tile and turn where its grid keeps them
  // (the builder's), else what its own state says.
  static TypeCell shownAs(const Block* block);
  // The same with the cell records of the block's grid given (null: none).
  static TypeCell shownAs(const Block* block, const HeadlessCellLayer* records);
  // A cell of a stored design drawn with its type: the tile and turn its record keeps.
  static TypeCell savedAs(const Block& type, const nlohmann::ordered_json& record);
  // Draws every cell of a grid of this size as typeAt gives it; only the cells that changed
  // are uploaded.
  void drawTypes(IPoint size, const TypeAt& typeAt, const TypeLook& look);
  // The palette index of the empty cells' outline (type drawing only; -1 before).
  int emptyTile() const { return emptyTile_; }
  // The palette index of a tile of a sheet, washed lighter or not.
  int paletteIndex(const BlockSpriteSheet* sheet, int tile, bool lighter = false);
  // From now on every frame draws the types of the grid source gives (none: nothing drawn).
  void followGrid(std::function<const BlocksEngine*()> source, TypeLook look);

  void awake() override;
  void lateUpdate() override;

 private:
  struct Object {
    uint32_t generation = 0;
    bool alive = false;
    int sprite = -1;  // palette index, -1 for none
    glm::vec4 tint{1.0f};
    int quarterTurns = 0;
    bool visible = true, heatMap = false;
    int cell = -1;  // index into the grid, -1 when off it
  };
  Object* find(CellObjectId id);
  template <class Change>
  void change(CellObjectId id, Change&& apply);  // then redraws the object's cell
  void ensureLayer();
  void placeLayer();
  void show(uint32_t index);
  void leave(uint32_t index);
  struct SheetEntry {
    int first = 0, count = 0;  // the sheet's tiles in the palette (none without a picture)
    int plain = -1;            // its plain tile, made when first needed
  };
  SheetEntry& entryOf(const BlockSpriteSheet* sheet, bool lighter);

  engine::Handle<engine::GridLayer> layer_;
  IPoint size_{0, 0};
  float depth_ = 0.0f;  // the layer's z below the view
  bool typeMode_ = false;
  int emptyTile_ = -1;
  std::function<const BlocksEngine*()> followed_;
  TypeLook followLook_;
  std::vector<Object> objects_{1};  // slot 0 is the null id
  std::vector<uint32_t> free_;
  std::vector<uint32_t> owner_;  // per grid cell: the object shown there, 0 for none
  std::map<std::pair<const BlockSpriteSheet*, bool>, SheetEntry> palette_;  // by sheet and washed
};

}  // namespace game
