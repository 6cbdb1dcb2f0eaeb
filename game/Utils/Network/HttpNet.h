// The HTTP client: form POSTs over libcurl's multi interface, each run as a frame routine on the
// main-thread looper (so a request outlives the scene that sent it). The transfer is stepped once a
// frame and never blocks one; the reply arrives on the main thread.
//
//   Routine fetchCoins(CoinView* self, HttpRequest request) {
//     std::shared_ptr<HttpTask> task = NetworkFactory::getHttpNet().PostAsync(request);
//     co_await task;
//     HttpJsonResponse<CoinData> reply(task->result());
//   }
//
// Only https is sent, with the peer's certificate and host name checked; plain http only to a
// loopback host. Every request has one time-out for connecting and for the whole transfer; a
// reply that never comes ends as status 0 with the transport's text.
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/AsyncOperation.h"
#include "engine/routine/Routine.h"
#include "game/Utils/Network/HttpRequest.h"

namespace engine {
class Runtime;
}

namespace game {

// A request's reply, for a routine to co_await.
class HttpTask final : public engine::AsyncOperation {
 public:
  bool isDone() const override { return done_; }
  const HttpResponse& result() const { return response_; }
  void complete(HttpResponse response) {
    response_ = std::move(response);
    done_ = true;
  }

 private:
  HttpResponse response_;
  bool done_ = false;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpNet {
 public:
  static constexpr std::chrono::seconds kTimeout{15};

  HttpNet();
  ~HttpNet();
  HttpNet(const HttpNet&) = delete;
  HttpNet& operator=(const HttpNet&) = delete;

  // Completes on the main thread once the reply (or the failure) is in.
  std::shared_ptr<HttpTask> PostAsync(HttpRequest request);
  // The same request, the reply handed to the callback on the main thread.
  void post(HttpRequest request, HttpCallback callback);

  // Test seam: a shorter time-out; zero puts kTimeout back.
  static void setTimeoutForTests(std::chrono::milliseconds timeout);
  // Empty when the URL may be sent: https, or http to a loopback host. Else why not.
  static std::string refusalOf(const std::string& url);

 private:
  struct Transfer;
  static engine::Routine requestRoutine(HttpNet* net, HttpRequest request, HttpCallback callback);
  // Advances every transfer; the first call in a frame does the work, later ones return.
  void step();

  void* multi_ = nullptr;  // CURLM
  int lastStepFrame_ = -1;
  const engine::Runtime* lastStepRuntime_ = nullptr;
};

}  // namespace game
