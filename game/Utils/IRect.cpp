// IRect: setters keep min_p and max_p in step with the four numbers.
#include "game/Utils/IRect.h"

namespace game {

const IRect IRect::ZeroRect{0, 0, 0, 0};

IRect::IRect(int px, int py, int pwith, int pheight) : x(px), y(py), with(pwith), height(pheight) {
  refresh();
}

IRect IRect::createByCenter(const IPoint& range, const IPoint& center) {
  // A range of 5 has half 2, so around centre 10 it runs from 8 to 13; a range of 4 runs from 8 to
  // 12.
  IPoint half = range * 0.5f;
  return IRect(center.x - half.x, center.y - half.y, range.x, range.y);
}

// containsPoint and the getters read only min_p and max_p, so a change to the four numbers takes
// effect there only once these are rebuilt.
void IRect::refresh() {
  min_p = IPoint(x, y);
  max_p = IPoint(x + with, y + height);
}

void IRect::setWith(int w) {
  with = w;
  max_p = IPoint(x + with, y + height);
}

void IRect::setHeight(int h) {
  height = h;
  max_p = IPoint(x + with, y + height);
}

void IRect::setMinX(int px) {
  x = px;
  refresh();
}

void IRect::setMinY(int py) {
  y = py;
  refresh();
}

void IRect::setMaxX(int maxX) {
  // Measured from the current x: with x = 3, a maxX of 10 gives 7. A later setMinX moves this edge
  // along.
  with = maxX - x;
  refresh();
}

void IRect::setMaxY(int maxY) {
  height = maxY - y;
  refresh();
}

bool IRect::containsPoint(const IPoint& p) const {
  return min_p.x <= p.x && p.x <= max_p.x && min_p.y <= p.y && p.y <= max_p.y;
}

}  // namespace game
