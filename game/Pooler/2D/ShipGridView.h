// The 2D block view: the cell objects of the scene's block grid drawn as one batched grid
// layer. A cell object shows in the grid cell its position falls on (cells 0.16 wide, the grid's
// centre cell at the origin); parked objects, off the grid, show nowhere. Sprites of the block
// sheets join the layer's palette the first time a cell shows them.
#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/GridLayer.h"
#include "game/Blocks/IBlockCellLayer.h"
#include "game/Utils/IPoint.h"

namespace game {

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

  // The grid cell an object at this local position shows in; false off the grid.
  bool cellAt(glm::vec3 local, IPoint& cell) const;

  void awake() override;

 private:
  struct Object {
    uint32_t generation = 0;
    bool alive = false;
    const BlockSpriteSheet* sheet = nullptr;
    int tile = -1;
    glm::vec4 tint{1.0f};
    int quarterTurns = 0;
    bool visible = true, heatMap = false;
    int cell = -1;  // index into the grid, -1 when off it
  };
  Object* find(CellObjectId id);
  template <class Change>
  void change(CellObjectId id, Change&& apply);  // then redraws the object's cell
  void ensureLayer();
  void show(uint32_t index);
  void leave(uint32_t index);
  int paletteIndex(const BlockSpriteSheet* sheet, int tile);

  engine::Handle<engine::GridLayer> layer_;
  IPoint size_{0, 0};
  std::vector<Object> objects_{1};  // slot 0 is the null id
  std::vector<uint32_t> free_;
  std::vector<uint32_t> owner_;  // per grid cell: the object shown there, 0 for none
  std::map<std::pair<const BlockSpriteSheet*, int>, int> palette_;
  std::vector<engine::Sprite> sprites_;
};

}  // namespace game
