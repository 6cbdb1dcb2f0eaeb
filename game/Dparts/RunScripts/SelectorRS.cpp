// Registration, tap box and selection state of a selectable part.
#include "game/Dparts/RunScripts/SelectorRS.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/ShapeColliders.h"
#include "game/Dparts/Dpart.h"
#include "game/Dparts/RunScripts/PartPanel.h"
#include "game/Pooler/Pooler.h"
#include "game/Utils/IUtils.h"

namespace game {

// Makes parts tappable and keeps their selection in step. awake joins the run's shared selector
// list and builds the tap box, start looks up the part, and the first lateUpdate collects the
// selectors of equal parts. That order matters: the list must be complete and the parts known
// before kinds are compared. Taps and panel calls then change the flags and outlines, here and
// across the collected list.
void SelectorRS::awake() {
  if (!inPlay()) {
    engine::destroy(this);
    return;
  }
  // Parts made after the submarine finished loading (parked ships, later parts) are not tappable.
  if (Pooler::run().IS_MainSubmarine_initialized_Finish) return;
  SelectorRSRun& selection = run();
  // The first selector to wake empties the list and raises the flag for the others. start lowers
  // it again, so selectors loaded together must all wake before the first of them starts.
  if (!selection.isInitGlobalRSList) {
    selection.selectorRSList.clear();
    selection.isInitGlobalRSList = true;
  }
  m_isInitGlobalRSList = true;
  selection.selectorRSList.emplace_back(this);

  const engine::Bounds box = IUtils::GetBounds(gameObject());
  engine::GameObject* layer = engine::GameObject::create("Collider Layer");
  layer->transform()->setParent(transform(), false);
  layer->transform()->setLocalPosition({0, 0, 0});
  layer->setLayer(SELECTOR_COLLIDER_LAYER);
  engine::BoxCollider* collider = layer->addComponent<engine::BoxCollider>();
  // A tap target only: it must not add to the hull's shape.
  collider->setTrigger(true);
  // The collider's size is local, so the world size is divided by the scale: extents 3 at scale 2
  // give size 3, which is 6 in the world. The floor prevents a division by zero on a flattened
  // axis.
  const glm::vec3 scale = glm::max(glm::abs(layer->transform()->lossyScale()), glm::vec3(1e-6f));
  collider->setSize(box.extents * 2.0f / scale);
  collider->setCenter(layer->transform()->inverseTransformPoint(box.center));
  boxCollider = collider;
}

void SelectorRS::start() {
  sameRSList.clear();
  dpart = getRunScriptDpart();
  isSelecting = isMainSelecting = isInitSameRSList = false;
  run().isInitGlobalRSList = false;
}

void SelectorRS::lateUpdate() {
  if (!m_isInitGlobalRSList || isInitSameRSList) return;
  // Waits for lateUpdate because each selector learns its part in start. The list includes this
  // selector itself.
  for (const auto& h : run().selectorRSList)
    if (SelectorRS* s = h.get(); s && s->dpart && dpart && s->dpart->dpartId == dpart->dpartId)
      sameRSList.push_back(h);
  isInitSameRSList = true;
}

void SelectorRS::outline(bool on) const {
  if (dpart) dpart->setOutline(on);
}

void SelectorRS::onRaycastHit() {
  setMainSelecting(true);
  if (PartPanel* panel = PartPanel::instance) panel->show(true);
}

void SelectorRS::setMainSelecting(bool s) {
  isMainSelecting = s;
  isSelecting = s;
  outline(s);
  // Local mode stops only the spread of a selection. Deselecting still runs through the list, so
  // peers chosen earlier in Global mode are cleared too.
  if (run().isLocal && s) return;
  for (const auto& h : sameRSList)
    if (SelectorRS* other = h.get()) {
      other->isSelecting = s;
      other->outline(s);
    }
}

void SelectorRS::setSelecting(bool s) {
  isSelecting = s;
  outline(s);
}

void SelectorRS::onLocalButtonClick() {
  // Peers follow the toggle's present value: Local drops them, Global selects them. This selector
  // keeps its state.
  for (const auto& h : sameRSList)
    if (SelectorRS* other = h.get(); other && other != this) {
      other->isSelecting = !run().isLocal;
      other->outline(!run().isLocal);
    }
}

float SelectorRS::getBoundSize() const {
  const engine::BoxCollider* box = boxCollider.get();
  if (!box) return 0.0f;
  // Scaling the local size gives back world units. The result is the box's diagonal, so a 2 x 3 x
  // 6 box gives 7.
  const glm::vec3 size = box->size() * glm::abs(box->transform()->lossyScale());
  return glm::length(size);
}

}  // namespace game
