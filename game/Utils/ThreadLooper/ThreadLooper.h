// The main-thread looper: the one place where other threads hand work to the main thread, and
// the host of routines that must outlive scene loads (HTTP requests). One per process, kept in
// the persistent scene from start-up; a later looper destroys its object.
//
// The queue and the main thread's id are process-wide, not fields of the component, so a worker
// never reads the main thread's handle table: any thread may call the static entries.
#pragma once
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace game {

class ThreadLooper : public engine::Component {
 public:
  using Runable = std::function<void()>;

  // The live looper; main thread only.
  static ThreadLooper* get() { return sInstance.get(); }
  // Makes the object "ThreadLooper" in the persistent scene unless a looper lives (start-up).
  static ThreadLooper* create();

  // Queues the runable for the next frame; null ones are dropped. Any thread.
  static void runMainThread(Runable runable);
  // On the main thread runs it now; from any other thread queues it.
  static void autoRunMainThread(Runable runable);
  // True on the thread that made the looper.
  static bool isMainThread();

  // Runs a frame routine on the looper, so it survives scene loads.
  void startFrameRoutine(engine::Routine routine);

  void awake() override;
  // Runs what was queued before this frame, in order; what those queue runs next frame.
  void update() override;
  void onDestroy() override;

  static engine::Handle<ThreadLooper> sInstance;

 private:
  static std::mutex mLock;
  static std::vector<Runable> mRunableQueue;
};

}  // namespace game
