// LargeBlockTap: the preview of where a multi-cell block will go while the pointer is held,
// one marker object per cell, parked far off when hidden.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/Utils/IPoint.h"

namespace game {

class LargeBlockTap {
 public:
  static constexpr int MAX_Childs_Count = 21;

  // markerParent: the scene object "large block tap"; its first 21 children are the markers.
  explicit LargeBlockTap(engine::GameObject* markerParent = nullptr);

  // The origin cell of a block of that size previewed from the pointer's cell: the block is
  // centred on the pointer, rounding half sizes to even, one row lower.
  static IPoint originFor(IPoint coor, IPoint size);
  // Shows the preview; markers beyond the 21 (a larger mod type) are not drawn, the block
  // still goes to the same origin.
  void placeLargeBlockTap(IPoint coor, IPoint size);
  void removeTapChilds();
  void onLargeBlockPlace() { removeTapChilds(); }
  bool isShowTap() const { return m_isShowTap; }
  IPoint getPlaceCoor() const { return placeCoor; }

 private:
  std::vector<engine::Handle<engine::GameObject>> markers_;
  IPoint placeCoor;
  bool m_isShowTap = false;
};

}  // namespace game
