// The window's part of the frame loop: beginFrame pumps SDL events into Input (a close request
// quits the runtime), render draws the cameras by depth and then the overlays (UI canvases),
// endFrame presents.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/Image.h"
#include "engine/render/SdlInput.h"

namespace engine {

class Camera;
class Runtime;
class Window;

class RenderSystem : public System {
 public:
  using Overlay = std::function<void()>;

  // The window must outlive the system.
  RenderSystem(Runtime& runtime, Window& window);

  void beginFrame() override;
  void render() override;
  void endFrame() override;

  // Drawn after every camera, by order (lowest first); the UI adds its canvases here.
  int addOverlay(int order, Overlay overlay);
  void removeOverlay(int id);
  // Escape quits the runtime (off by default: the game reads Escape as its back key).
  void setQuitOnEscape(bool quit) { quitOnEscape_ = quit; }

  // Reads the screen after the next render, before it is presented.
  void requestCapture() { captureRequested_ = true; }
  std::optional<Image> takeCapture();
  int drawCallsLastFrame() const { return drawCalls_; }

  // Draws one camera into its target; counts draw calls into `drawCalls` when given.
  static void renderCamera(Camera& camera, int* drawCalls);

 private:
  struct OverlayEntry {
    int id;
    int order;
    Overlay fn;
  };
  Runtime& runtime_;
  Window& window_;
  SdlInput input_;
  std::vector<OverlayEntry> overlays_;
  int nextOverlay_ = 1;
  bool quitOnEscape_ = false;
  bool captureRequested_ = false;
  std::optional<Image> capture_;
  int drawCalls_ = 0;
};

}  // namespace engine
