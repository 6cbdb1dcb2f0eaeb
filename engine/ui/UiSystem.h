// UiSystem: the runtime's UI service. It keeps the enabled canvases, fits them to the screen,
// runs the EventSystem right after input each frame, and draws the canvases after the cameras.
// A Canvas installs it on first use.
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/core/System.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

class Canvas;
class EventSystem;

class UiSystem : public System {
 public:
  explicit UiSystem(Runtime& runtime);
  ~UiSystem() override;

  static UiSystem& of(Runtime& runtime);    // installs it when missing
  static UiSystem* find(Runtime& runtime);  // null when no UI was made

  // Pixels. Headless runs use this size; the window layer keeps it up to date.
  glm::vec2 screenSize() const { return screenSize_; }
  void setScreenSize(glm::vec2 size) { screenSize_ = size; }

  void addCanvas(Canvas* canvas);
  void removeCanvas(Canvas* canvas);
  // Root canvases in draw order: sorting order, then the order they were enabled.
  std::vector<Canvas*> canvases() const;
  // Fits the root canvases to the screen.
  void layout();

  EventSystem& events() { return *events_; }

  // Draws one canvas's geometry; set by the renderer, empty when headless.
  using DrawHook = std::function<void(const UiDrawList&)>;
  void setDrawHook(DrawHook hook) { drawHook_ = std::move(hook); }
  // Layout, then each canvas's draw list through the hook. The render pass calls it after cameras.
  void drawCanvases();

  void afterInput() override;
  void render() override;

 private:
  Runtime& runtime_;
  glm::vec2 screenSize_{1920.0f, 1080.0f};
  std::vector<Handle<Canvas>> canvases_;
  std::unique_ptr<EventSystem> events_;
  DrawHook drawHook_;
  UiDrawList scratch_;
};

}  // namespace engine::ui
