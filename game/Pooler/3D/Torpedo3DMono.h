// Torpedo3DMono: a 3D torpedo ("Prefabs/Pooler/torpedp3D"). It runs along its heading with a
// thrust that grows towards 50 below height 0.3, eases to its target height and, once steering
// is on (0.5 s), to its target heading. Its collider arms at 3 s; the first contact explodes it
// and damages what it hit once, then it goes in the next step (or at 30 s).
//   contact before arming: an enemy torpedo passes "other ship"; the player's meets only it
//   "self ship"   the submarine's hull: ratio int(1000 + 1000 r), fire type 0 below -30, else 2
//   "other ship"  the boat: int(40 + 100 r)
#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/routine/Routine.h"

namespace engine {
struct Collision;
}

namespace game {

class Torpedo3DMono : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/Pooler/torpedp3D";
  static constexpr float kArmDelay = 3.0f, kSteerDelay = 0.5f;
  static constexpr float kMaxForce = 50.0f, kThrustBelow = 0.3f;

  std::string explosion1;  // effect below height -2
  std::string explosion2;  // effect at or above it
  float torpedoMaxLifeTime = 30;
  float lifeTime = 0;
  bool m_isBoom = false;
  bool m_isActivity = false;  // armed
  float targetAngle = 0;      // heading to steer to, plus 90
  float targetDeep = 0;       // world height to run at
  float startSpeed = 0;
  float startPosY = 0;
  bool isSteering = false;
  bool m_isEnemy = false;
  float force = 0;
  engine::Handle<engine::Rigidbody> rigidbody;
  engine::Handle<engine::CapsuleCollider> capsuleCollider;

  // Builds a torpedo from the template and launches it; null when the template does not load.
  static Torpedo3DMono* fire(glm::vec3 position, float startSpeed, float angle, float targetAngle,
                             bool isEnemy, float deep);
  void initTorpedo(glm::vec3 position, float startSpeed, float angle, float targetAngle, bool isEnemy,
                   float deep);
  void initTorpedo(glm::vec3 position, float startSpeed, float angle, bool isEnemy);
  void setAngle(float angle);
  // The explosion effect; the torpedo is marked exploded.
  void explosion();
  void clear();
  // Ages the torpedo by one step; true when it is due for removal.
  bool isNeedRelease();
  // What one contact does (see the table above).
  void onContact(const std::string& tag, engine::GameObject* other, engine::Rigidbody* otherBody);

  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const engine::Collision& c) override;
  void onCollisionStay(const engine::Collision& c) override;

 private:
  engine::Routine armLater();
  engine::Routine steerLater();
};

}  // namespace game
