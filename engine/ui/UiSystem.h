// UiSystem: the runtime's UI service. It keeps the enabled canvases, fits them to the screen,
// runs the EventSystem right after input each frame, and draws the canvases after the cameras
// (an overlay of the RenderSystem, when there is one). A Canvas installs it on first use.
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/core/System.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

class Canvas;
class EventSystem;
class SdlTextInput;
class UiRenderer;

class UiSystem : public System {
 public:
  explicit UiSystem(Runtime& runtime);
  ~UiSystem() override;

  static UiSystem& of(Runtime& runtime);    // installs it when missing
  static UiSystem* find(Runtime& runtime);  // null when no UI was made

  // Pixels: the window's (Screen), unless a size was set here (tests, off-screen layouts).
  glm::vec2 screenSize() const;
  void setScreenSize(glm::vec2 size) { screenOverride_ = size; }

  void addCanvas(Canvas* canvas);
  void removeCanvas(Canvas* canvas);
  // Root canvases in draw order: sorting order, then the order they were enabled.
  std::vector<Canvas*> canvases() const;
  // Fits the root canvases to the screen.
  void layout();

  EventSystem& events() { return *events_; }

  // Layout, then each canvas drawn over the cameras' picture; the render system's overlay pass
  // calls it. Returns the draw calls made.
  int drawCanvases();
  int drawCallsLastFrame() const { return drawCalls_; }

  void afterInput() override;

 private:
  void hookRenderer();

  Runtime& runtime_;
  std::optional<glm::vec2> screenOverride_;
  std::vector<Handle<Canvas>> canvases_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<SdlTextInput> textInput_;
  std::unique_ptr<UiRenderer> renderer_;
  UiDrawList scratch_;
  int drawCalls_ = 0;
  bool overlayAdded_ = false;
  // The overlay outlives us when the render system does; it checks this first.
  std::shared_ptr<UiSystem*> self_;
};

}  // namespace engine::ui
