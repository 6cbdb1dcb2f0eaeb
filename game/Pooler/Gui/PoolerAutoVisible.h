// Hides a HUD object in the 2D or the 3D camera layouts by parking it off screen.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace game {

class PoolerAutoVisible : public engine::Component {
 public:
  static constexpr glm::vec2 kParked{99999.0f, 0.0f};

  bool VisibleIn2D = true;
  bool VisibleIn3D = true;
  bool ManualUnvisible = false;

  bool visible() const { return m_visible; }
  // Applies at once; the next frame's rule decides again.
  void setVisible(bool v);

  void start() override;
  void update() override;

 private:
  bool m_visible = true;
  engine::Handle<engine::ui::RectTransform> rectTransform;
  glm::vec2 position{0.0f};  // anchored position at start
};

}  // namespace game
