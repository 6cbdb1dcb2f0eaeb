// The rudder-centre marker.
#include "game/Dparts/RunScripts/AssemblerRudderCenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Dparts/RunScripts/AssemblerForceArrow.h"
#include "game/Dparts/RunScripts/RudderRS.h"
#include "game/World.h"

namespace game {

void AssemblerRudderCenter::awake() {
  instance = this;
  // Starts an empty list for this marker; entries of an earlier one are dropped.
  rudders.emplace();
}

void AssemblerRudderCenter::onDestroy() {
  if (instance.get() == this) instance = {};
}

void AssemblerRudderCenter::update() {
  if (World::GameMode != World::GameMode_Assembler) return;
  glm::vec3 at{0.0f};
  int n = 0;
  // With the switch off nothing is counted, so n stays 0 and the marker is parked below.
  if (AssemblerForceArrow::showWeightCenter && rudders)
    for (const auto& h : *rudders)
      if (RudderRS* r = h.get(); r && r->isActiveAndEnabled()) {
        at += r->transform()->position();
        ++n;
      }
  // center keeps its last mean while the marker is parked. Rudders at x = 1 and x = 3 give x = 2.
  if (n > 0) center = at / static_cast<float>(n);
  transform()->setPosition(n > 0 ? center : AssemblerForceArrow::kParked);
}

}  // namespace game
