// What the sea scene's pausing panels (pause menu, game-over panel) share: the panel found by
// its path, shown at (0, 0) with the run paused and hidden at (1000, 0) with it resumed, its
// buttons wired by name, and the buttons with nowhere to go taken out of the column.
#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace game {

class Pooler;

class PoolerMenuPanel {
 public:
  static constexpr glm::vec2 kShown{0, 0}, kHidden{1000, 0};

  // path: the panel under the scene root, e.g. "Canvas/menu". A scene without it leaves the
  // panel inert apart from the pause state.
  PoolerMenuPanel(Pooler* pooler, std::string path);
  virtual ~PoolerMenuPanel() = default;
  PoolerMenuPanel(const PoolerMenuPanel&) = delete;
  PoolerMenuPanel& operator=(const PoolerMenuPanel&) = delete;

  // Shown: the tick and heat pass stop, the time scale is 0 and the 3D markers hide; hidden:
  // all three come back, whatever another panel shows.
  void show(bool show);
  bool isShown() const { return shown_; }
  static void setPaused(bool paused);

  engine::Handle<engine::ui::RectTransform> rectTrans;
  Pooler* pooler = nullptr;

 protected:
  engine::GameObject* child(const std::string& name) const;
  // Adds a click listener to the panel's button of that name.
  void wire(const std::string& name, std::function<void()> onClick) const;
  // The buttons in their column order with whether each can be used: unusable ones are
  // switched off and the others close up from the first one's place, one step (the
  // distance between the first two) apart.
  void stackButtons(const std::vector<std::pair<std::string, bool>>& buttons) const;
  static void fitSprite(engine::ui::RectTransform* rect, const std::string& sprite);
  // Leaves the sea scene through the controller; nothing without one.
  void leave(const std::string& scene, const std::function<void()>& steps = {}) const;

 private:
  std::string path_;
  bool shown_ = false;
};

}  // namespace game
