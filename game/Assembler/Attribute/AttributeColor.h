// The Assembler's brush that new parts are made with: colour slot, two colours and material.
// Only the shared state the part model reads lives here so far; the colour section itself (its
// swatches, material cells and colour wheel) belongs to the Assembler's panel.
#pragma once
#include <array>
#include <deque>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Dparts/DpartMaterialsManager.h"

namespace game {

class AttributeColor : public engine::Component {
 public:
  static inline engine::Handle<AttributeColor> instance;
  static inline int selectColorPart = 1;
  static inline std::array<glm::vec4, 2> selectColors{glm::vec4(1.0f), glm::vec4(1.0f)};
  static inline std::shared_ptr<DpartMaterial> selectedShareMaterialStatic;

  static constexpr int UserdColorCellcount = 5;
  // Remembers a colour: appended unless an exactly equal one is held, the oldest dropped past five.
  void addUsedColorCell(glm::vec4 color);
  const std::deque<glm::vec4>& usedColors() const { return userdColors; }

 private:
  std::deque<glm::vec4> userdColors;
};

}  // namespace game
