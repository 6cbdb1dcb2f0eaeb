/*
 * Creates the shared HttpNet on first demand and answers host look-ups, where a non-empty test
 * override wins over the built-in address. The client and the overrides have separate mutexes, so
 * reading a host does not wait for the client to be built.
 */
#include "game/Utils/Network/NetworkFactory.h"

#include <atomic>

namespace game {

std::mutex NetworkFactory::sSingletonLock;
std::unique_ptr<HttpNet> NetworkFactory::sHttpNet;

namespace {
std::atomic<HttpNet*> sReady{nullptr};
std::mutex sHostLock;
std::string sVornakOverride;
std::string sAuthOverride;
}  // namespace

HttpNet& NetworkFactory::getHttpNet() {
  // Tested before and after taking the lock, so the common path takes none.
  if (HttpNet* net = sReady.load(std::memory_order_acquire)) return *net;
  std::lock_guard<std::mutex> lock(sSingletonLock);
  if (!sHttpNet) {
    sHttpNet = std::make_unique<HttpNet>();
    // Stored only once construction is done; the release pairs with the acquire load above, so a
    // thread that skips the lock sees a finished client.
    sReady.store(sHttpNet.get(), std::memory_order_release);
  }
  return *sHttpNet;
}

std::string NetworkFactory::vornakHost() {
  std::lock_guard<std::mutex> lock(sHostLock);
  return sVornakOverride.empty() ? VORNAK_HOST : sVornakOverride;
}

std::string NetworkFactory::authHost() {
  std::lock_guard<std::mutex> lock(sHostLock);
  return sAuthOverride.empty() ? AUTH_HOST : sAuthOverride;
}

void NetworkFactory::setHostsForTests(std::string vornak, std::string auth) {
  std::lock_guard<std::mutex> lock(sHostLock);
  sVornakOverride = std::move(vornak);
  sAuthOverride = std::move(auth);
}

}  // namespace game
