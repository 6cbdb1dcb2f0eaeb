// The multi-cell placement preview.
#include "game/Builder/LargeBlockTap.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/World.h"

namespace game {

namespace {
// Moves a fixed set of marker objects onto the cells a block would cover and parks them out of
// sight afterwards. The constructor collects the markers, and placeLargeBlockTap stores the origin
// and positions them. removeTapChilds keeps placeCoor, so the origin can still be read once the
// preview is hidden.
const glm::vec3 kParked{9999, 0, 0};
}

LargeBlockTap::LargeBlockTap(engine::GameObject* markerParent) {
  if (!markerParent) return;
  for (int i = 0; i < std::min(markerParent->childCount(), MAX_Childs_Count); ++i) {
    markers_.emplace_back(markerParent->child(i));
    markerParent->child(i)->transform()->setLocalPosition(kParked);
  }
}

IPoint LargeBlockTap::originFor(IPoint coor, IPoint size) {
  // For size (2, 4) the shift is (1, 2) - (0, 1) = (1, 1), so a pointer at (10, 10) gives origin
  // (9, 9).
  return coor - (IPoint(size.x * 0.5f, size.y * 0.5f) - IPoint(0, 1));
}

void LargeBlockTap::placeLargeBlockTap(IPoint coor, IPoint size) {
  placeCoor = originFor(coor, size);
  for (int i = 0; i < size.x; ++i)
    for (int j = 0; j < size.y; ++j) {
      // Markers are handed out column by column: with size.y 3, cell (1, 2) takes marker 1 * 3 + 2
      // = 5.
      const size_t k = static_cast<size_t>(i * size.y + j);
      if (k >= markers_.size()) continue;
      if (engine::GameObject* m = markers_[k].get()) {
        const IPoint cell = placeCoor + IPoint(i, j);
        m->transform()->setPosition({(cell.x - World::mapSize.x * 0.5f) * BlocksEngine::kCellSize,
                                     (cell.y - World::mapSize.y * 0.5f) * BlocksEngine::kCellSize, 0});
      }
    }
  m_isShowTap = true;
}

void LargeBlockTap::removeTapChilds() {
  m_isShowTap = false;
  for (auto& h : markers_)
    if (engine::GameObject* m = h.get()) m->transform()->setLocalPosition(kParked);
}

}  // namespace game
