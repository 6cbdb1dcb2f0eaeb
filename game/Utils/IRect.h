// Integer rectangle of cells with inclusive bounds: it covers with + 1 columns and height + 1 rows.
#pragma once
#include "game/Utils/IPoint.h"

namespace game {

struct IRect {
  int x = 0;
  int y = 0;
  int with = 0;    // right column - left column
  int height = 0;  // top row - bottom row
  // Recomputed by every setter; writing x, y, with or height directly leaves them stale.
  IPoint min_p;
  IPoint max_p;

  static const IRect ZeroRect;

  // All zero; set the minimum edges before the maximum ones (setMaxX measures from x).
  IRect() = default;
  IRect(int px, int py, int pwith, int pheight);
  // half = range * 0.5 (rounded half to even); the rectangle starts half before the centre.
  static IRect createByCenter(const IPoint& range, const IPoint& center);

  void setWith(int w);
  void setHeight(int h);
  void setMinX(int px);  // moves the left edge, keeping the width
  void setMinY(int py);  // moves the bottom edge, keeping the height
  void setMaxX(int maxX);
  void setMaxY(int maxY);
  int getMinX() const { return min_p.x; }
  int getMinY() const { return min_p.y; }
  int getMaxX() const { return max_p.x; }
  int getMaxY() const { return max_p.y; }
  bool containsPoint(const IPoint& p) const;

 private:
  void refresh();
};

}  // namespace game
