/*
 * Creates a mark for its object and places it again on each late update. The world position
 * becomes a local position under the turning mark parent, and that is converted to the radar
 * square's own axes, where visibility and the edge arrows are decided. RadarArrClear puts the
 * arrows out in update(), so the marks have only to light them.
 */
#include "game/Pooler/Gui/RadarPoint.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/scene/DocumentBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/Gui/InstrumentKit.h"
#include "game/Pooler/Gui/Radar.h"

namespace game {

bool RadarPoint::isVisibleAt(glm::vec2 pp) {
  return pp.x >= -kRim && pp.x < kRim && pp.y >= -kRim && pp.y < kRim;
}

bool RadarPoint::isBeyond(glm::vec2 pp, int dir) {
  switch (dir) {
    case Radar::Up: return pp.y > kRim;
    case Radar::Right: return pp.x > kRim;
    case Radar::Down: return pp.y < -kRim;
    case Radar::Left: return pp.x < -kRim;
    default: return false;
  }
}

glm::vec2 RadarPoint::markPosition(glm::vec2 worldXZ, glm::vec2 subCoorXZ, float zoom) {
  // World units are multiplied by 10 to match the submarine's coordinate. World (12, 0) against
  // coordinate (20, 0) at zoom 5 gives (120 - 20) * 0.1 / 5 = 2; a larger zoom value draws marks
  // closer to the centre.
  return (10.0f * worldXZ - subCoorXZ) * 0.1f / zoom;
}

void RadarPoint::start() {
  Radar* radar = Radar::instance;
  // Leaving here keeps pointObject empty, and lateUpdate() then returns early.
  if (pointTemplate.empty() || !radar) return;
  engine::GameObject* mark = engine::instantiate(pointTemplate);
  if (!mark) return;
  pointObject = mark;
  radar->addPoint(mark);
  mark->transform()->setLocalScale(glm::vec3(1.0f));
  pointRectTrans = engine::ui::ensureRectTransform(mark);
  if (hasDeepTxt && mark->childCount() > 0) deepTxt = mark->child(0)->getComponent<engine::ui::Text>();
}

void RadarPoint::SetActive(bool a) {
  if (engine::GameObject* mark = pointObject.get()) mark->setActive(a);
  // The component is switched off too, or the next lateUpdate() would decide visibility afresh and
  // could turn the mark back on.
  setEnabled(a);
}

void RadarPoint::lateUpdate() {
  engine::GameObject* mark = pointObject.get();
  Radar* radar = Radar::instance;
  const MainSubmarine* sub = MainSubmarine::instance.get();
  if (!mark || !radar || !sub) return;
  const glm::vec3 p = transform()->position();
  wp = {p.x, p.z};
  engine::Transform* t = mark->transform();
  const glm::vec2 local = markPosition(wp, {sub->coor.x, sub->coor.z}, radar->radarZoom);
  t->setLocalPosition({local.x, local.y, 0});
  // Turned against the mark parent, which turns with the heading, so its depth text stays upright.
  const engine::Transform* parent = t->parent();
  t->setLocalEulerAngles({0, 0, parent ? -parent->localEulerAngles().z : -MainSubmarine::getAngle()});
  engine::GameObject* radarObject = radar->radarTrans.get();
  // Must follow setLocalPosition(): the mark's world position is read back so that the parent's
  // rotation is included, which `local` alone lacks.
  const glm::vec3 inRadar =
      radarObject ? radarObject->transform()->inverseTransformPoint(t->position()) : glm::vec3(local, 0.0f);
  pp = {inRadar.x, inRadar.y};
  mark->setActive(isVisibleAt(pp));
  if (isShowBoradArrow)
    for (int dir : {Radar::Up, Radar::Down, Radar::Left, Radar::Right})
      if (!radar->isShowArr(dir) && isShowArr(dir)) radar->showArr(dir, true);
  // A height of -12 reads 120; anything at or above zero reads 0.
  if (engine::ui::Text* text = deepTxt.get())
    text->setText(InstrumentKit::fixed(p.y < 0 ? -10.0f * p.y : 0.0f, 0));
}

void RadarPoint::onDestroy() {
  // The mark hangs under the radar, not under this object, so it has to be destroyed explicitly.
  if (engine::GameObject* mark = pointObject.get()) engine::destroy(mark);
}

void RadarArrClear::update() {
  if (Radar* radar = Radar::instance)
    for (int dir : {Radar::Up, Radar::Right, Radar::Down, Radar::Left}) radar->showArr(dir, false);
}

}  // namespace game
