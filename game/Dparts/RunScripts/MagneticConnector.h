// MagneticConnector: a magnet in play. While free it looks, every physics step, for another free
// magnet within attractionRadius on targetLayer and pulls its own body toward the first found;
// at snapDistance or closer the two snap together. A body joined to the player's submarine is
// carried along by it until a release (Detach), after which both magnets cool down for
// disconnectCooldown seconds of game time before they may connect again.
//
//   free --SnapTo--> connected --Detach--> cooling (canConnect false) --cooldown--> free
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {
class Rigidbody;
}

namespace game {

class SimulateParentFollow;

class MagneticConnector : public engine::Component {
 public:
  static constexpr const char* kSubmarineName = "3D MainSubmarine";

  float attractionRadius = 5;
  float magneticForce = 50;
  float snapDistance = 0.5f;
  uint32_t targetLayer = 0;  // layer mask of the other magnets (set on the template)
  bool isConnected = false;
  engine::Handle<MagneticConnector> connectedTarget;
  bool canConnect = true;
  float disconnectCooldown = 5;
  engine::Handle<engine::Rigidbody> parentRb;

  void start() override;
  void fixedUpdate() override;

  void DetectAndAttract();
  void SnapTo(MagneticConnector& other);
  void Detach();
  engine::Routine CooldownRoutine();

 private:
  // The body's name for the log lines.
  std::string bodyName() const;

  // The follower this connection put on the carried body (held by both sides).
  engine::Handle<SimulateParentFollow> carried_;
};

}  // namespace game
