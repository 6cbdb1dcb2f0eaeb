#include "game/Utils/ThreadLooper/ThreadLooper.h"

#include <atomic>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/LogStream.h"
#include "engine/core/Runtime.h"
#include "game/Utils/Log/Log.h"

namespace game {

engine::Handle<ThreadLooper> ThreadLooper::sInstance;
std::mutex ThreadLooper::mLock;
std::vector<ThreadLooper::Runable> ThreadLooper::mRunableQueue;

namespace {
std::atomic<std::thread::id> sMainThreadId{};
}

ThreadLooper* ThreadLooper::create() {
  if (ThreadLooper* live = get()) return live;
  engine::Runtime& runtime = engine::Runtime::current();
  engine::GameObject* object = engine::GameObject::create("ThreadLooper");
  // Moved before the component wakes, so a scene load right after start-up keeps it.
  runtime.dontDestroyOnLoad(object);
  return object->addComponent<ThreadLooper>();
}

void ThreadLooper::runMainThread(Runable runable) {
  if (!runable) return;
  std::lock_guard<std::mutex> lock(mLock);
  mRunableQueue.push_back(std::move(runable));
}

void ThreadLooper::autoRunMainThread(Runable runable) {
  if (!runable) return;
  if (isMainThread()) {
    runable();
  } else {
    runMainThread(std::move(runable));
  }
}

bool ThreadLooper::isMainThread() { return sMainThreadId.load() == std::this_thread::get_id(); }

void ThreadLooper::startFrameRoutine(engine::Routine routine) {
  engine::startRoutine(this, std::move(routine));
}

void ThreadLooper::awake() {
  if (ThreadLooper* first = get(); first && first != this) {
    Log::input().info("ThreadLooper: one lives already, destroying " + gameObject()->name());
    setEnabled(false);
    engine::Runtime::current().destroy(gameObject());
    return;
  }
  sInstance = this;
  sMainThreadId.store(std::this_thread::get_id());
  // A looper from a scene document persists too; the move waits for the frame's end, outside
  // the walk that woke it. Only a root moves (with its tree).
  engine::Runtime& runtime = engine::Runtime::current();
  if (gameObject()->parent() || gameObject()->scene() == runtime.persistentScene()) return;
  engine::Handle<engine::GameObject> self(gameObject());
  runtime.defer([self] {
    if (engine::GameObject* g = self.get()) engine::Runtime::current().dontDestroyOnLoad(g);
  });
}

void ThreadLooper::update() {
  std::vector<Runable> batch;
  {
    std::lock_guard<std::mutex> lock(mLock);
    if (mRunableQueue.empty()) return;
    batch.swap(mRunableQueue);
  }
  // One failing runable does not drop the ones after it.
  for (Runable& runable : batch) {
    try {
      runable();
    } catch (const std::exception& e) {
      engine::LogStream::exception(std::string("ThreadLooper: runable failed: ") + e.what());
    } catch (...) {
      engine::LogStream::exception("ThreadLooper: runable failed");
    }
  }
}

void ThreadLooper::onDestroy() {
  if (sInstance.get() != this) return;
  sInstance = nullptr;
  sMainThreadId.store(std::thread::id{});
  // Work queued for this run must not leak into a later runtime's looper; it is dropped outside
  // the lock, since a runable's captures may queue again as they go.
  std::vector<Runable> dropped;
  {
    std::lock_guard<std::mutex> lock(mLock);
    dropped.swap(mRunableQueue);
  }
}

}  // namespace game
