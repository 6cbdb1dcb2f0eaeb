// AssemblerColorSelector: the colour-wheel dialog. Confirm keeps the wheel's colour as the last
// confirmed one and runs the action it was opened with; cancel only closes.
#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/ColorWheel.h"

namespace game {

class AssemblerColorSelector : public engine::Component {
 public:
  static constexpr glm::vec2 kShown{162.0f, -193.0f}, kHidden{9999.0f, 0.0f};
  static inline engine::Handle<AssemblerColorSelector> instance;
  static inline glm::vec4 color{1.0f};

  engine::Handle<engine::ui::ColorWheel> wheel;  // set in the scene
  std::function<void()> call;
  bool isShow = false;

  void awake() override;
  void start() override;
  void onDestroy() override;
  void show(bool on);
  void show(std::function<void()> action);
  void onConfirmButtonClick();
  void onCancelButtonClick() { show(false); }
};

}  // namespace game
