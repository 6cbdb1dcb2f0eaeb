// AISubMono: an enemy boat. Waves of boats come while the setting isCreateAi is on: wave n
// brings n surface boats at random points of the spawn areas. Every physics step each boat runs
// a fixed rule (game metres, ten per world unit; depths positive below the sea line):
//
//   dist > 1000                 turn towards the submarine (a boat within 1000 m holds its course)
//   surface boat below the line push up by 10 x depth
//   dist < 3000, |dDeep| < 30   torpedo, when fireReady > 300 (then 160 mode 1 / 200 other /
//                               100 submerged); otherwise fireReady + 1
//   dist < 500, sub depth > 5   depth charge from a surface boat, when fireReady > 300
//
// A boat is counted (AI_Count, aiList) when it starts, the frame after it is made. It sinks past
// 100 damage (surface boats take half of every hit); the last counted boat of a wave to sink
// announces the next wave. A boat sunk before it started is never counted.
#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/Pooler/3D/SubStabilization.h"
#include "game/Pooler/SeaRun.h"

namespace game {

class AISubMono : public engine::Component {
 public:
  static constexpr const char* kTemplatePrefix = "Prefabs/Pooler/Ships/AIShip";
  static constexpr int kReady = 300;       // steps before a weapon may fire
  static constexpr int kSinkDamage = 100;  // sinks above this
  static constexpr glm::vec4 kSunkIconColor{0.5f, 0.5f, 0.5f, 1.0f};
  static constexpr float kTurnRange = 1000;  // game metres: no turning closer than this
  static constexpr float kTorpedoRange = 3000, kTorpedoDepthWindow = 30;
  static constexpr float kChargeRange = 500, kChargeMinDepth = 5;
  static constexpr float kThrust = 3000, kSinkPush = -300, kSinkRoll = 100;

  // The boats' counts and the nearest boat of the current run.
  static AISubMonoRun& run() { return SeaRun::current().ai; }

  engine::Handle<engine::ParticleSystem> backBubble;  // the bubble trail, set in the template
  engine::Handle<engine::Rigidbody> rigidbody;
  engine::Handle<SubStabilization> subStabilization;
  glm::vec3 force{0.0f};  // this step's force on the body
  int damage = 0;
  bool isSink = false;
  int fireReady = 0;   // physics steps; a weapon may fire above 300
  bool isShip = true;  // surface boat; false: submerged
  bool isWillGoUp = false;
  float divingDeep = 0;  // submerged boats of mode 3 or more: depth reached before climbing
  int shipModeIndex = 1;
  float deep = 0;           // this boat's depth
  float dDeep = 0;          // deep minus the submarine's depth
  float dist = 0;           // horizontal distance to the submarine, game metres
  float dangle = 0;         // bearing to the submarine, degrees: 0 along +z, positive towards +x
  glm::vec3 dvector{0.0f};  // boat to submarine, world units, y = 0
  glm::vec3 playerPos{0.0f}, aiPos{0.0f};

  // `count` boats, each by create.
  static void createAi(int count);
  // One surface boat from "AIShip" + mode at a random spawn point; null without a spawn area or
  // template.
  static AISubMono* create();
  // A random point of a random spawn area (y 0 for a surface boat); none without an area.
  static std::optional<glm::vec3> randomPosition(bool isShip);

  void initAiShip(bool isShip, int shipModeIndex, glm::vec3 position, float angle);
  void setAngle(float angle);
  float getDeep() const;
  glm::vec2 getLocation() const;
  void setVerticalForce(float value) { force.y = value; }
  // A hit: the damage, then the HUD's hit label (shown for a sunk boat too).
  void onBehit(int d);
  void addDamage(int d);
  void clear();
  bool isCounted() const { return counted_; }

  // ---- the rule, in the order a step runs it ----
  void treeUpdate();
  void rotationSequence();
  void rotationAction(float rate);
  void verticalSequence();
  void fireSequence();
  void depthDepthChargeSequence();
  void updateNearestPosition();
  void fireTorpedp(float angle);
  void fireDepthCharge();

  void start() override;
  void fixedUpdate() override;

 private:
  void sink();
  bool counted_ = false;
};

}  // namespace game
