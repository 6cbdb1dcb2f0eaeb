// The sharing screens over the real scene documents and the local stand-in services: a signed-in
// (or signed-out) player, frames run until a reply is in, and what the alert and toast show.
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "engine/ui/Text.h"
#include "game/Pooler/ShipFiles/AssemblyFile.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "game/ShipDownload/SDAccount.h"
#include "game/ShipDownload/SDService.h"
#include "game/Utils/AlertBox.h"
#include "game/Utils/Base64Helper.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Network/HttpNet.h"
#include "game/Utils/ThreadLooper/ThreadLooper.h"
#include "game/Utils/taptap/LoginHandle.h"
#include "tests/game/Menu/MenuKit.h"
#include "tests/support/ServiceStandIn.h"

namespace sd_test {

using Fault = testing_support::ServiceStandIn::Fault;
using Reply = testing_support::ServiceStandIn::Reply;

inline constexpr const char* kMe = "1001";  // the stand-in ships' owner

inline void signIn(const std::string& userId = kMe) {
  game::LoginHandle::setUserData(game::UserData{"tok-" + userId, userId, "u-" + userId, "Tester", "refresh"});
}
inline void signOut() { game::LoginHandle::setUserData(std::nullopt); }

// Smallest files the game reads as a ship design and as an assembly.
inline std::string designText() { return game::ShipDesign{}.toText(); }
inline std::string assemblyText() { return R"({"dparts":{},"count":0})"; }
inline std::string base64Of(const std::string& bytes) {
  return game::Base64Helper::encode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

// The file's bytes as they are ("" when missing).
inline std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// One shared ship as the list reply carries it.
inline std::string shipJson(int id, const std::string& title, const std::string& owner = kMe, int sale = 0,
                            const std::string& isAssembler = "0") {
  return R"({"ID":)" + std::to_string(id) + R"(,"title":")" + title + R"(","user_id":")" + owner +
         R"(","nickname":"N)" + std::to_string(id) + R"(","describe":"about )" + std::to_string(id) +
         R"(","isAssembler":")" + isAssembler + R"(","bitmap":"data:image/png;base64,)" +
         testing_support::ServiceStandIn::kCoverPng + R"(","sale":)" + std::to_string(sale) +
         R"(,"update_time":"2026-01-0)" + std::to_string(id % 9 + 1) + R"(","download":)" +
         std::to_string(id * 10) + R"(,"favour":)" + std::to_string(id) + "}";
}
inline Reply listReply(int pages, const std::vector<std::string>& ships) {
  std::string data;
  for (const std::string& s : ships) data += (data.empty() ? "" : ",") + s;
  return {200, R"({"code":)" + std::to_string(pages) + R"(,"data":[)" + data + "]}"};
}

// A reply the stand-in holds back until release() (or five seconds), to look at the screen while
// its request is under way.
class HeldReply {
 public:
  testing_support::ServiceStandIn::Handler handler(Reply reply) {
    return [this, reply](const testing_support::ServiceStandIn::Received&) {
      for (int i = 0; i < 1000 && !go_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      return reply;
    };
  }
  void release() { go_ = true; }

 private:
  std::atomic<bool> go_{false};
};

struct SharingRoad : menu_test::MenuRoad {
  SharingRoad() {
    game::ThreadLooper::create();
    // Long enough for a 1 MiB upload in a sanitizer build on a loaded machine.
    game::HttpNet::setTimeoutForTests(std::chrono::seconds(5));
    signIn();
  }
  ~SharingRoad() {
    signOut();
    game::HttpNet::setTimeoutForTests({});
  }

  // Frames (with a little real time for the transfers) until the condition holds; false after
  // twenty seconds.
  bool until(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      rt.runFrames(1, 0.02f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Until the sharing stand-in has had n requests, and a few frames more for their replies.
  bool untilReceived(size_t n) {
    const bool ok = until([&] { return services.sharing.received().size() >= n; });
    settle();
    return ok;
  }
  // Until every reply in flight was handled, and two frames more for what those started.
  void settle() {
    EXPECT_TRUE(until([] { return game::SDService::pending() == 0; }));
    rt.runFrames(2, 0.02f);
    EXPECT_TRUE(until([] { return game::SDService::pending() == 0; }));
  }
  std::vector<testing_support::ServiceStandIn::Received> sent(const std::string& path) const {
    std::vector<testing_support::ServiceStandIn::Received> out;
    for (auto& r : services.sharing.received())
      if (r.path == path) out.push_back(r);
    return out;
  }

  static std::string alertText() {
    game::AlertBox* box = game::AlertBox::instance.get();
    return box && box->isShown() && box->msg ? box->msg->text() : "";
  }
  static std::string toastText() {
    game::Vornak::IToast* t = game::Vornak::IToast::instance.get();
    return t && t->isShown() && t->toastText ? t->toastText->text() : "";
  }
  static void closeAlert() {
    if (game::AlertBox* box = game::AlertBox::instance.get()) box->gameObject()->setActive(false);
  }

  testing_support::StandInServices services;
};

}  // namespace sd_test
