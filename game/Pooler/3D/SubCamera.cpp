/*
 * Switches the 3D camera between free orbit, follow, aim and build-station views. update drives
 * the per-frame steps, while the mode setters change the camera's parent, its orbit centre and the
 * permission flags in run(), which those steps then read. Follow and build-station mode save the
 * local pose before reparenting, and resetCamera(true) puts it back. Aim mode saves none; when a
 * ride that began in aim mode ends, setFollow reopens it with the rotation saved at the start.
 */
#include "game/Pooler/3D/SubCamera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "game/GameSetting.h"
#include "game/Pooler/3D/Buoyancy.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SphereRangeConstraint3D.h"
#include "game/Pooler/Gui/Radar.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/IChangeImageButton.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/IZoomBar.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"
#include "game/Utils/PrimaryPointer.h"
#include "game/World.h"

namespace game {

engine::Handle<SubCamera> SubCamera::instance;

namespace {

// A missing object is logged and gives null, so the handle filled from it stays empty and later
// code has to test it before use.
engine::Transform* findTransform(const char* path) {
  engine::GameObject* g = engine::Runtime::current().findObject(path);
  if (!g) Log::input().warn(std::string("SubCamera: no \"") + path + "\" in the scene");
  return g ? g->transform() : nullptr;
}

bool mainViewIs3D() { return World::activeCamera == 2 || World::activeCamera == 3; }

// Heading of a direction on the horizontal plane, degrees in [0, 360): 0 along +Z, 90 along +X.
float headingOf(glm::vec3 d) {
  // atan2 yields -180 to 180, so a negative result is shifted by a full turn: (-1, 0, 0) gives -90
  // and comes back as 270.
  const float h = std::atan2(d.x, d.z) * 57.29578f;
  return h < 0.0f ? h + 360.0f : h;
}

glm::vec3 canvasPointer(glm::vec2 screen) {
  const float w =
      PoolerUI::run().canvasW > 0.0f ? PoolerUI::run().canvasW : static_cast<float>(engine::Screen::width());
  return IUtils::reviseMousePos(glm::vec3(screen, 0.0f), w);
}

glm::vec3 positive(glm::vec3 euler) {
  for (int i = 0; i < 3; ++i) euler[i] = IUtils::reviseAngleIn360(euler[i]);
  return euler;
}

}  // namespace

// The longest side counts, taken as at least 10: (4, 6, 25) gives 75, and (4, 6, 8) gives 30.
float SubCamera::constraintRadiusFor(glm::vec3 size) {
  return kConstraintPerSize * std::max({kMinConstraintSize, size.x, size.y, size.z});
}

void SubCamera::sendRadarLineAngle(float angle) {
  run().radarLineAngle = angle;
  if (Radar::instance) Radar::instance->setLineAngle(angle);
}

engine::Transform* SubCamera::submarine() const {
  if (MainSubmarine* sub = MainSubmarine::instance.get()) return sub->transform();
  engine::GameObject* g = engine::Runtime::current().findObject(kSubmarinePath);
  return g ? g->transform() : nullptr;
}

void SubCamera::awake() {
  instance = this;
  camera3D = gameObject()->getComponent<engine::Camera>();
  light = gameObject()->getComponent<engine::Light>();
  buildPointTrans = findTransform(kBuildPointPath);
  followSubTrans = findTransform(kFollowSubPath);
  followRoot = findTransform(kFollowRootPath);
  run().isAimMode = false;
  run().isFollowMode = false;
  run().isBuildStationMode = false;
  run().canMove = run().canScale = run().canRotate = true;
  rotateCenterTrans = submarine();
  if (engine::ui::Button* b = followButton.get()) {
    // The listener holds a handle instead of a bare this, so a click that outlives the camera
    // finds null and does nothing.
    b->onClick.addListener([self = engine::Handle<SubCamera>(this)] {
      if (SubCamera* c = self.get()) c->onFollowButtonClick();
    });
    if (b->gameObject()->childCount() > 0)
      followButtonText = b->gameObject()->child(0)->getComponent<engine::ui::Text>();
  }
  // Gives resetCamera(true) a valid pose even if no mode has saved one yet; without it the camera
  // would go to its parent's origin.
  savePose();
  setLight(false);
  Vornak::IZoomBar::hooks.subCameraIsAimMode = [] { return run().isAimMode; };
  Vornak::IZoomBar::hooks.subCameraCanScale = [] { return run().canScale; };
  if (PoolerUI* hud = PoolerUI::instance) hud->set3DCamera(camera3D.get());
}

void SubCamera::start() {
  if (SphereRangeConstraint3D* c = constraint.get())
    c->SetConstraintRadius(constraintRadiusFor(MainSubmarine::run().bounds.size()));
}

void SubCamera::onDestroy() {
  // When a newer camera has taken over instance, the older one must leave it and the zoom bar
  // hooks alone.
  if (instance.get() != this) return;
  instance = nullptr;
  Vornak::IZoomBar::hooks.subCameraIsAimMode = nullptr;
  Vornak::IZoomBar::hooks.subCameraCanScale = nullptr;
}

void SubCamera::savePose() {
  lastPosition = transform()->localPosition();
  lastRotation = transform()->localRotation();
}

void SubCamera::setLight(bool on) {
  if (engine::Light* l = light.get()) l->setEnabled(on);
}

void SubCamera::update() {
  follow();
  setRadarLineAngle();
  // The ride and the published heading go on in every view; pointer, wheel and sea level steps
  // need a 3D main view.
  if (!mainViewIs3D()) return;
  isPointGUI = IUtils::isPointGUI();
  // Runs before rotate because a pan clears canRotate, which keeps the same drag from orbiting in
  // this frame too.
  if (run().canMove) move();
  if (run().canRotate) rotate();
  pcScale();
  sendSeaLevelData();
}

// Moves the root and not the camera, which hangs under it and so keeps its offset and the player's
// orbit. Only the position is copied, so the weapon's turns do not swing the view. Once the weapon
// is gone the root stays where it was.
void SubCamera::follow() {
  if (!run().isFollowMode) return;
  engine::Transform* weapon = followTransform.get();
  engine::Transform* root = followRoot.get();
  if (weapon && root) root->setPosition(weapon->position());
}

void SubCamera::setRadarLineAngle() {
  // The sum is not wrapped, so it lies between 90 and 450. Facing +X gives 90 + 90 = 180; with the
  // submarine's angle at 200 the radar line then stands at 20.
  MainSubmarine::run().fireAngle = headingOf(transform()->forward()) + 90.0f;
  sendRadarLineAngle(MainSubmarine::getAngle() - MainSubmarine::run().fireAngle);
}

void SubCamera::move() {
  using engine::Input;
  const bool twoFingers = GameSetting::isAndroid && Input::touchCount() == 2;
  if (!isPointGUI && (twoFingers || Input::getMouseButton(1))) {
    const glm::vec2 at = twoFingers ? Input::getTouch(0).position : Input::mousePosition();
    const glm::vec3 pointer(at, 0.0f);
    // Zero marks that no drag is running. Seeding it with the current pointer makes the first step
    // zero; after that 50 pixels to the right move the camera 0.5 to its own left.
    if (lastPonitPos == glm::vec3(0.0f)) lastPonitPos = pointer;
    transform()->translate((pointer - lastPonitPos) * kPanPerPixel, engine::Space::Self);
    lastPonitPos = pointer;
    run().canRotate = false;
  }
  const bool primaryUp = GameSetting::isAndroid && PrimaryPointer::read().up;
  if (primaryUp || Input::getMouseButtonUp(1)) {
    // Without this the next pan would start with a jump as long as the gap between the two drags.
    lastPonitPos = glm::vec3(0.0f);
    run().canRotate = true;
  }
}

void SubCamera::rotate() {
  const PrimaryPointer p = PrimaryPointer::read();
  // A press that begins on the GUI blocks orbiting until release, even if the pointer slides off
  // the GUI meanwhile.
  if (p.down && isPointGUI) lockRotate = true;
  const bool oneFinger = !GameSetting::isAndroid || engine::Input::touchCount() <= 1;
  if (p.held && !lockRotate && !isPointGUI && mainViewIs3D() && oneFinger) {
    const glm::vec3 pointer = canvasPointer(p.position);
    rotateX(pointer);
    rotateY(pointer);
  }
  if (p.up) {
    lastPos = glm::vec3(0.0f);
    lockRotate = false;
  }
}

// Normally 100 pointer units turn the camera 30 * 100 * 0.015 = 45 degrees. In aim mode the gain
// shrinks with the field of view: at 2 degrees the same drag turns 1.5. Without a centre the
// camera turns in place.
void SubCamera::orbitAbout(glm::vec3 axis, float pointerDelta) {
  engine::Transform* center = rotateCenterTrans.get();
  engine::Camera* cam = camera3D.get();
  const float k = run().isAimMode && cam ? cam->fieldOfView * 0.5f : kOrbitDegrees;
  const glm::vec3 pivot = center ? center->position() : transform()->position();
  transform()->rotateAround(pivot, axis, k * pointerDelta * kPointerTurn);
}

void SubCamera::rotateX(glm::vec3 pointer) {
  // As in move, zero means no drag; x and y are seeded separately, here and in rotateY.
  if (lastPos.x == 0.0f) lastPos.x = pointer.x;
  orbitAbout(glm::vec3(0, 1, 0), pointer.x - lastPos.x);
  lastPos.x = pointer.x;
}

void SubCamera::rotateY(glm::vec3 pointer) {
  if (lastPos.y == 0.0f) lastPos.y = pointer.y;
  // right() is read after rotateX has applied its yaw, so the pitch axis matches the new heading.
  orbitAbout(transform()->right(), -(pointer.y - lastPos.y));
  lastPos.y = pointer.y;
}

void SubCamera::pcScale() {
  const float w = engine::Input::getAxis("Mouse ScrollWheel");
  if (w == 0.0f) return;
  // Tested before canScale, which setAimMode clears: in aim mode the wheel changes the field of
  // view instead of moving the camera. A wheel step of 0.1 takes 60 down to 55.
  if (run().isAimMode) {
    engine::Camera* cam = camera3D.get();
    if (!cam) return;
    const float change = kWheelFov * w;
    // Only a change that points back into the range moves the field of view.
    if ((change < 0.0f && cam->fieldOfView > kMinFov) || (change > 0.0f && cam->fieldOfView < kMaxFov))
      cam->fieldOfView = std::clamp(cam->fieldOfView + change, kMinFov, kMaxFov);
    return;
  }
  if (!run().canScale) return;
  engine::Transform* sub = submarine();
  // Under the submarine a wheel step of 0.1 moves the camera 0.1 along its view, under another
  // parent 0.5.
  const float step = sub && transform()->parent() == sub ? 1.0f : 5.0f;
  transform()->translate(glm::vec3(0, 0, w * step), engine::Space::Self);
}

void SubCamera::sendSeaLevelData() {
  run().seaLevel = Buoyancy::getWaterHeight(transform()->position());
  engine::Shader::setGlobalFloat("_CameraSeaLevel", run().seaLevel);
}

void SubCamera::setFollow(bool open) {
  run().isFollowMode = open;
  if (open) {
    engine::Transform* weapon = run().lastWeaponTransform.get();
    engine::Transform* root = followRoot.get();
    if (weapon && root) {
      // Must come before setParent, since the saved pose is local to the parent being left.
      savePose();
      if (engine::Camera* cam = camera3D.get()) cam->fieldOfView = kFollowFov;
      if (engine::GameObject* mask = aimMask.get()) mask->setActive(false);
      followTransform = weapon;
      root->setPosition(weapon->position());
      rotateCenterTrans = root;
      transform()->setParent(root, true);
      transform()->setLocalPosition(kFollowBack * weapon->forward());
      transform()->lookAt(weapon->position());
      setLight(true);
    } else {
      // With no weapon to ride the request is withdrawn, and the view and its saved pose stay
      // untouched.
      run().isFollowMode = false;
    }
  } else {
    // isAimMode stays set during a ride, which is how closing knows to return to the aiming point.
    if (engine::Transform* aim = aimTransform.get(); run().isAimMode && aim) {
      setAimMode(true, aim, positive(engine::Transform::quatToEuler(lastRotation)), isShowMask);
    } else {
      resetCamera(true);
    }
    followTransform = nullptr;
    setLight(false);
  }
  // Reads the flag and not open, because opening may have been refused above.
  if (engine::ui::Text* t = followButtonText.get())
    t->setText(run().isFollowMode ? ILang::get("Cancel") : ILang::get("Follow"));
}

engine::Routine SubCamera::returnLater() {
  co_await engine::seconds(kReturnDelay);
  returnToMainSubmarine();
}

void SubCamera::onFollowTransformDestory(engine::Transform* wt) {
  // The loss of a weapon other than the followed one must not end the ride.
  if (!run().isFollowMode || !wt || followTransform.get() != wt) return;
  rotateCenterTrans = followRoot;
  engine::startRoutine(this, returnLater());
}

void SubCamera::setAimMode(bool open, engine::Transform* rotateCenter, glm::vec3 eulerAngles, bool showMask) {
  // Refused before a flag changes, so the current mode stays intact.
  if (open && !rotateCenter) {
    Log::input().warn("SubCamera: aim mode asked without an aiming point; the view stays as it is");
    return;
  }
  run().isAimMode = open;
  if (!open) {
    if (engine::GameObject* mask = aimMask.get()) mask->setActive(false);
    resetCamera(false);
    return;
  }
  // Panning or moving along the view would take the camera off the aiming point, so both are
  // barred; orbiting about that point amounts to turning in place.
  run().canMove = false;
  isShowMask = showMask;
  aimTransform = rotateCenter;
  rotateCenterTrans = rotateCenter;
  transform()->setParent(rotateCenter, true);
  transform()->setLocalPosition(glm::vec3(0.0f));
  transform()->setLocalEulerAngles(eulerAngles);
  if (engine::GameObject* mask = aimMask.get()) mask->setActive(showMask);
  run().canScale = false;
}

void SubCamera::resetCamera(bool resetPosition) {
  const PoolerUI* hud = PoolerUI::instance;
  const bool locked = hud && hud->viewLockButton && hud->viewLockButton->value;
  engine::Transform* parent = locked ? submarine() : followSubTrans.get();
  // Reparenting keeps the world pose, so with resetPosition false the view does not jump. It must
  // precede the restore below, whose values are local to the parent.
  if (parent) transform()->setParent(parent, true);
  if (resetPosition) {
    transform()->setLocalPosition(lastPosition);
    transform()->setLocalRotation(lastRotation);
    rotateCenterTrans = submarine();
  }
  run().canMove = run().canScale = run().canRotate = true;
}

void SubCamera::setBuilderStationMode(bool set, glm::vec3 position) {
  run().isBuildStationMode = set;
  if (!set) {
    resetCamera(true);
    return;
  }
  run().canMove = true;
  run().canScale = false;
  run().canRotate = true;
  savePose();
  if (engine::Transform* point = buildPointTrans.get()) transform()->setParent(point, true);
  // Set in world space after reparenting, so the build point's own place does not matter: a spot
  // at (10, 0, 20) puts the camera at (10, 50, 20).
  transform()->setPosition(position + glm::vec3(0.0f, kStationHeight, 0.0f));
  transform()->setEulerAngles(kStationLook);
  if (World::activeCamera < 2)
    if (PoolerUI* hud = PoolerUI::instance) hud->onPeriscopeButtonClick();
}

}  // namespace game
