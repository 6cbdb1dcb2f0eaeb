// AISpawn: an area where AI boats are made. Every live spawn area is listed in aISpawns, a list
// of handles of scene objects like the `instance` handles: an area adds itself when created and
// leaves when destroyed, so nothing of one scene is left for the next.
#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "game/Pooler/3D/AreaDetector.h"

namespace game {

class AISpawn : public AreaDetector {
 public:
  static std::vector<engine::Handle<AISpawn>> aISpawns;

  void awake() override;
  void onDestroy() override;
};

}  // namespace game
