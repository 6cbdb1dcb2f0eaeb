// PropellerRS: a propeller part of the main submarine. In play it spreads the hull's thrust over
// the open propellers and pushes the body at its own position (custom button 1 switches it while
// selected); in the assembler it only lists itself for the thrust arrow.
#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "game/Dparts/RunScripts/RunScript.h"
#include "game/Pooler/SeaRun.h"

namespace game {

class SelectorRS;

class PropellerRS : public RunScript {
 public:
  // The propellers' counts in the current run.
  static PropellerRSRun& run() { return SeaRun::current().propellers; }

  // Template data: the child that spins (by name), air or water screw, and the local axis of
  // the thrust (the part pushes along minus this axis).
  std::string propellerTransName;
  std::string backBubbleName;  // the child whose particles are the wake bubbles (may be none)
  engine::Handle<engine::ParticleSystem> backBubble;
  engine::Handle<engine::Transform> propellerTrans;
  bool isAirscrew = false;
  glm::vec3 forwardAxis{0, 1, 0};

  glm::vec3 forwardDir{0.0f};
  glm::vec3 pushForce{0.0f};
  float force = 0;
  engine::Handle<SelectorRS> selectorRS;
  bool isOpen = false;
  float speed = 0;

  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;
  // The run steps its members in a stated order (SeaRun.h); physicsStep is this one's.
  void fixedUpdate() override;
  void physicsStep();
  void onDestroy() override;

  void onCustom1ButtonClick();
  static constexpr float kBubblesPerSpeed = 10.0f;  // wake bubbles per second per unit of speed
  // The part's thrust axis in world space (the arrow sums it).
  glm::vec3 getForceVector() const;
  // Sum of the last push forces of every listed propeller.
  static glm::vec3 GetTotalForce();

 private:
  void setBubbleEmission(float rate);
  bool madeLate_ = false;
  int custom1Sub_ = 0;
  int cancelSub_ = 0;
};

}  // namespace game
