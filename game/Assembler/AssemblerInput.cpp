/*
 * Carries one part from press to release. clickDown() makes it from the palette's choice and
 * stores it in mouseSelectUnplaceDPart, movingMouse() places it under the pointer, and clickUp()
 * selects it and lets go. That static reference is the whole state of a placing: while it is set
 * no second press starts another, and cancelPlacing() can end it from outside. The part's
 * colliders and the scene picking are off in between and have to be turned on again at the end.
 */
#include "game/Assembler/AssemblerInput.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Assembler/Assembler.h"
#include "game/Assembler/IRT.h"
#include "game/Dparts/DpartsEngine.h"
#include "game/Utils/IUtils.h"

namespace game {

AssemblerInput::Plane AssemblerInput::dragPlane;
DpartRef AssemblerInput::mouseSelectUnplaceDPart;
std::function<Dpart*(int)> AssemblerInput::chosenTemplate;
std::function<void()> AssemblerInput::clearChosen;
std::function<void()> AssemblerInput::onPlaced;

void AssemblerInput::start() {
  if (!camera3D) camera3D = engine::Handle<engine::Camera>(engine::Camera::main());
  if (!SceneComponent && IRT::RTEditor)
    if (Assembler* a = Assembler::instance.get(); a && a->irt) SceneComponent = a->irt->sceneComponent();
}

// The reference is static and would otherwise outlive the scene's component.
void AssemblerInput::onDestroy() { mouseSelectUnplaceDPart.reset(); }

DpartsEngine* AssemblerInput::dpartsEngine() const {
  Assembler* a = Assembler::instance.get();
  return a ? a->dpartsEngine.get() : nullptr;
}

void AssemblerInput::update() {
  if (IUtils::isPointGUI()) return;
  // In this order the part is already under the pointer in the frame of the press, and takes its
  // last position before the release settles it.
  clickDown();
  movingMouse();
  clickUp();
}

void AssemblerInput::changeSelectDpart(const std::function<void(engine::GameObject&)>& action) {
  if (!IRT::Selection) return;
  for (engine::GameObject* o : IRT::Selection->objectArray()) action(*o);
}

bool AssemblerInput::isAt3DMap(glm::vec3 p) {
  return std::abs(p.x) <= kBox && std::abs(p.y) <= kBox && std::abs(p.z) <= kBox;
}

// For example 0.5 gives 0, while 1.5 and 2.5 both give 2.
float AssemblerInput::roundHalfEven(float v) {
  return std::nearbyint(v);
}  // the default mode rounds halves to even

glm::vec3 AssemblerInput::roundHalfEven(glm::vec3 v) {
  return {roundHalfEven(v.x), roundHalfEven(v.y), roundHalfEven(v.z)};
}

engine::Ray AssemblerInput::pointerRay() const {
  const engine::Camera* cam = camera3D.get();
  return cam ? cam->screenPointToRay(engine::Input::mousePosition()) : engine::Ray{};
}

bool AssemblerInput::GetPointOnDragPlane(glm::vec3& out) const {
  const engine::Ray ray = pointerRay();
  const float denom = glm::dot(dragPlane.normal, ray.direction);
  // Solves dot(normal, origin + t * direction) + distance = 0 for t. From a height of 10, looking
  // straight down on the default plane, denom is -1 and t is 10. A ray nearly along the plane gets
  // t = 0, which the next test refuses.
  const float t =
      std::abs(denom) < 1e-6f ? 0.0f : -(glm::dot(dragPlane.normal, ray.origin) + dragPlane.distance) / denom;
  if (!camera3D || t <= 0.0f) {
    out = glm::vec3(0.0f);
    return false;
  }
  out = ray.getPoint(t);
  // Here out keeps the point outside the box although the result is false, so callers have to set
  // their own fallback.
  if (!isAt3DMap(out)) return false;
  // Only x and z are rounded; the height stays as the plane gave it. Rounding cannot leave the
  // box, since its limit is a whole number: 14.7 becomes 15.
  if (Assembler::IS_UnitSnapping) out.x = roundHalfEven(out.x), out.z = roundHalfEven(out.z);
  return true;
}

bool AssemblerInput::GetPointOnPoint(glm::vec3& out) const {
  engine::RaycastHit hit;
  engine::PhysicsWorld* world = engine::PhysicsWorld::current();
  const engine::Ray ray = pointerRay();
  // A point on a collider is returned as hit, without the box test or snapping.
  if (camera3D && world && world->raycast(ray.origin, ray.direction, &hit)) {
    out = hit.point;
    return true;
  }
  if (GetPointOnDragPlane(out)) return true;
  out = glm::vec3(0.0f);
  return false;
}

void AssemblerInput::setPicking(bool on) {
  if (engine::Component* c = SceneComponent.get()) c->setEnabled(on);
  // The press that starts a placing never drags a handle of the old selection too.
  if (Assembler* a = Assembler::instance.get(); a && a->irt)
    if (engine::Component* h = a->irt->handles()) h->setEnabled(on);
}

void AssemblerInput::clickDown() {
  if (!engine::Input::getMouseButtonDown(0) || mouseSelectUnplaceDPart || !chosenTemplate) return;
  DpartsEngine* container = dpartsEngine();
  Dpart* chosen = chosenTemplate(Assembler::ASSEMBLER_GROUP_MODE);
  if (!container || !chosen) return;
  Dpart* part = container->createDPart(*chosen);
  if (!part) return;
  // Groups and custom parts skip this call; a mirror partner below gets it in every group mode.
  if (Assembler::ASSEMBLER_GROUP_MODE == Assembler::GROUP_MODE_CATALOGUE) part->onBuilderModeCreate();
  mouseSelectUnplaceDPart = part;
  // The part and its mirror partner are one creation step.
  if (IRT::Undo) IRT::Undo->beginRecord();
  IRT::createUndoGameObject(part->getDpartObject());
  // With its colliders off, the part does not stop the pointer ray that movingMouse() casts to
  // find what lies behind it.
  part->closeCollider(true);
  setPicking(false);
  if (GetPointOnPoint(point))
    if (engine::Transform* t = part->getDpartTrans()) t->setLocalPosition(point);
  if (Assembler::ASSEMBLER_PLACE_MODE == Assembler::PLACE_MODE_MIRROR) {
    if (Dpart* partner = container->createMirrorDPart(*part)) {
      partner->onBuilderModeCreate();
      partner->closeCollider(true);
      if (IRT::Undo)
        if (engine::GameObject* o = partner->getDpartObject()) {
          // The call takes a list, so the partner goes in as an array of one, inside the record
          // still open.
          engine::GameObject* one[] = {o};
          IRT::Undo->registerCreatedObjects(one);
        }
    }
    part->isSelecting = true;
  }
  if (IRT::Undo) IRT::Undo->endRecord();
}

void AssemblerInput::movingMouse() {
  Dpart* part = mouseSelectUnplaceDPart.get();
  engine::Transform* t = part ? part->getDpartTrans() : nullptr;
  if (!t) return;
  glm::vec3 target(0.0f);
  engine::RaycastHit hit;
  engine::PhysicsWorld* world = engine::PhysicsWorld::current();
  const engine::Ray ray = pointerRay();
  engine::Collider* hitCollider = nullptr;
  if (camera3D && world && world->raycast(ray.origin, ray.direction, &hit)) hitCollider = hit.collider.get();
  if (hitCollider) {
    const glm::vec3 h = hit.point;
    const glm::vec3 c = part->getColliderClosestPoint(hitCollider->transform()->position());
    // Reflects the part's closest point c through the hit point h, that is 2h - c: with h.x = 4
    // and c.x = 3 the target x is 5. Snapping here rounds all three axes, unlike on the drag
    // plane.
    target = h - (c - h);
    if (Assembler::IS_UnitSnapping) target = roundHalfEven(target);
  } else if (!GetPointOnDragPlane(target)) {
    target = glm::vec3(0.0f);
  }
  // Comes after snapping and the fallbacks, so centre mode holds z at 0 whichever way the target
  // was found.
  if (Assembler::ASSEMBLER_PLACE_MODE == Assembler::PLACE_MODE_CENTER) target.z = 0.0f;
  t->setPosition(target);
  point = target;
}

void AssemblerInput::clickUp() {
  Dpart* part = mouseSelectUnplaceDPart.get();
  if (!engine::Input::getMouseButtonUp(0) || !part) return;
  if (IRT::Undo) {
    // The selection is a record of its own, as the creation record was closed on the press.
    IRT::Undo->beginRecord();
    IRT::Undo->select({}, part->getDpartObject());
    IRT::Undo->endRecord();
  }
  part->closeCollider(false);
  if (Assembler::ASSEMBLER_PLACE_MODE == Assembler::PLACE_MODE_MIRROR)
    if (Dpart* partner = part->getMirrorDpart()) partner->closeCollider(false);
  // Reset before the callbacks, so they already see that no placing is under way.
  mouseSelectUnplaceDPart.reset();
  if (clearChosen) clearChosen();
  if (onPlaced) onPlaced();
  setPicking(true);
}

void AssemblerInput::cancelPlacing() {
  Dpart* part = mouseSelectUnplaceDPart.get();
  // Let go first, so the reference is empty even when the return below is taken.
  mouseSelectUnplaceDPart.reset();
  Assembler* a = Assembler::instance.get();
  DpartsEngine* container = a ? a->dpartsEngine.get() : nullptr;
  if (!part || !container) return;
  Dpart* partner = part->getMirrorDpart();
  // The partner was fetched before anything is deleted. For each of the two, the history and the
  // selection drop the object before the container deletes it.
  for (Dpart* p : {partner, part}) {
    if (!p) continue;
    if (IRT::Undo) IRT::Undo->forget(p->getDpartObject());
    if (IRT::Selection && IRT::Selection->contains(p->getDpartObject())) IRT::Selection->clear();
    container->deleteDpart(*p);
  }
  // setPicking() needs an instance and this method is static, so picking and handles are switched
  // on through the Assembler.
  if (a->irt) {
    if (engine::Component* c = a->irt->sceneComponent()) c->setEnabled(true);
    if (engine::Component* h = a->irt->handles()) h->setEnabled(true);
  }
}

}  // namespace game
