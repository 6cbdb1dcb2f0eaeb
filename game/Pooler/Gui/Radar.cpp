/*
 * Turns speed, heading, position and sweep angle into the texts and poses of the radar square. The
 * constructor looks the objects up once and keeps handles; the setters test their handle and do
 * nothing if the object was not found. Marks join through addPoint() and from then on turn with
 * the parent that setAngle() rotates.
 */
#include "game/Pooler/Gui/Radar.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/Pooler/Gui/InstrumentKit.h"

namespace game {

Radar* Radar::instance = nullptr;

Radar::Radar() {
  instance = this;
  if (engine::GameObject* radar = InstrumentKit::find("radar rect/radar")) {
    radarTrans = radar;
    radarRectTrans = engine::ui::ensureRectTransform(radar);
    // The starting place is remembered because setShown() computes both positions from it, so
    // repeated toggling cannot make the square drift.
    shownPosition_ = radarRectTrans->anchoredPosition();
    // An index past the end gives null, so a template with fewer children leaves the later handles
    // empty.
    auto child = [radar](int i) { return i < radar->childCount() ? radar->child(i) : nullptr; };
    if (engine::GameObject* marks = child(0)) {
      pointParent = marks;
      pointParentRectTrans = engine::ui::ensureRectTransform(marks);
    }
    upArrObject = child(1);
    rightArrObject = child(2);
    downArrObject = child(3);
    leftArrObject = child(4);
    if (engine::GameObject* line = child(5)) lineRectTrans = engine::ui::ensureRectTransform(line);
  }
  speedText = InstrumentKit::component<engine::ui::Text>("speed");
  posText = InstrumentKit::component<engine::ui::Text>("radar rect/radar text rect/coor");
}

Radar::~Radar() {
  if (instance == this) instance = nullptr;
}

void Radar::setSpeed(float speed) {
  // 3.6 turns metres per second into km/h and a further 1.5 is applied on top: a speed of 10 reads
  // as 54 km/h.
  if (engine::ui::Text* t = speedText.get())
    t->setText(InstrumentKit::fixed(speed * 1.5f * 3.6f, 1) + "km/h");
}

void Radar::setAngle(float angle) {
  // A heading of 90 leaves the marks unturned; a heading of 0 turns them by -90 degrees.
  if (engine::GameObject* marks = pointParent.get())
    marks->transform()->setLocalEulerAngles({0, 0, angle - 90.0f});
}

void Radar::setLocation(glm::vec2 loc) {
  if (engine::ui::Text* t = posText.get())
    t->setText(InstrumentKit::fixed(loc.x, 1) + " , " + InstrumentKit::fixed(loc.y, 1));
}

float Radar::lineLength(float angle) {
  // Fold into one quarter turn: (-45, 45] from above 45, [0, 90) otherwise. The folds are
  // whole quarter turns, so a huge angle takes one step instead of a loop.
  float a = angle;
  // 100 folds to 10, 46 to -44 and -30 to 60; 45 itself is left alone.
  if (a > 45.0f)
    a -= 90.0f * std::ceil((a - 45.0f) / 90.0f);
  else if (a < 0.0f)
    a += 90.0f * std::ceil(-a / 90.0f);
  // theta ends up between 45 and 90 degrees, so the sine stays at about 0.707 or more and the
  // division is never by zero. For a = 10, theta is 80 and the length about 82.2; for a = 45 it is
  // the half diagonal, about 114.6.
  const float theta = a < 45.0f ? 90.0f - std::fabs(a) : std::fabs(a);
  return kHalfSide / std::sin(theta * 0.017453f);
}

void Radar::setLineAngle(float angle) {
  // A lost heading (NaN, infinity) would leave the line unreadable; it keeps its last pose.
  if (!std::isfinite(angle)) return;
  engine::ui::RectTransform* line = lineRectTrans.get();
  if (!line) return;
  line->setLocalEulerAngles({0, 0, angle});
  line->setSizeDelta({1.0f, lineLength(angle)});
}

void Radar::addPoint(engine::GameObject* mark) {
  engine::GameObject* marks = pointParent.get();
  if (mark && marks) mark->transform()->setParent(marks->transform(), false);
}

engine::GameObject* Radar::arrow(int dir) const {
  switch (dir) {
    case Up: return upArrObject.get();
    case Right: return rightArrObject.get();
    case Down: return downArrObject.get();
    case Left: return leftArrObject.get();
    default: return nullptr;
  }
}

void Radar::showArr(int dir, bool isShow) {
  if (engine::GameObject* a = arrow(dir)) a->setActive(isShow);
}

void Radar::setShown(bool shown) {
  if (engine::ui::RectTransform* r = radarRectTrans.get())
    r->setAnchoredPosition(shownPosition_ + glm::vec2(shown ? 0.0f : kHiddenOffset, 0.0f));
}

bool Radar::isShowArr(int dir) const {
  const engine::GameObject* a = arrow(dir);
  return a && a->activeSelf();
}

}  // namespace game
