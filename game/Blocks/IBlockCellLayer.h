// The cell objects that show blocks: what one cell shows (sprite, tint, rotation, visible,
// position, material). The batched grid layer of the renderer implements it; the simulation
// never draws. Ids are {index, generation}: a destroyed cell object's id stays dead.
#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace game {

struct BlockSpriteSheet;

struct CellObjectId {
  uint32_t index = 0;  // 0 is null
  uint32_t generation = 0;
  bool isNull() const { return index == 0; }
  friend bool operator==(CellObjectId, CellObjectId) = default;
};

class IBlockCellLayer {
 public:
  virtual ~IBlockCellLayer() = default;

  virtual CellObjectId createCellObject() = 0;
  virtual void destroyCellObject(CellObjectId id) = 0;
  // False for a null id, a destroyed object and an id of an earlier generation.
  virtual bool isAlive(CellObjectId id) const = 0;

  virtual void setSprite(CellObjectId id, const BlockSpriteSheet* sheet, int index) = 0;
  virtual void setTint(CellObjectId id, glm::vec4 rgba) = 0;
  // Quarter turns clockwise on screen (a rotation block's dir).
  virtual void setRotation(CellObjectId id, int quarterTurns) = 0;
  virtual void setVisible(CellObjectId id, bool visible) = 0;
  // Local position below the grid's parent (cells are 0.16 wide; parked at (0, 9999, 0)).
  virtual void setPosition(CellObjectId id, glm::vec3 local) = 0;
  // false: the normal shared material; true: the heat-map material.
  virtual void setHeatMapMaterial(CellObjectId id, bool heatMap) = 0;
};

}  // namespace game
