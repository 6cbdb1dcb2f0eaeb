// The curvature illusion: far things sink as on a planet. The water shader bends the sea by the
// player's position, a global shader value ("_PlayerPos") set by EarthCurvatureController and,
// per material, by EarthCurvatureWaterController; objects drawn with other shaders are lowered
// by EarthCurvatureObjectController; EarthCurvatureLightController fades a light with its
// distance from the submarine.
#pragma once
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Light;
class Material;
class Transform;
}  // namespace engine

namespace game {

class EarthCurvatureController : public engine::Component {
 public:
  engine::Handle<engine::Transform> player;
  std::string globalPropertyName = "_PlayerPos";
  int globalPropertyID = -1;

  void awake() override;
  void lateUpdate() override;
  void onDisable() override;
};

class EarthCurvatureLightController : public engine::Component {
 public:
  engine::Handle<engine::Light> cachedLight;
  float maxDistance = 50;
  float originalIntensity = 0;
  engine::Handle<engine::Transform> target;

  void start() override;
  void update() override;
};

class EarthCurvatureObjectController : public engine::Component {
 public:
  static constexpr float NoDropRange = 300;
  static constexpr float SinkRadius = 18;
  static constexpr float MaxDrop = 2;
  static constexpr float SinkPower = 1;

  // How far an object d away (horizontally) from the reference sinks.
  static float dropAt(float d);

  // The current local height becomes the uncurved one: call it after moving the object.
  void ResetOriginalY();

  void start() override;
  void update() override;

 private:
  engine::Handle<engine::Transform> _submarineTransform;
  float _originalLocalY = 0;
};

class EarthCurvatureWaterController : public engine::Component {
 public:
  std::string targetWaterShaderName = "Water";
  std::vector<std::weak_ptr<engine::Material>> waterMaterials;
  int playerPosPropertyID = -1;

  void FindAllWaterMaterials();
  void SyncPlayerPosToMaterials(glm::vec4 playerPos);
  void RefreshWaterMaterialList();

  void start() override;
  void update() override;
};

}  // namespace game
