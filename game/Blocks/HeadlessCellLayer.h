// Cell objects kept as plain records: the grid's layer when nothing draws (tests, benchmarks,
// the headless game), and what a renderer can read from.
#pragma once
#include <memory>
#include <vector>

#include "game/Blocks/IBlockCellLayer.h"

namespace game {

class HeadlessCellLayer final : public IBlockCellLayer {
 public:
  // Aligned to its size so no record straddles two cache lines (the grid's moves write the
  // positions of scattered records all the time).
  struct alignas(32) Record {
    const BlockSpriteSheet* sheet = nullptr;
    glm::vec3 position{0, 0, 0};
    uint32_t tintRgba8 = 0xffffffffu;  // r in the low byte
    uint32_t generation = 0;
    int16_t sprite = 0;
    int8_t rotation = 0;
    uint8_t visible : 1 = 1;
    uint8_t heatMap : 1 = 0;
    uint8_t alive : 1 = 0;
    glm::vec4 tint() const;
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
  size_t memoryBytes() const {
    return chunks_.size() * (kChunk * sizeof(Record) + sizeof(std::unique_ptr<Record[]>)) +
           free_.capacity() * sizeof(uint32_t);
  }

 private:
  // Records live in fixed chunks: growing never moves them and wastes at most one chunk.
  static constexpr uint32_t kChunk = 4096;
  Record& slot(uint32_t index) const { return chunks_[index / kChunk][index % kChunk]; }
  Record* at(CellObjectId id);

  std::vector<std::unique_ptr<Record[]>> chunks_;
  uint32_t used_ = 1;  // slot 0 unused: index 0 is the null id
  std::vector<uint32_t> free_;
  size_t live_ = 0;
};

}  // namespace game
