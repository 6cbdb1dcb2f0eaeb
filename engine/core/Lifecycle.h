// The one place that states when each Component callback runs.
//
//  awake            once, when the component first exists on an object that is active in the
//                   hierarchy (added, instantiated, or its object activated later). Objects built
//                   inside an AwakeBatch (template instantiation) wake together at the batch end,
//                   parents first, so references between them are already set.
//  onEnable         right after awake, and whenever the component or its object becomes active.
//  start            once, before the component's first fixedUpdate, update or drawing: at the next
//                   start pass (the frame's first, the one after physics, or the one before render).
//  fixedUpdate      every physics step (Time::fixedDeltaTime, 0.02 s); zero or more per frame.
//  update           once a frame.
//  lateUpdate       once a frame, after every update and after routines.
//  onDisable        when the component or its object stops being active, and before onDestroy.
//  onDestroy        once, when a destroyed object is flushed (end of frame), children first.
//  onApplicationQuit on every live component when the runtime quits, before the teardown
//                   that sends onDisable / onDestroy.
//
// Frame order (Runtime::runFrame):
//   input (then systems' afterInput: UI events) -> start pass -> physics steps [fixedUpdate, system physics
//   step, contact and trigger callbacks] * n -> start pass -> update -> routines -> lateUpdate -> deferred
//   calls -> deferred destroys -> start pass -> render (cameras by depth, then canvases) -> present
#pragma once

namespace engine {

enum class Callback {
  Awake,
  OnEnable,
  Start,
  FixedUpdate,
  Update,
  LateUpdate,
  OnDisable,
  OnDestroy,
  OnApplicationQuit,
};

const char* callbackName(Callback callback);

}  // namespace engine
