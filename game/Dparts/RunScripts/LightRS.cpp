// Light parts: on from light level 2, spot intensity and range from the level.
#include "game/Dparts/RunScripts/LightRS.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/lighting/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/GameSetting.h"
#include "game/Pooler/3D/MainSubmarine.h"

namespace game {

namespace {

constexpr const char* kOpen = "_Open";

bool inBuilder() { return World::GameMode == World::GameMode_Builder; }

// The level's lit look for every light material: off below level 2.
void setOpen(int level) { engine::Shader::setGlobalFloat(kOpen, level < 2 ? 0.0f : 1.0f); }

}  // namespace

void PointLightRS::start() {
  lightPropertyId = engine::Shader::propertyToId(kOpen);
  // In play nothing is set up here, because update writes the light's state each frame.
  if (inPlay()) return;
  engine::Light* light = pointLight.get();
  if (inAssembler()) {
    if (light) {
      light->setEnabled(true);
      light->setColor(glm::vec3(1.0f));
    }
  } else if (inBuilder() && light) {
    light->setEnabled(false);
  }
  // Reached in each mode but play: the materials look lit even in the builder, where the light
  // itself is off.
  engine::Shader::setGlobalFloat(kOpen, 1.0f);
}

void PointLightRS::update() {
  if (!inPlay()) return;
  const MainSubmarineRun& sub = MainSubmarine::run();
  if (engine::Light* light = pointLight.get()) {
    // Level 1 leaves the light off and level 2 turns it on, the same threshold setOpen uses for
    // the materials.
    light->setEnabled(sub.lightLevel > 1);
    light->setColor(glm::vec3(sub.lightColor));
  }
  setOpen(sub.lightLevel);
}

void SpotLightRS::start() {
  lightPropertyId = engine::Shader::propertyToId(kOpen);
  engine::Light* light = spotLight.get();
  engine::MeshRenderer* beam = lightBeam.get();
  if (inPlay()) {
    if (light) {
      // Starting values only: update replaces range and intensity from the light level.
      light->setRange(1);
      light->setIntensity(1);
      // A mirrored partner's light turns over with it.
      if (transform()->localScale().z < 0) {
        engine::Transform* t = light->transform();
        // Multiplying on the right turns the light about its own x axis, on top of the rotation
        // the template gave it. This runs once, in start; repeating it would turn the light back.
        t->setLocalRotation(t->localRotation() * engine::Transform::eulerToQuat({180, 0, 0}));
      }
    }
    return;
  }
  if (inAssembler()) {
    if (light) {
      light->setRange(1);
      light->setIntensity(1);
      light->setColor(glm::vec3(1.0f));
    }
    // The assembler keeps the light but hides the visible cone; the builder hides both.
    if (beam) beam->setEnabled(false);
  } else if (inBuilder()) {
    if (light) light->setEnabled(false);
    if (beam) beam->setEnabled(false);
  }
  engine::Shader::setGlobalFloat(kOpen, 1.0f);
}

void SpotLightRS::update() {
  if (!inPlay()) return;
  const MainSubmarineRun& sub = MainSubmarine::run();
  if (engine::Light* light = spotLight.get()) {
    // Both values grow linearly with the level: level 3 gives intensity 0.6 and range 30, and
    // level 0 gives zero for both, so the light needs no separate switch here.
    light->setIntensity(static_cast<float>(sub.lightLevel) * 0.2f);
    light->setRange(static_cast<float>(sub.lightLevel) * 10.0f);
    light->setColor(glm::vec3(sub.lightColor));
  }
  // The cone needs the player's light beam setting as well as level 2 or more; the light itself
  // does not depend on that setting.
  if (engine::MeshRenderer* beam = lightBeam.get())
    beam->setEnabled(GameSetting::renderLightbeam && sub.lightLevel > 1);
  setOpen(sub.lightLevel);
}

}  // namespace game
