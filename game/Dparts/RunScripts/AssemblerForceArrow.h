// AssemblerForceArrow: the thrust marker. Its propeller list (made with the marker) serves the
// assembler's arrow and the sea scene, where its position and up axis give the line the
// submarine's centre of mass is put on. Hidden, it is parked at (0, 9999, 0).
#pragma once
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class PropellerRS;

class AssemblerForceArrow : public engine::Component {
 public:
  static inline engine::Handle<AssemblerForceArrow> instance;
  static inline std::optional<std::vector<engine::Handle<PropellerRS>>> propellers;
  // The assembler's weight-centre switch (Assembler::IS_Show_WeighCenter); its button sets it.
  static inline bool showWeightCenter = true;
  static constexpr glm::vec3 kParked{0, 9999, 0};

  glm::vec3 axis{0, 1, 0};  // the arrow model's own pointing direction
  glm::vec3 forceVector{0.0f};
  glm::vec3 forceCenter{0.0f};

  void awake() override;
  void onDestroy() override;
  // Assembler: follows the propellers while the switch is on, else parked.
  void update() override;
  // Moves the arrow to the mean position of the live propeller scripts, turned so that `axis`
  // points along their summed thrust direction. False (and unmoved) with none.
  bool placeAtPropellers();
};

}  // namespace game
