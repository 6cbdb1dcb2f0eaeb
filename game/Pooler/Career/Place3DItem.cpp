/*
 * Moves a station object by pointer and buttons until the player confirms or cancels. The base
 * start gathers the box colliders and turns them off, then lendBar routes the bar's buttons to the
 * tool and switches the sea camera to building mode. Each update feeds the pointer to pointerStep,
 * which drops the object where the ray hits. Both confirms refuse a height of 0 or less; once one
 * passes, isPlace ends all further input. Cancel deletes a new object but puts an existing one
 * back in its old pose.
 */
#include "game/Pooler/Career/Place3DItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/ui/EventSystem.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Pooler/3D/EarthCurvature.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/Career/Station.h"
#include "game/Pooler/Gui/PoolerTureFalseSelector.h"
#include "game/Pooler/Pooler.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Log/Log.h"
#include "game/Utils/PrimaryPointer.h"
#include "game/World.h"

namespace game {

namespace {

// Without a toast display the message goes to the log, so a refused confirm still leaves a trace.
void toast(const std::string& key, int frames) {
  if (Vornak::IToast* t = Vornak::IToast::instance.get()) return t->show(key, frames);
  Log::input().info("toast: " + key);
}

glm::vec3 submarinePosition() {
  const MainSubmarine* sub = MainSubmarine::instance.get();
  return sub ? sub->transform()->position() : glm::vec3(0.0f);
}

}  // namespace

void Station3DTool::setStation(Station* s) { station = s; }

// A confirmed tool drops out through isPlace. A cancelled placement keeps isPlace false, so the
// isDestroying tests are what leave it out. Without the root object the loop never runs and the
// answer is false.
bool Station3DTool::isAnyOpen() {
  // Stations and their components stand under "runtime_gen".
  engine::GameObject* root = engine::Runtime::current().findObject(Station::kRuntimeGen);
  for (int i = 0; root && i < root->childCount(); ++i) {
    engine::GameObject* o = root->child(i);
    if (o->isDestroying()) continue;
    for (const Station3DTool* tool : o->getComponents<Station3DTool>())
      if (!tool->isPlace && !tool->isDestroying()) return true;
  }
  return false;
}

void Station3DTool::setColliders(bool on) {
  for (const auto& c : boxColliders)
    if (engine::BoxCollider* b = c.get()) b->setEnabled(on);
}

void Station3DTool::start() {
  if (SubCamera* sea = SubCamera::instance.get()) Camera3DWorld = sea->camera3D;
  boxColliders.clear();
  for (engine::BoxCollider* b : gameObject()->getComponentsInChildren<engine::BoxCollider>(true))
    boxColliders.emplace_back(b);
  // Starts as if pressed, so a pointer already held when the tool appears drags the object without
  // a new press.
  isClickDown = true;
  // The ray passes through the object while it is moved.
  setColliders(false);
}

// The point is zero whenever the result is false, so callers must test the result before using it.
// The ray reaches kRayLength units and is limited to the placement layer.
bool Station3DTool::getMouseVectorOn3D(glm::vec2 screen, glm::vec3& point) const {
  point = glm::vec3(0.0f);
  if (World::activeCamera < 2) return false;
  const engine::Camera* camera = Camera3DWorld.get();
  engine::PhysicsWorld* physics = engine::PhysicsWorld::current();
  if (!camera || !physics) return false;
  const engine::Ray ray = camera->screenPointToRay(screen);
  engine::RaycastHit hit;
  if (!physics->raycast(ray.origin, ray.direction, &hit, kRayLength, kColliderTerrainLayer)) return false;
  if (engine::ui::EventSystem::isPointerOverUi()) return false;
  point = hit.point;
  return true;
}

void Station3DTool::pointerStep(bool down, bool held, bool up, glm::vec2 screen) {
  if (isPlace || !canMove() || engine::ui::EventSystem::isPointerOverUi()) return;
  glm::vec3 point;
  if (down) {
    // A miss, or a hit at height 0 or below, leaves the object at its last good place. Since
    // holdView is called only after a hit, a press that misses leaves the view free to orbit.
    if (getMouseVectorOn3D(screen, point) && point.y > 0) {
      position = point;
      transform()->setPosition(point);
      isClickDown = true;
      holdView(true);
    }
  } else if (held && isClickDown) {
    if (getMouseVectorOn3D(screen, point) && point.y > 0) {
      position = point;
      transform()->setPosition(point);
    }
  }
  if (up) {
    isClickDown = false;
    holdView(false);
  }
}

// Acts only on a change, so finish can call it when nothing was dragged without touching the
// camera's canRotate.
void Station3DTool::holdView(bool hold) {
  if (hold == holdingView_) return;
  holdingView_ = hold;
  // The same drag orbits the view, which would carry the surface point away from the pointer.
  SubCamera::run().canRotate = !hold;
  // The orbit drag the press began ends here, so the next one starts from its own press.
  if (SubCamera* sea = SubCamera::instance.get(); sea && !hold) sea->lastPos = glm::vec3(0.0f);
}

void Station3DTool::update() {
  const PrimaryPointer p = PrimaryPointer::read();
  pointerStep(p.down, p.held, p.up, p.position);
}

// One tap turns or shifts by the derived tool's step: 30 degrees and 0.5 units when placing, 15
// degrees and 0.1 units when editing. The height has no bound here, which is why the confirms test
// it again although the pointer accepts only points above 0.
void Station3DTool::onRotateButtonClick() { transform()->rotate(glm::vec3(0, 1, 0), rotateStep()); }
void Station3DTool::onUpButtonClick() {
  transform()->setPosition(transform()->position() + glm::vec3(0, moveStep(), 0));
}
void Station3DTool::onDownButtonClick() {
  transform()->setPosition(transform()->position() - glm::vec3(0, moveStep(), 0));
}

// Destroys the tool component only; the object it stood on remains. Both confirms and the edit's
// cancel end here, after they have turned the colliders back on.
void Station3DTool::finish() {
  holdView(false);
  if (SubCamera* sea = SubCamera::instance.get()) sea->setBuilderStationMode(false, submarinePosition());
  if (PoolerTureFalseSelector* bar = PoolerTureFalseSelector::instance.get()) bar->show(false);
  engine::Runtime::current().destroy(this);
}

namespace {
// The callbacks hold a handle, not a pointer, so a bar tap after the tool is gone does nothing.
// Calling through the base member pointers still reaches the overrides of the virtual confirm and
// cancel.
void lendBar(Station3DTool& tool) {
  engine::Handle<Station3DTool> self(&tool);
  const auto call = [self](void (Station3DTool::*f)()) {
    return [self, f] {
      if (Station3DTool* t = self.get()) (t->*f)();
    };
  };
  if (PoolerTureFalseSelector* bar = PoolerTureFalseSelector::instance.get())
    bar->show(true, call(&Station3DTool::onTrueButtonClick), call(&Station3DTool::onFalseButtonClick),
              call(&Station3DTool::onRotateButtonClick), call(&Station3DTool::onUpButtonClick),
              call(&Station3DTool::onDownButtonClick), false);
  if (SubCamera* sea = SubCamera::instance.get()) sea->setBuilderStationMode(true, submarinePosition());
}
}  // namespace

// ---- Place3DItem ----

void Place3DItem::start() {
  Station3DTool::start();
  // The curvature illusion would move it while it follows the pointer.
  earthCurvatureObjectController = gameObject()->getComponent<EarthCurvatureObjectController>();
  if (EarthCurvatureObjectController* c = earthCurvatureObjectController.get()) c->setEnabled(false);
  // At height -9999 a confirm before the first placement is refused by the surface test, so an
  // object the player has not yet put down cannot be built.
  transform()->setPosition(kHiddenPosition);
  lendBar(*this);
}

// Tests come before any change, so a refusal leaves the tool open with the object still movable
// and no blocks taken. An unset canConfirm counts as a pass. Setting isPlace makes a second tap
// return at once, so the blocks are removed only once.
void Place3DItem::onTrueButtonClick() {
  if (isPlace) return;
  if (transform()->position().y <= 0) return toast("Please place in surface.", kToastFrames);
  if (canConfirm && !canConfirm()) return toast("Inadequate blocks.", kToastFrames);
  setColliders(true);
  isPlace = true;
  if (EarthCurvatureObjectController* c = earthCurvatureObjectController.get()) {
    c->setEnabled(true);
    c->ResetOriginalY();
  }
  finish();
  // This and the station step read the tool's members after finish has asked for its destruction,
  // so they rely on the tool staying alive until this call returns.
  if (Pooler* pooler = Pooler::instance.get(); pooler && pooler->blocksEngine)
    for (IPoint coor : materialBlocksCoor) pooler->blocksEngine->removeBlock(coor);
  if (Station* s = station.get()) {
    OnPlaceFinish.invoke(*s);
    s->updateThumbnailImage();
  }
}

// Does the camera and bar steps of finish itself, because finish would remove the tool and leave
// the unbuilt object standing.
void Place3DItem::onFalseButtonClick() {
  if (isPlace) return;
  // Nothing was built or paid: the whole new object goes.
  holdView(false);
  if (SubCamera* sea = SubCamera::instance.get()) sea->setBuilderStationMode(false, submarinePosition());
  if (PoolerTureFalseSelector* bar = PoolerTureFalseSelector::instance.get()) bar->show(false);
  engine::Runtime::current().destroy(gameObject());
}

// ---- Modify3DItem ----

void Modify3DItem::start() {
  Station3DTool::start();
  // The pose to return to on cancel, taken before the bar's buttons can change it.
  orgPosition = transform()->position();
  orgEulerAngle = transform()->eulerAngles();
  lendBar(*this);
}

// Editing costs nothing: unlike a placement there is no block test, no removal and no
// OnPlaceFinish, only a new thumbnail.
void Modify3DItem::onTrueButtonClick() {
  if (isPlace) return;
  if (transform()->position().y <= 0) return toast("Please place in surface.", kToastFrames);
  setColliders(true);
  isPlace = true;
  finish();
  if (Station* s = station.get()) s->updateThumbnailImage();
}

// No height test is needed, since the object returns to the pose it started with. isPlace is set
// here too, so the pointer and isAnyOpen treat the tool as closed.
void Modify3DItem::onFalseButtonClick() {
  if (isPlace) return;
  transform()->setPosition(orgPosition);
  transform()->setEulerAngles(orgEulerAngle);
  setColliders(true);
  isPlace = true;
  finish();
}

}  // namespace game
