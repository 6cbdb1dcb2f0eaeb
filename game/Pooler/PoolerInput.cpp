/*
 * Turns the primary pointer, the secondary mouse button and device tilt into actions on the sea
 * scene. start looks up the cameras, the map and the HUD switches once, and later code checks for
 * null wherever one may be absent. World::activeCamera decides which view acts, so a press is
 * handled as a 3D tap or as a 2D cell press, not both. A 3D tap goes from ray to collider to click
 * target; a 2D press goes from ray to map-local point to cell to block. The selection is held
 * weakly, so it does not keep a block alive after its other owners let go.
 */
#include "game/Pooler/PoolerInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/EventSystem.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/Gui/BlockProgress.h"
#include "game/Pooler/Gui/PoolerSVSelector.h"
#include "game/Pooler/Gui/ScientificSelector.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerClickTarget.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/IChangeImageButton.h"
#include "game/Utils/IJoystick.h"
#include "game/Utils/Log/Log.h"
#include "game/Utils/PrimaryPointer.h"
#include "game/World.h"

namespace game {

engine::Handle<PoolerInput> PoolerInput::instance;

namespace {

// Asked anew at each use instead of going through the blocksEngine member saved in start, so a
// grid that appears or changes later is picked up. It is null without a Pooler; size checks then
// fall back to World::mapSize.
BlocksEngine* grid() {
  Pooler* p = Pooler::instance.get();
  return p ? p->blocksEngine : nullptr;
}

// An object can carry several click targets, so the kind is compared and the first match in
// component order wins.
PoolerClickTarget* targetOf(const engine::GameObject& o, PoolerClickTarget::Kind kind) {
  for (PoolerClickTarget* t : o.getComponents<PoolerClickTarget>())
    if (t->clickKind() == kind) return t;
  return nullptr;
}

}  // namespace

PoolerInput::PoolerInput() = default;
PoolerInput::~PoolerInput() = default;

void PoolerInput::awake() { instance = this; }

void PoolerInput::onDestroy() {
  // The comparison matters when a newer component has already published itself: the old one must
  // not wipe the new pointer as it goes.
  if (instance.get() == this) instance = nullptr;
}

void PoolerInput::start() {
  instance = this;
  isDebugMode = false;
  isOpenAcc = false;
  world = World::instance.get();
  blocksEngine = grid();
  sVSelector = std::make_unique<PoolerSVSelector>(*this);
  engine::Runtime& rt = engine::Runtime::current();
  map_ = rt.findObject("2D Builder Map");
  if (engine::GameObject* cam = rt.findObject(PoolerUI::k2DCameraPath))
    Camera2DWorld = cam->getComponent<engine::Camera>();
  // SubCamera must have its instance and camera3D ready by now. If not, the main camera is taken
  // instead and kept, since this choice is not made again later.
  if (SubCamera* sea = SubCamera::instance.get()) Camera3DWorld = sea->camera3D;
  if (!Camera3DWorld) Camera3DWorld = engine::Camera::main();
  // The listeners capture a handle, not a raw this, because a button can outlive this component;
  // the handle then tests false and the click is ignored.
  engine::Handle<PoolerInput> self(this);
  if (engine::GameObject* acc = rt.findObject(kAccPath)) {
    accButton = acc->getComponent<Vornak::IChangeImageButton>();
    if (Vornak::IChangeImageButton* b = accButton.get())
      b->addListener([self] {
        if (self) self->onAccButtonClick();
      });
  } else {
    Log::input().warn(std::string("HUD: no \"") + kAccPath + "\" in the scene");
  }
  engine::GameObject* debug = rt.findObject(kDebugPath);
#ifndef NDEBUG
  if (debug) {
    debug->setActive(true);
    debugButton = debug->getComponent<Vornak::IChangeImageButton>();
    if (Vornak::IChangeImageButton* b = debugButton.get())
      b->addListener([self] {
        if (self) self->onDebugButtonClick();
      });
  }
#else
  // The cell read-out is a development tool: a player's build never shows its switch.
  if (debug) debug->setActive(false);
#endif
}

void PoolerInput::lateUpdate() {
  view3D();
  view2D();
  acc();
}

// The shared pointer is released on return, so the raw pointer is good only while something else
// owns the block; use it at once and do not store it. A block already marked for deletion is
// reported as null even before view2D drops it.
Block* PoolerInput::getSelectBlock() const {
  const std::shared_ptr<Block> b = selectBlock_.lock();
  return b && !b->isNeedDelete() ? b.get() : nullptr;
}

void PoolerInput::onAccButtonClick() { isOpenAcc = accButton && accButton->value; }
void PoolerInput::onDebugButtonClick() { isDebugMode = debugButton && debugButton->value; }

// ---- 3D view ----------------------------------------------------------------------------

void PoolerInput::view3D() {
  if (World::activeCamera < 2 || SubCamera::run().isBuildStationMode) return;
  const PrimaryPointer pointer = PrimaryPointer::read();
  // The reset comes before the add, so the press frame counts its own duration. With frames of
  // 0.06 s the clock reads 0.06, 0.12, 0.18, 0.24: a release on the third frame is a tap, on the
  // fourth it is not.
  if (pointer.down) clickTime = 0.0f;
  // Real seconds, as the part panel counts them: a held press is a drag even while paused.
  clickTime += engine::Time::unscaledDeltaTime();
  // The UI test is made at the release, so a press that began on the scene and ends over a button
  // is not a tap.
  if (!pointer.up || clickTime >= kTapSeconds || engine::ui::EventSystem::isPointerOverUi()) return;
  const engine::Camera* camera = Camera3DWorld.get();
  engine::PhysicsWorld* physics = engine::PhysicsWorld::current();
  if (!camera || !physics) return;
  const engine::Ray ray = camera->screenPointToRay(pointer.position);
  engine::RaycastHit hit;
  if (!physics->raycast(ray.origin, ray.direction, &hit, k3DRayLength, collider3DLayer)) return;
  if (const engine::Collider* collider = hit.collider.get()) handleClick(*collider->gameObject());
}

bool PoolerInput::handleClick(engine::GameObject& hit) {
  using Kind = PoolerClickTarget::Kind;
  PoolerClickTarget* target = nullptr;
  if (hit.tag() == stationTag) {
    target = targetOf(hit, Kind::StationComponent);
    if (!target) target = targetOf(hit, Kind::Station);
  } else if (hit.tag() == preloadShipTag) {
    // The climb starts at the hit object itself and stops at the first ancestor that answers, so
    // the nearest target wins. This lets a child's collider stand for the whole ship.
    for (engine::Transform* t = hit.transform(); t && !target; t = t->parent())
      target = targetOf(*t->gameObject(), Kind::ShipPreload);
  }
  if (!target) return false;
  target->onPoolerClick();
  return true;
}

// ---- 2D view ----------------------------------------------------------------------------

bool PoolerInput::isAtMap(IPoint cell) const {
  // On a 20 by 10 map x runs 0 to 19 and y 0 to 9. A map of size zero rejects every cell, since no
  // x is both at least 0 and at most -1.
  const BlocksEngine* g = grid();
  const IPoint size = g ? g->getMapSize() : World::mapSize;
  return cell.x >= 0 && cell.x <= size.x - 1 && cell.y >= 0 && cell.y <= size.y - 1;
}

bool PoolerInput::getMouseVectorOn2D(glm::vec2 screen, glm::vec3& point) const {
  // Zeroed first, so a caller that gets false holds the origin and not garbage. On success the
  // point is in the map's local space, not the world's.
  point = glm::vec3(0.0f);
  if (World::activeCamera > 1) return false;
  const engine::Camera* camera = Camera2DWorld.get();
  if (!camera || engine::ui::EventSystem::isPointerOverUi()) return false;
  // The grid's collider is its own plane: z = 0 of "2D Builder Map", as wide as the grid.
  const engine::GameObject* map = map_.get();
  const engine::Transform* plane = map ? map->transform() : nullptr;
  engine::Ray ray = camera->screenPointToRay(screen);
  if (plane) {
    // Both ends of the ray are transformed and then subtracted, which carries the map's position,
    // rotation and scale into the direction. The local direction may therefore not have length 1.
    // Without a map object the world ray is used as if it were local.
    const glm::vec3 end = plane->inverseTransformPoint(ray.origin + ray.direction);
    ray.origin = plane->inverseTransformPoint(ray.origin);
    ray.direction = end - ray.origin;
  }
  const float along = glm::length(ray.direction);
  // A ray parallel to the plane would divide by nearly zero on the next line.
  if (along <= 0 || std::abs(ray.direction.z) < 1e-6f) return false;
  // From local origin (3, 4, -10) along (0, 0, 1), t is 10 and the point is (3, 4, 0). A negative
  // t means the plane lies behind the camera.
  const float t = -ray.origin.z / ray.direction.z;
  if (t < 0 || t * along > k2DRayLength) return false;
  const glm::vec3 local = ray.origin + ray.direction * t;
  if (!isAtMap(IPoint::createMapIPointByWordVector(local, grid() ? grid()->getMapSize() : World::mapSize)))
    return false;
  point = local;
  return true;
}

void PoolerInput::selectCell(IPoint cell, bool primary) {
  BlocksEngine* g = grid();
  if (!g || !isAtMap(cell)) return;
  if (const std::shared_ptr<Block> block = g->getBlockRef(cell)) select(block, primary);
}

void PoolerInput::select(const std::shared_ptr<Block>& block, bool primary) {
  if (!block) return;
  // The click runs before the selection changes, so the block's handler still sees the earlier
  // selection.
  if (primary) block->onWorldModeClick();
  // The old block is switched off before the new one is switched on. When the same block is
  // pressed twice the two are one object, and the reverse order would leave it unselected.
  if (auto previous = std::dynamic_pointer_cast<SolidBlock>(selectBlock_.lock()))
    previous->setIsSelecting(false);
  selectBlock_ = block;
  BlockProgress* progress = BlockProgress::instance.get();
  if (auto solid = std::dynamic_pointer_cast<SolidBlock>(block)) {
    solid->setIsSelecting(true);
    // -1 stands for no setting; any other result, 0 included, shows the value panel.
    if (sVSelector) sVSelector->show(solid->isCanSettingValue() != -1);
    if (ScientificSelector* science = ScientificSelector::instance.get())
      science->show(solid->isCanCollectScientific(), solid);
    if (progress) progress->setValue(solid->getProgress());
  } else if (progress) {
    progress->setValue(0.0f);
  }
}

void PoolerInput::view2D() {
  // Done ahead of the layout test, so a deleted block is dropped even while the 3D view leads.
  if (const std::shared_ptr<Block> b = selectBlock_.lock(); b && b->isNeedDelete()) selectBlock_.reset();
  if (World::activeCamera > 1) return;
  const PrimaryPointer pointer = PrimaryPointer::read();
  const bool secondary = engine::Input::getMouseButtonDown(1);
  if (pointer.down || secondary) {
    glm::vec3 point;
    // If both buttons go down in one frame the primary wins: the position and the flag passed on
    // both follow pointer.down.
    const glm::vec2 at = pointer.down ? pointer.position : engine::Input::mousePosition();
    if (getMouseVectorOn2D(at, point)) {
      const BlocksEngine* g = grid();
      selectCell(IPoint::createMapIPointByWordVector(point, g ? g->getMapSize() : World::mapSize),
                 pointer.down);
    }
  }
#ifndef NDEBUG
  glm::vec3 point;
  // Runs on every frame of the hold, so one long press writes many log lines.
  if (pointer.held && (isDebugMode || openDebug) && getMouseVectorOn2D(pointer.position, point)) {
    const BlocksEngine* g = grid();
    const IPoint cell = IPoint::createMapIPointByWordVector(point, g ? g->getMapSize() : World::mapSize);
    if (const Block* b = g ? g->getBlock(cell) : nullptr)
      Log::input().info(b->getName() + cell.toString() + ",p:" + std::to_string(b->getPress()) +
                        ",t:" + std::to_string(b->getTemperature()) +
                        ",c:" + std::to_string(b->getDensity() * b->heatCapacity));
  }
#endif
}

// ---- tilt -------------------------------------------------------------------------------

float PoolerInput::tiltStick(float a) {
  // Written as a negated >= because any comparison with NaN is false; a plain < would let NaN
  // through to clamp. The band is cut, not subtracted, so the stick jumps from 0 to 0.16 as the
  // tilt reaches 0.08.
  if (!(std::abs(a) >= kTiltDeadBand)) a = 0.0f;  // the dead band; not a number reads level
  return 2.0f * std::clamp(a, -kTiltLimit, kTiltLimit);
}

void PoolerInput::acc() {
  if (!isOpenAcc) return;
  const PoolerUI* hud = PoolerUI::instance;
  Vornak::IJoystick* stick = hud ? hud->dirController.get() : nullptr;
  if (!stick) return;
  // Written every frame while tilt is on, replacing both axes, so a value set earlier in the frame
  // is lost and y is held at 0.
  stick->SetValue(tiltStick(engine::Input::acceleration().x), 0.0f);
  stick->changing = true;
}

}  // namespace game
