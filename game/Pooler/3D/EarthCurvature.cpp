/*
 * Runs the curvature effects from cached references: the start methods look up the light, camera,
 * materials or property id, and the per-frame methods work from those and return or skip when one
 * is gone. The global and per-material paths write a position for shaders, while the object path
 * rewrites a local height from a stored base height. Because light and height are recomputed from
 * stored originals, repeated frames do not add up.
 */
#include "game/Pooler/3D/EarthCurvature.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/lighting/Light.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Utils/Log/Log.h"

namespace game {

void EarthCurvatureController::awake() {
  globalPropertyID = engine::Shader::propertyToId(globalPropertyName);
}

void EarthCurvatureController::lateUpdate() {
  if (const engine::Transform* p = player.get())
    engine::Shader::setGlobal(globalPropertyID, glm::vec4(p->position(), 1.0f));
}

void EarthCurvatureController::onDisable() {
  // The id is still -1 if awake() has not run, and then nothing is written. Otherwise zeros
  // replace the last position, which would stay in the global value.
  if (globalPropertyID >= 0) engine::Shader::setGlobal(globalPropertyID, glm::vec4(0.0f));
}

void EarthCurvatureLightController::start() {
  cachedLight = gameObject()->getComponent<engine::Light>();
  if (const engine::Light* light = cachedLight.get()) originalIntensity = light->intensity();
  if (const MainSubmarine* sub = MainSubmarine::instance.get()) target = sub->transform();
  // update() divides by maxDistance, so zero or a negative value becomes a tiny positive one.
  if (maxDistance <= 0) maxDistance = 1e-4f;
}

void EarthCurvatureLightController::update() {
  engine::Light* light = cachedLight.get();
  const engine::Transform* sub = target.get();
  if (!light || !sub) return;
  // With maxDistance 50, a distance of 20 gives t = 0.4 and 60% of the original intensity; from 50
  // on the light is at 0.
  const float t =
      std::clamp(glm::distance(transform()->position(), sub->position()) / maxDistance, 0.0f, 1.0f);
  light->setIntensity(originalIntensity * (1 - t));
}

float EarthCurvatureObjectController::dropAt(float d) {
  if (d <= NoDropRange) return 0;
  // At d = 309 this is 9 / 18 * 2 = 1. The result is not capped: MaxDrop is reached at 318, and
  // 336 gives 4.
  return std::pow((d - NoDropRange) / SinkRadius, SinkPower) * MaxDrop;
}

void EarthCurvatureObjectController::ResetOriginalY() { _originalLocalY = transform()->localPosition().y; }

void EarthCurvatureObjectController::start() {
  // The 3D view's camera: the scene's "MainCamera" draws the 2D block view.
  const SubCamera* sub = SubCamera::instance.get();
  const engine::Camera* camera = sub ? sub->camera3D.get() : nullptr;
  if (!camera) {
    Log::input().warn("物体 " + gameObject()->name() + " 未找到主角「3D MainSubmarine」！脚本失效。");
    setEnabled(false);
    return;
  }
  // Despite its name, this handle holds the 3D camera's transform, so sinking follows the view.
  _submarineTransform = camera->transform();
  ResetOriginalY();
}

void EarthCurvatureObjectController::update() {
  const engine::Transform* reference = _submarineTransform.get();
  if (!reference) return;
  const glm::vec3 a = transform()->position(), b = reference->position();
  // Height is left out, so the drop applied below does not change the distance it came from.
  const float d = glm::length(glm::vec2(a.x - b.x, a.z - b.z));
  glm::vec3 local = transform()->localPosition();
  const float y = _originalLocalY - dropAt(d);
  if (local.y == y) return;  // near ones stay put: no pose change to pass on
  local.y = y;
  transform()->setLocalPosition(local);
}

void EarthCurvatureWaterController::FindAllWaterMaterials() {
  waterMaterials.clear();
  for (const engine::Renderer* r : engine::Renderer::active())
    for (const std::shared_ptr<engine::Material>& m : r->materialsInUse()) {
      if (!m || !m->shader() || m->shader()->name() != targetWaterShaderName) continue;
      // Renderers can share a material; listing it once avoids setting it repeatedly each frame.
      const bool listed =
          std::any_of(waterMaterials.begin(), waterMaterials.end(),
                      [&](const std::weak_ptr<engine::Material>& w) { return w.lock() == m; });
      if (!listed) waterMaterials.push_back(m);
    }
}

void EarthCurvatureWaterController::SyncPlayerPosToMaterials(glm::vec4 playerPos) {
  // Expired materials are skipped, and the shader name is tested again because a material may have
  // changed shader since the scan.
  for (const std::weak_ptr<engine::Material>& w : waterMaterials)
    if (std::shared_ptr<engine::Material> m = w.lock();
        m && m->shader() && m->shader()->name() == targetWaterShaderName)
      m->set(playerPosPropertyID, playerPos);
}

void EarthCurvatureWaterController::RefreshWaterMaterialList() {
  FindAllWaterMaterials();
  Log::input().info("已刷新水面材质列表，当前共 " + std::to_string(waterMaterials.size()) + " 个水面材质。");
}

void EarthCurvatureWaterController::start() {
  playerPosPropertyID = engine::Shader::propertyToId("_PlayerPos");
  // The scan sees the renderers active now; RefreshWaterMaterialList() picks up later ones.
  FindAllWaterMaterials();
  if (waterMaterials.empty())
    Log::input().warn("未找到使用Shader「" + targetWaterShaderName +
                      "」的水面材质，请检查Shader名称是否正确！");
  else
    Log::input().info("成功找到 " + std::to_string(waterMaterials.size()) +
                      " 个水面材质，已开始同步主角位置。");
}

void EarthCurvatureWaterController::update() {
  SyncPlayerPosToMaterials(glm::vec4(transform()->position(), 1.0f));
}

}  // namespace game
