// CraftShipIcon: a parked ship's mark on the career ship list's map, at its sea position drawn at
// one tenth ((x, z) / 10 on the map plane, in front of it at z -0.5). A tap on it selects the
// ship; sprite 1 shows the selected one.
#pragma once
#include <array>
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Crafts/CraftInfo.h"

namespace game::Vornak {

class Crafts;

class CraftShipIcon : public engine::Component {
 public:
  std::array<std::string, 2> sprites;  // image resources: normal, selected
  engine::Handle<Crafts> crafts;
  int index = 0;  // the ship's position in the list
  CraftInfo craftInfo;
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  int shownSprite = 0;  // 1 while selected

  static glm::vec3 mapPosition(glm::vec3 seaPosition) {
    return {seaPosition.x / 10.0f, seaPosition.z / 10.0f, -0.5f};
  }

  void initialized(Crafts& screen, int at, const CraftInfo& info);
  void onShipIconClick();
  void setActivity(bool selected);

  void start() override;
};

}  // namespace game::Vornak
