// The worker thread of the grid's thread pass. Each tick the main thread hands it one pass
// and waits until the pass is done, so the main pass and the thread pass never touch cells
// at the same time:
//
//   main:    updata ... runThreadPass(rect) ──hand-off──┐        ┌── returns, next tick
//   worker:                 (waiting)                   └ threadUpdata(rect) ┘
#pragma once
#include <condition_variable>
#include <mutex>
#include <thread>

#include "game/Utils/IPoint.h"
#include "game/Utils/IRect.h"

namespace game {

class BlocksEngine;

class GridWorker {
 public:
  explicit GridWorker(BlocksEngine& engine);
  // Stops and joins the thread. Destroy the worker before its engine.
  ~GridWorker();
  GridWorker(const GridWorker&) = delete;
  GridWorker& operator=(const GridWorker&) = delete;

  // Runs one thread pass over rect on the worker and waits for it (main thread).
  void runThreadPass(const IRect& rect);
  // Ends the worker after any pass in progress; later runThreadPass calls do nothing.
  void stop();
  bool isRunning() const;
  int passesRun() const;

 private:
  void loop();

  BlocksEngine& engine_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  IRect rect_;
  bool pending_ = false;
  bool running_ = true;
  int passes_ = 0;
  std::thread thread_;
};

}  // namespace game
