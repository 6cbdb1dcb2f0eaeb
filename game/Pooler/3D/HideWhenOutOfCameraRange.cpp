/*
 * Takes a snapshot of the object's subtree at start, with the layer or the enabled flag each entry
 * had, then compares the camera distance with the threshold every frame. HideObject() and
 * ShowObject() run on a change of side and walk those snapshots through handles, so destroyed
 * entries are skipped. Children added after start() are not covered.
 */
#include "game/Pooler/3D/HideWhenOutOfCameraRange.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {

// Adds the object itself first, then its descendants depth first.
void collect(engine::Transform* t, std::vector<engine::Handle<engine::Transform>>& out) {
  out.emplace_back(t);
  for (int i = 0; i < t->gameObject()->childCount(); ++i)
    collect(t->gameObject()->child(i)->transform(), out);
}

}  // namespace

void HideWhenOutOfCameraRange::start() {
  // The 3D view's camera: the scene's "MainCamera" draws the 2D block view.
  const SubCamera* sub = SubCamera::instance.get();
  engine::Camera* camera = sub ? sub->camera3D.get() : nullptr;
  // Without a 3D view camera, the main camera is measured from instead.
  if (!camera) camera = engine::Camera::main();
  if (!camera) {
    Log::input().warn("[HideWhenOutOfCameraRange] 未找到名为'MainCamera'的相机！脚本已禁用");
    setEnabled(false);
    return;
  }
  _mainCamera = camera;
  if (hideMethod == HideMethod::SwitchLayer && camera->drawsLayer(hiddenLayer))
    Log::input().warn("[HideWhenOutOfCameraRange] 相机当前渲染隐藏Layer(" + std::to_string(hiddenLayer) +
                      ")！请在相机的Culling Mask中取消勾选该Layer");
  collect(transform(), _allTransforms);
  for (const auto& h : _allTransforms) {
    engine::Transform* t = h.get();
    // Just the list for the chosen method is filled, so hideMethod has to be set before start();
    // after a later switch ShowObject() would find nothing to restore.
    if (hideMethod == HideMethod::SwitchLayer) {
      _originalLayers.emplace_back(h, t->gameObject()->layer());
    } else {
      // The flag is kept so that a renderer already off at start stays off when the object is
      // shown again.
      for (engine::Renderer* r : t->gameObject()->getComponents<engine::Renderer>())
        _originalRendererStates.emplace_back(r, r->enabled());
    }
  }
  if (hideMethod == HideMethod::DisableRenderer && _originalRendererStates.empty())
    Log::input().warn("[HideWhenOutOfCameraRange] 物体及其子物体没有找到任何渲染器！禁用渲染器方式无效");
}

glm::vec3 HideWhenOutOfCameraRange::measuringPoint() {
  if (useBoundsCenter) {
    const engine::MeshRenderer* own = gameObject()->getComponent<engine::MeshRenderer>();
    if (own && own->enabled()) {
      center_ = transform()->inverseTransformPoint(own->bounds().center);
      hasCenter_ = true;
    }
    // Hidden, the renderer is off: the centre's place on the object, taken while it was on,
    // still measures, so an object whose centre and origin lie on either side of the threshold
    // does not flicker, and a moving one is still followed.
    if (hasCenter_) return transform()->transformPoint(center_);
  }
  return transform()->position();
}

float HideWhenOutOfCameraRange::CalculateDistanceToCamera() {
  const engine::Camera* camera = _mainCamera.get();
  // Without a camera the distance is 0, which counts as near for a threshold of zero or more.
  return camera ? glm::distance(measuringPoint(), camera->transform()->position()) : 0.0f;
}

void HideWhenOutOfCameraRange::update() {
  if (!_mainCamera) return;
  // The comparison is strict: at exactly 350 with the default threshold the object is still shown.
  const bool beyond = CalculateDistanceToCamera() > distanceThreshold;
  // Acting on changes alone leaves layers and renderer flags untouched between crossings.
  if (beyond == _isCurrentlyHidden) return;
  if (beyond)
    HideObject();
  else
    ShowObject();
  // The flag is written here and not in HideObject() or ShowObject(), so calling those directly
  // leaves it unchanged.
  _isCurrentlyHidden = beyond;
}

void HideWhenOutOfCameraRange::HideObject() {
  if (hideMethod == HideMethod::SwitchLayer) {
    for (const auto& h : _allTransforms)
      if (engine::Transform* t = h.get()) t->gameObject()->setLayer(hiddenLayer);
  } else {
    for (const auto& [r, on] : _originalRendererStates)
      if (engine::Renderer* renderer = r.get()) renderer->setEnabled(false);
  }
}

void HideWhenOutOfCameraRange::ShowObject() {
  if (hideMethod == HideMethod::SwitchLayer) {
    for (const auto& [h, layer] : _originalLayers)
      if (engine::Transform* t = h.get()) t->gameObject()->setLayer(layer);
  } else {
    for (const auto& [r, on] : _originalRendererStates)
      if (engine::Renderer* renderer = r.get()) renderer->setEnabled(on);
  }
}

}  // namespace game
