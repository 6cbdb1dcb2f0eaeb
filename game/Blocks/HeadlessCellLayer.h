// Cell objects kept as plain records: the grid's layer when nothing draws (tests, benchmarks,
// the headless game), and what a renderer can read from.
#pragma once
#include <vector>

#include "game/Blocks/IBlockCellLayer.h"

namespace game {

class HeadlessCellLayer final : public IBlockCellLayer {
 public:
  struct Record {
    const BlockSpriteSheet* sheet = nullptr;
    glm::vec4 tint{1, 1, 1, 1};
    glm::vec3 position{0, 0, 0};
    uint32_t generation = 0;
    int16_t sprite = 0;
    int8_t rotation = 0;
    bool visible = true;
    bool heatMap = false;
    bool alive = false;
  };

  HeadlessCellLayer();

  CellObjectId createCellObject() override;
  void destroyCellObject(CellObjectId id) override;
  bool isAlive(CellObjectId id) const override;
  void setSprite(CellObjectId id, const BlockSpriteSheet* sheet, int index) override;
  void setTint(CellObjectId id, glm::vec4 rgba) override;
  void setRotation(CellObjectId id, int quarterTurns) override;
  void setVisible(CellObjectId id, bool visible) override;
  void setPosition(CellObjectId id, glm::vec3 local) override;
  void setHeatMapMaterial(CellObjectId id, bool heatMap) override;

  // The record of a live object, or null.
  const Record* find(CellObjectId id) const;
  size_t liveCount() const { return live_; }
  size_t memoryBytes() const { return records_.capacity() * sizeof(Record) + free_.capacity() * sizeof(uint32_t); }

 private:
  Record* at(CellObjectId id);

  std::vector<Record> records_;  // slot 0 unused: index 0 is the null id
  std::vector<uint32_t> free_;
  size_t live_ = 0;
};

}  // namespace game
