// DepthCharge3DMono: a depth charge. An enemy charge ("Prefabs/Pooler/depth charge") is thrown
// by its body; the player's thrower throws its own along a computed arc. Either sinks once the
// sea is above it (the splash shows once) and explodes at its arming depth (game metres): an
// enemy charge hurts the submarine, the player's every boat within explosionRange.
//   submarine at distance d < 20: ratio int((20 - d) x 70 + 1000), fire type 1 when the submarine
//     is lower than the charge, else 2; a blast of (20 - d) x 5000, radius 5
//   boat at d < 20: 20 for a surface boat (it takes half), int(40 + 100 r) submerged; the blast
#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/routine/Routine.h"
#include "game/Pooler/3D/WeaponEffects.h"

namespace game {

class DepthCharge3DMono : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/Pooler/depth charge";
  static constexpr float kArmDelay = 10.0f;
  // The enemy charge's icon colour ("61FFF6").
  static constexpr glm::vec4 iconColor{0x61 / 255.0f, 1.0f, 0xF6 / 255.0f, 1.0f};

  std::string explosion1;  // the charge damaged the submarine
  std::string explosion2;  // otherwise
  std::string hitWaterExp;
  float explosionRange = 20;  // world units
  ComputedArc arc;
  float depthChargeMaxLifeTime = 100;
  float lifeTime = 0;
  bool m_isBoom = false, m_isActivity = false, m_isEnemy = false, isAttack = false, isHitWater = false;
  float activityDeep = 0;  // arming depth, game metres
  glm::vec3 startVelocity{0.0f};
  engine::Handle<engine::Rigidbody> rigidbody;
  engine::Handle<engine::BoxCollider> boxCollider;
  bool isPhysicalRun = true;  // moved by the body; false: along the arc

  // Builds an enemy-type charge from the template and throws it; null when it does not load.
  static DepthCharge3DMono* fire(glm::vec3 position, glm::vec3 startVelocity, float deep, bool isEnemy);
  void initDepthCharge(glm::vec3 position, glm::vec3 startVelocity, float deep, bool isEnemy);
  // The thrower's charge: along the arc from the launcher.
  void initDepthChargeByComputationalSimulation(const engine::Transform& startPoint, float startSpeed,
                                                float deep, bool isEnemy);
  void explosion();
  void clear();
  bool isNeedRelease();
  // The blast on the submarine, or on the boats (a walk over a copy of the list, so boats that
  // sink meanwhile change nothing).
  void hitPlayer();
  void hitAi();

  void awake() override;
  void start() override;
  void fixedUpdate() override;

 private:
  engine::Routine armLater();
};

}  // namespace game
