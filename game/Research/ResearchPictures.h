// The research screen's pictures, drawn in code and published as image resources: the cell
// sheet "Menu/Research/research-cell" (unlocked, locked), the connector sheet
// "Menu/Research/research-line" (pairs unlocked / locked: two-way fork, straight line, outer
// branch of a three-way fork) and the research button's looks "Menu/Research/button6" (can be
// bought) and "button7" (cannot).
#pragma once

namespace game {

class ResearchPictures {
 public:
  static constexpr const char* kCellSheet = "Menu/Research/research-cell";
  static constexpr const char* kLineSheet = "Menu/Research/research-line";
  static constexpr const char* kButtonCanBuy = "Menu/Research/button6";
  static constexpr const char* kButtonCannotBuy = "Menu/Research/button7";
  static constexpr int kCellTile = 64;   // the cell sheet's tiles, square
  static constexpr int kLineTile = 160;  // the connector sheet's tiles, square
  // Where a connector's stroke meets its child, in pixels from the tile's right and top edges.
  // The line template's pivot sits kLineEndAbove pixels above it, so that the anchor's offset of
  // 6 canvas units at the connector's scale lands the stroke on the child's centre line.
  static constexpr int kLineEndFromTop = 20;
  static constexpr int kLineEndAbove = 11;
  static constexpr int kForkRise = 120;   // a two-way fork climbs 64 units at scale 0.5339
  static constexpr int kOuterRise = 128;  // a three-way fork's outer branch, drawn at scale 1

  // Draws every picture once and (re)publishes it; safe to call again after a resource cache reset.
  static void install();
};

}  // namespace game
