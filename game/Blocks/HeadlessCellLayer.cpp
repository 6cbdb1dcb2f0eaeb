// Slot table of cell object records with generations.
#include "game/Blocks/HeadlessCellLayer.h"

namespace game {

HeadlessCellLayer::HeadlessCellLayer() { records_.emplace_back(); }

CellObjectId HeadlessCellLayer::createCellObject() {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(records_.size());
    records_.emplace_back();
  }
  Record& r = records_[index];
  uint32_t generation = r.generation + 1;
  r = Record{};
  r.generation = generation;
  r.alive = true;
  ++live_;
  return {index, generation};
}

void HeadlessCellLayer::destroyCellObject(CellObjectId id) {
  Record* r = at(id);
  if (!r) return;
  r->alive = false;
  r->sheet = nullptr;
  free_.push_back(id.index);
  --live_;
}

bool HeadlessCellLayer::isAlive(CellObjectId id) const { return find(id) != nullptr; }

const HeadlessCellLayer::Record* HeadlessCellLayer::find(CellObjectId id) const {
  if (id.index == 0 || id.index >= records_.size()) return nullptr;
  const Record& r = records_[id.index];
  return r.alive && r.generation == id.generation ? &r : nullptr;
}

HeadlessCellLayer::Record* HeadlessCellLayer::at(CellObjectId id) { return const_cast<Record*>(find(id)); }

void HeadlessCellLayer::setSprite(CellObjectId id, const BlockSpriteSheet* sheet, int index) {
  if (Record* r = at(id)) {
    r->sheet = sheet;
    r->sprite = static_cast<int16_t>(index);
  }
}
void HeadlessCellLayer::setTint(CellObjectId id, glm::vec4 rgba) {
  if (Record* r = at(id)) r->tint = rgba;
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
