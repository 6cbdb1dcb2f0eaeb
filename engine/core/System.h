// A runtime subsystem (input, physics, routines, rendering, audio) hooked into the frame loop.
#pragma once

namespace engine {

class System {
 public:
  virtual ~System() = default;
  virtual void beginFrame() {}        // events and input
  virtual void afterInput() {}        // input state of this frame is in place (UI events)
  virtual void physicsStep(float) {}  // after the fixedUpdate callbacks of one step
  virtual void afterUpdate() {}       // routines, after the update callbacks
  virtual void render() {}            // cameras, then canvases
  virtual void endFrame() {}          // present
  virtual void onQuit() {}
};

}  // namespace engine
