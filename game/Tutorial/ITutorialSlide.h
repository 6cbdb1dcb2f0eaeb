// ITutorialSlide: a hint that slides from where it stands by `distance` and starts over.
#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace game {

class ITutorialSlide : public engine::Component {
 public:
  bool horizontal = true;
  float distance = 40.0f;  // canvas units
  float speed = 60.0f;     // canvas units per second
  engine::Handle<engine::ui::RectTransform> rectTransform;
  glm::vec2 startPos{0.0f}, target{0.0f};  // where it starts over, where it heads

  void start() override;
  void update() override;
};

}  // namespace game
