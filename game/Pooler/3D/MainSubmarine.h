// The player submarine's 3D body as the sea scene's set-up and tick see it: the statics read
// across the scene and the few operations the set-up uses. The body dynamics fill it later.
#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class Block;

class MainSubmarine : public engine::Component {
 public:
  static engine::Handle<MainSubmarine> instance;

  static float speed;
  static float deep;  // -10 x world height: positive below the sea line
  static float verticalSpeed;
  static float pitch;      // body right axis . world down
  static float inversion;  // body up axis . world up
  static float seaLevel;   // sea height at the submarine
  static bool isRunSurface;
  static float forwardForce;
  static int forward;
  static int lightLevel;
  static glm::vec4 lightColor;
  static glm::vec3 weightCenter;
  static engine::Bounds bounds;  // of the part assembly, in the body's space
  static float fireAngle;
  static float tonnage;  // dry hull cells lost (negative) x 30

  // Back to the values of a new run.
  static void resetStatics();

  void awake() override;
  // The body starts at the origin with zero angles and no motion.
  void start() override;
  // Attitude and depth from the body's pose.
  void update() override;
  void onDestroy() override;

  // The parts are built; bounds in the body's space.
  void onDpartMapLoadFinish(const engine::Bounds& dpartBounds);
  // Puts the body at a world pose (Euler degrees) at rest.
  void placeAt(glm::vec3 position, glm::vec3 eulerAngles);
  glm::vec3 velocity() const;

  // ---- body dynamics (MainSubmarineBody.cpp) ----
  using ForceBlocks = std::vector<std::weak_ptr<Block>>;
  static ForceBlocks forwardForceBlocks;               // propeller-type cells, summed by getForce
  static ForceBlocks sideForceBlocks;                  // side propellers, summed by getSideForce
  static float sideForce;                              // summed side thrust x forceRatio
  static float rudderTorque, pitchTorque, rollTorque;  // steering inputs, -1..1
  static float maxDeep;                                // deepest deep of the run; a new body keeps it
  static float baseResistance;
  // What a torpedo launch hands the 3D torpedo; unset: a log line.
  struct TorpedoLaunch {
    glm::vec3 localPosition{0.0f};
    float startSpeed = 0, heading = 0, targetAngle = 0, deep = 0;
    bool isEnemy = false;
  };
  static std::function<void(const TorpedoLaunch&)> fireTorpedo3D;

  float forceRatio = 30.0f;
  glm::vec3 coor{0.0f};  // position in game metres
  engine::Handle<engine::GameObject> weightCenterObj;

  // The physics step: centre of mass, thrust, mass, steering, depth, drag.
  void fixedUpdate() override;
  void setForce();
  void setSideForce();
  void updateWeightCenter();
  static void removeForceBlock(ForceBlocks& list, const Block& block);
  // The point of the line through the marker along its up axis nearest to `point`.
  static glm::vec3 GetWeightCenter(const engine::Transform& forceArrow, glm::vec3 point);
  // A hit on the 3D body heats and presses one solid hull cell (fireType 1 from above,
  // 2 from below, 0 either); false when every attempt met a propeller or nothing solid.
  static bool destroySelfShip(float damageRatio, int fireType);
  static bool destroy2DShip(float damageRatio, int fireType);
  static inline int lastDestroyAttempts = 0;  // attempts the last destroy2DShip made
  static void addTorpedp(float targetAngle, float deep);
  static float getAngle();
  void setAngle(float angle, bool isChangeTransform);
  void setCoor(float x, float y, float z);
  void setLocation(float x, float z);
  glm::vec2 getLocation() const { return {coor.x, coor.z}; }
  void setDeep(float d);
  void randomLocation();
  void balanceRoll();
  static engine::Rigidbody* rigidbody();
  // The light colour for a world height (white above 0).
  static glm::vec4 lightColorAt(float height);

 private:
  void playDepthMusic();
  engine::Handle<engine::AudioSource> audioSourceBgm;
  engine::Handle<engine::AudioSource> audioSourceFireTorpedo;
};

}  // namespace game
