// AssemblerRudderCenter: the rudder-centre marker and its list of rudder scripts (made with the
// marker). In the assembler it stands at the mean rudder position while the weight-centre
// switch is on, else parked at (0, 9999, 0).
#pragma once
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class RudderRS;

class AssemblerRudderCenter : public engine::Component {
 public:
  static inline engine::Handle<AssemblerRudderCenter> instance;
  static inline std::optional<std::vector<engine::Handle<RudderRS>>> rudders;

  glm::vec3 center{0.0f};

  void awake() override;
  void onDestroy() override;
  void update() override;
};

}  // namespace game
