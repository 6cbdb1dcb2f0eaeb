// The one HTTP client of the process and the hosts that callers build their URLs from:
//   HttpRequest request(NetworkFactory::authHost() + "/user/login");
#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "game/Utils/Network/HttpNet.h"
#include "game/Utils/Network/NetworkHosts.h"

namespace game {

class NetworkFactory {
 public:
  // Made on first use, under the lock; lives for the process.
  static HttpNet& getHttpNet();

  static std::string vornakHost();
  static std::string authHost();

  // Test seam: points both hosts at stand-in services ("http://127.0.0.1:<port>"); empty texts
  // put the built-in hosts back.
  static void setHostsForTests(std::string vornak, std::string auth);

 private:
  static std::mutex sSingletonLock;
  static std::unique_ptr<HttpNet> sHttpNet;
};

}  // namespace game
