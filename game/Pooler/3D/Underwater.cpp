/*
 * Turns the camera's height into one frame's colours, light, fog and view distance. start() finds
 * the camera, lights, submarine and water material and saves the environment; each lateUpdate()
 * then feeds the heights and the run's light factor to look(), a pure calculation, and apply()
 * writes the result out. Missing targets are skipped one by one, so the rest of the look still
 * applies. onDestroy() puts the saved environment back.
 */
#include "game/Pooler/3D/Underwater.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/lighting/Light.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/water/WaterSurface.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/PoolerServices.h"

namespace game {

namespace {

// kBaseColor + kDepthSlope * a comes to about zero at -15, so the switch to black there shows no
// visible jump.
constexpr float kBlackDepth = -15.0f;      // at and below: no light reaches the view
constexpr float kBlackUnderside = -20.0f;  // at and below: the sea's underside is black
// This shift of 5 is also why the underside turns black at -20 rather than -15.
constexpr float kUndersideLift = 5.0f;     // the underside is as light as the view 5 higher
constexpr float kFarPerDepth = -50.0f;
constexpr float kMinFar = 100.0f, kMaxFar = 300.0f, kMaxFarAdvSonar = 800.0f;
constexpr float kLightPerDepth = 0.067f;
constexpr glm::vec4 kBlack{0, 0, 0, 1};

engine::Light* findLight(const char* name) {
  engine::Runtime* rt = engine::Runtime::currentOrNull();
  engine::GameObject* o = rt ? rt->findObject(name) : nullptr;
  return o ? o->getComponent<engine::Light>() : nullptr;
}

}  // namespace

Underwater::Look Underwater::look(bool underwater, float a, float maxLight, bool advSonar) {
  Look l;
  if (!underwater) {
    l.sky = true;
    l.sunIntensity = l.waterLightIntensity = maxLight;
    l.farClip = kAboveFarClip;
    return l;
  }
  // Worked example with a = -10 and maxLight 1: background red is 0.145 - 0.0967 = 0.0483, and the
  // water light is 1 - 0.67 = 0.33. The sun's product is -0.67, which the limit below turns into
  // 0.
  l.sky = false;
  if (a > kBlackDepth) {
    // A zero light factor blacks out the background and the water light at any depth, even just
    // under the surface.
    if (maxLight != 0) {
      l.background = kBaseColor + kDepthSlope * a;
      l.background.a = 1;
      l.waterLightIntensity = 1 + kLightPerDepth * a * maxLight;
    } else {
      l.background = kBlack;
      l.waterLightIntensity = 0;
    }
    l.sunIntensity = kLightPerDepth * a * maxLight;
  } else {
    l.background = kBlack;
    l.sunIntensity = l.waterLightIntensity = 0;
  }
  // A negative intensity would subtract light: the lights stop at dark.
  l.sunIntensity = std::max(l.sunIntensity, 0.0f);
  l.waterLightIntensity = std::max(l.waterLightIntensity, 0.0f);
  // The view opens with depth between its limits: a = -1 gives 50, raised to 100; a = -10 gives
  // 500, cut to 300 unless the advanced sonar is open.
  l.farClip = std::clamp(kFarPerDepth * a, kMinFar, advSonar ? kMaxFarAdvSonar : kMaxFar);
  glm::vec4 under = a > kBlackUnderside ? kBaseColor + kDepthSlope * (a + kUndersideLift) : kBlack;
  under.a = 1;
  l.downWater = under;
  return l;
}

void Underwater::start() {
  camera3d = gameObject()->getComponent<engine::Camera>();
  // Must be read before the first apply(), which overwrites the camera's background; otherwise an
  // underwater colour would be kept as the sky.
  if (engine::Camera* cam = camera3d.get()) skyColor = cam->backgroundColor;
  directorLight = findLight("Directional light");
  directorLightWater = findLight("Directional Light Water");
  if (MainSubmarine* sub = MainSubmarine::instance.get()) subTrans = sub->transform();
  if (engine::Runtime* rt = engine::Runtime::currentOrNull())
    if (engine::GameObject* sea = rt->findObject("3D Water"))
      if (const engine::WaterSurface* w = sea->getComponent<engine::WaterSurface>())
        if (!w->materialsInUse().empty()) downWater = w->materialsInUse().front();
  // Taken before apply() changes the fog. The flag keeps onDestroy() from writing back a default
  // environment when start() never ran.
  savedEnvironment_ = engine::Environment::current();
  environmentSaved_ = true;
}

void Underwater::lateUpdate() {
  underwaterLevel = SubCamera::run().seaLevel;
  const float camY = transform()->position().y;
  float a = camY;
  if (engine::Transform* sub = subTrans.get()) a = std::min(a, sub->position().y);
  const PoolerServices* services = SeaRun::current().services.get();
  const bool advSonar = services && services->isOpenAdvTerrainSonar();
  // Only the camera's height decides whether the view is under water; the submarine's height just
  // deepens a. With the camera above the waves, a deep submarine changes nothing.
  isUnder = isUnderwater(camY, underwaterLevel);
  apply(look(isUnder, a, run().maxLight, advSonar));
}

void Underwater::apply(const Look& l) {
  if (engine::Camera* cam = camera3d.get()) {
    cam->backgroundColor = l.sky ? skyColor : l.background;
    cam->farClipPlane = l.farClip;
  }
  if (std::shared_ptr<engine::Material> m = downWater.lock(); m && l.downWater)
    m->setColor("_UnderColor", *l.downWater);
  if (engine::Light* sun = directorLight.get()) sun->setIntensity(l.sunIntensity);
  if (engine::Light* water = directorLightWater.get()) water->setIntensity(l.waterLightIntensity);
  // Under water the lit shaders fade into the background colour before the far clip.
  engine::Environment& env = engine::Environment::current();
  // Above water only the switch is cleared; the fog colour and distances keep their last values.
  // Under water a far clip of 300 gives fog from 30 to 300.
  env.fog = !l.sky;
  if (!l.sky) {
    env.fogColor = glm::vec3(l.background);
    env.fogStart = 0.1f * l.farClip;
    env.fogEnd = l.farClip;
  }
}

void Underwater::onDestroy() {
  // The environment is the process's: the next scene gets it as this one found it.
  if (environmentSaved_) engine::Environment::current() = savedEnvironment_;
}

}  // namespace game
