// Shell: a gun shell on a computed arc from the gun's fire point. It arms at 0.1 s, explodes on
// its first armed contact or splashes once it is below height 0 (the flat sea line, whatever the
// waves do), and goes in the next step. Every step runs, paused or not.
//   "self ship"  ratio 100, fire type 0 below -30, else 1;  "other ship"  int(5 + power x r)
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "game/Pooler/3D/WeaponEffects.h"

namespace engine {
class Collider;
}

namespace game {

class Shell : public engine::Component {
 public:
  static constexpr float kArmDelay = 0.1f;

  ComputedArc arc;
  std::string hitWaterExp;   // splash
  std::string hitTargetExp;  // hit
  bool m_isBoom = false;
  bool m_isActivity = false;
  float power = 0;  // damage spread against boats

  void initialized(const engine::Transform& startPoint, float startSpeed, float power);
  void onContact(const std::string& tag, engine::GameObject* other);

  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;

 private:
  engine::Routine armLater();
};

}  // namespace game
