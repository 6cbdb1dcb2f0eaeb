// The player submarine's 3D body as the sea scene's set-up and tick see it: its run state
// (MainSubmarine::run(), read across the scene) and the few operations the set-up uses.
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
#include "game/Pooler/SeaRun.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class Block;

class MainSubmarine : public engine::Component {
 public:
  static engine::Handle<MainSubmarine> instance;

  // The body's state in the current run.
  static MainSubmarineRun& run() { return SeaRun::current().mainSubmarine; }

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
  using ForceBlocks = MainSubmarineRun::ForceBlocks;
  using TorpedoLaunch = game::TorpedoLaunch;

  float forceRatio = 30.0f;
  glm::vec3 coor{0.0f};  // position in game metres
  engine::Handle<engine::GameObject> weightCenterObj;

  // The run steps its members in a stated order (SeaRun.h); this is the body's own step:
  // centre of mass, thrust, mass, steering, depth, drag.
  void fixedUpdate() override;
  void physicsStep();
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
