// ShotShellRS: a gun turret part. It claims a free 2D turret core of the hull (the core reloads
// and takes the shells), shows the predicted impact point while it is the tapped part, fires
// its muzzles on the HUD's fire button and, with the aim assist on, turns its joint to the
// predictor block's value. DepthChargeThrowerRS is the same with a thrower core and charges
// that go off at the depth set on the core. Sea scene only.
#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/Dparts/RunScripts/RunScript.h"
#include "game/Pooler/SeaRun.h"

namespace engine {
class AudioSource;
}

namespace game {

class SelectorRS;
class RotationRS;
class TurretCore;

class ShotShellRS : public RunScript {
 public:
  static constexpr float kMaxShotSpeed = 30, kMinShotSpeed = 1;
  // The turrets' shared state in the current run.
  static ShotShellRSRun& run() { return SeaRun::current().shotShell; }

  // Template data.
  std::string shell;       // projectile template
  std::string fireEffect;  // muzzle effect template; empty: none
  std::vector<engine::Handle<engine::Transform>> FirePoints;
  float power = 0;
  int readyingTime = 20;  // block ticks
  float shotSpeedRate = 1;
  float rotateCorrectionFactor = 0.5f;

  engine::Handle<engine::AudioSource> fireAudioSource;
  int fireIcon = 1;
  engine::Handle<SelectorRS> selectorRS;
  engine::Handle<RotationRS> rotationRS;
  std::weak_ptr<TurretCore> turretCore;
  float shotSpeed = 1, S = 0, v02 = 1, radian = 0, g = 1;
  glm::vec3 startPosition{0.0f}, targetPosition{0.0f};
  glm::quat convertQ{1, 0, 0, 0};
  glm::vec3 startEulrAngle{0.0f};

  static float getAssistAimData() { return run().assistAimPitchAngle; }

  void start() override;
  void update() override;
  void onDestroy() override;

  // The first free core cell of this script's exact kind, claimed; null when none.
  TurretCore* getTurretCore();
  void calculateTarget();
  void calculateAimData();
  void AimAssist();
  void sendAimAngleToRotationRs();
  void onSelected();
  void onCancelButtonClick();
  void onCustom2ButtonClick();
  void onFireButtonClick();
  void fire();
  void clear();

  // The launch speed for a part size: size x rate within [1, 30].
  static float shotSpeedFor(float size, float rate);

 protected:
  virtual void initTurret() { fireIcon = 1; }
  virtual bool isSameShooter(const TurretCore& core) const;
  virtual void placementParameters(TurretCore& /*core*/) {}
  virtual void instantiateShellMethod(engine::Transform& firePoint);

 private:
  bool aboveWater() const;
  bool started_ = false;
  int selectedSub_ = 0, cancelSub_ = 0, hitOtherSub_ = 0, custom2Sub_ = 0, fireSub_ = 0;
};

class DepthChargeThrowerRS : public ShotShellRS {
 public:
  float activityDeep = 0;

 protected:
  void initTurret() override { fireIcon = 2; }
  bool isSameShooter(const TurretCore& core) const override;
  void placementParameters(TurretCore& core) override;
  void instantiateShellMethod(engine::Transform& firePoint) override;
};

}  // namespace game
