// Hand-off of the thread pass to the worker thread and back.
#include "game/Blocks/GridWorker.h"

#include "game/Blocks/BlocksEngine.h"

namespace game {

// Passes one rectangle at a time to a worker thread and blocks the caller until it is processed;
// pending_, guarded by mutex_, marks whose turn it is.
GridWorker::GridWorker(BlocksEngine& engine) : engine_(engine), thread_([this] { loop(); }) {}

GridWorker::~GridWorker() { stop(); }

void GridWorker::runThreadPass(const IRect& rect) {
  std::unique_lock lock(mutex_);
  if (!running_) return;
  rect_ = rect;
  pending_ = true;
  wake_.notify_one();
  done_.wait(lock, [this] { return !pending_; });
}

void GridWorker::stop() {
  {
    std::lock_guard lock(mutex_);
    running_ = false;
    wake_.notify_one();
  }
  // A thread can't join itself, hence the id check.
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

bool GridWorker::isRunning() const {
  std::lock_guard lock(mutex_);
  return running_;
}

int GridWorker::passesRun() const {
  std::lock_guard lock(mutex_);
  return passes_;
}

void GridWorker::loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_ || !running_; });
    // Testing pending_ first means a pass handed over before stop still runs and releases its
    // waiting caller.
    if (!pending_) return;  // stopped with nothing to do
    const IRect rect = rect_;
    // Unlocked during the pass so that stop and the getters needn't wait for it to take the mutex.
    lock.unlock();
    engine_.threadUpdata(rect);
    lock.lock();
    ++passes_;
    pending_ = false;
    done_.notify_one();
  }
}

}  // namespace game
