// Slot table of cell object records with generations.
#include "game/Blocks/HeadlessCellLayer.h"

#include <algorithm>

namespace game {

// Stores the display state of cell objects in chunks of records, reached by index and generation.
// Destroying an object frees its index for reuse, and the next object there gets a higher
// generation, so setters ignore ids of earlier occupants. Index 0 is never found.
HeadlessCellLayer::HeadlessCellLayer() { chunks_.push_back(std::make_unique<Record[]>(kChunk)); }

CellObjectId HeadlessCellLayer::createCellObject() {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = used_++;
    // Adding a chunk leaves existing records where they are, as each chunk is its own allocation.
    if (index / kChunk >= chunks_.size()) chunks_.push_back(std::make_unique<Record[]>(kChunk));
  }
  Record& r = slot(index);
  // Read before the reset below, which would wipe the count and let an old id match again.
  uint32_t generation = r.generation + 1;
  r = Record{};
  r.generation = generation;
  r.alive = 1;
  ++live_;
  return {index, generation};
}

void HeadlessCellLayer::destroyCellObject(CellObjectId id) {
  Record* r = at(id);
  // A repeated destroy stops here, so an index can't enter the free list twice.
  if (!r) return;
  r->alive = 0;
  r->sheet = nullptr;
  free_.push_back(id.index);
  --live_;
}

bool HeadlessCellLayer::isAlive(CellObjectId id) const { return find(id) != nullptr; }

const HeadlessCellLayer::Record* HeadlessCellLayer::find(CellObjectId id) const {
  // The bound comes before slot, since an index beyond used_ may have no chunk.
  if (id.index == 0 || id.index >= used_) return nullptr;
  const Record& r = slot(id.index);
  return r.alive && r.generation == id.generation ? &r : nullptr;
}

HeadlessCellLayer::Record* HeadlessCellLayer::at(CellObjectId id) { return const_cast<Record*>(find(id)); }

void HeadlessCellLayer::setSprite(CellObjectId id, const BlockSpriteSheet* sheet, int index) {
  if (Record* r = at(id)) {
    r->sheet = sheet;
    r->sprite = static_cast<int16_t>(index);
  }
}
namespace {
// Adding 0.5 rounds to nearest: 0.5 becomes 128, which tint returns as about 0.502.
uint32_t channel(float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

glm::vec4 HeadlessCellLayer::Record::tint() const {
  auto c = [this](int shift) { return static_cast<float>((tintRgba8 >> shift) & 0xffu) / 255.0f; };
  return {c(0), c(8), c(16), c(24)};
}

void HeadlessCellLayer::setTint(CellObjectId id, glm::vec4 rgba) {
  // Red takes the lowest byte and alpha the highest, matching the shifts in tint; opaque red is
  // 0xff0000ff.
  if (Record* r = at(id))
    r->tintRgba8 = channel(rgba.r) | channel(rgba.g) << 8 | channel(rgba.b) << 16 | channel(rgba.a) << 24;
}
void HeadlessCellLayer::setRotation(CellObjectId id, int quarterTurns) {
  if (Record* r = at(id)) r->rotation = static_cast<int8_t>(quarterTurns);
}
void HeadlessCellLayer::setVisible(CellObjectId id, bool visible) {
  if (Record* r = at(id)) r->visible = visible;
}
void HeadlessCellLayer::setPosition(CellObjectId id, glm::vec3 local) {
  if (Record* r = at(id)) r->position = local;
}
void HeadlessCellLayer::setHeatMapMaterial(CellObjectId id, bool heatMap) {
  if (Record* r = at(id)) r->heatMap = heatMap;
}

}  // namespace game
