/*
 * Serves canned web replies to tests from an HTTP server on a loopback port, running in its own
 * thread. A POST body is split into form fields, then State::answer logs the request, applies a
 * fault if one is set, and otherwise runs the handler stored for the path. Tests change the
 * handler and fault tables while the server runs, so one mutex guards both tables and the log. A
 * condition variable wakes requests held by NeverReply, and teardown must wake them before it
 * joins the server thread.
 */
#include "tests/support/ServiceStandIn.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "game/Utils/Network/NetworkFactory.h"

namespace testing_support {

const char* const ServiceStandIn::kCoverPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAYAAACddGYaAAAAFElEQVR4nGP4z8DwHwwZ/"
    "kNIGAcAlYQL9edHRsgAAAAASUVORK5CYII=";

namespace {

using Reply = ServiceStandIn::Reply;
using Handler = ServiceStandIn::Handler;

// A held request gives up after this long even if nobody releases it.
constexpr auto kLongestHold = std::chrono::seconds(60);

// The closure owns the reply and returns a copy on each call, so one handler can answer any number
// of requests.
Handler fixed(Reply reply) {
  return [reply = std::move(reply)](const ServiceStandIn::Received&) { return reply; };
}
Handler text(std::string body) { return fixed({200, std::move(body), "text/plain"}); }

std::map<std::string, Handler> accountReplies() {
  return {
      {"/user/login",
       fixed({200, R"({"code":2,"data":{"token1":"standin-token1","user_id":"1001","user_code":"u-1001",)"
                   R"("nickname":"Tester","refresh_token":"standin-refresh"}})"})},
      {"/verify/token1/refresh",
       fixed(
           {200, R"({"code":1,"data":{"token1":"standin-token1-b","refresh_token":"standin-refresh-b"}})"})},
      {"/coin/count", fixed({200, R"({"code":1,"data":{"coin":"42"}})"})},
  };
}

std::map<std::string, Handler> sharingReplies() {
  const std::string ship =
      std::string(R"({"ID":7,"title":"Stand-in","user_id":"1001","nickname":"Tester",)") +
      R"("describe":"a canned ship","isAssembler":"0","bitmap":"data:image/png;base64,)" +
      ServiceStandIn::kCoverPng +
      R"(","sale":0,"version":"1","create_time":"2026-01-01","update_time":"2026-01-02",)"
      R"("download":3,"favour":1,"reply":0})";
  // The "set" paths answer with the state they were asked for.
  Handler echoAction = [](const ServiceStandIn::Received& r) {
    // A request without an action field answers "0", since field() gives "" for it.
    return Reply{200, r.field("action") == "1" ? "1" : "0", "text/plain"};
  };
  return {
      {"/ship/list", fixed({200, R"({"code":1,"data":[)" + ship + "]}"})},
      {"/ship/administrator/check", text("0")},
      {"/ship/favour", text("0")},
      {"/ship/pri", text("0")},
      {"/ship/qua", text("0")},
      {"/ship/favour/set", echoAction},
      {"/ship/pri/set", echoAction},
      {"/ship/qua/set", echoAction},
      {"/ship/del/set", text("1")},
      // "stand-in ship" as Base64.
      {"/ship/download", text("c3RhbmQtaW4gc2hpcA==")},
      {"/ship/upload", text("1")},
  };
}

std::string percentDecoded(std::string_view s) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // Form encoding writes a space as '+', so a real plus sign, as in Base64, has to arrive as
    // %2B.
    if (s[i] == '+') {
      // An escape needs two hex digits after the '%': "%41" becomes 4 * 16 + 1 = 65, 'A'. A
      // cut-off "%4" or a bad "%zz" is kept as it stands.
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && hex(s[i + 1]) >= 0 && hex(s[i + 2]) >= 0) {
      out += static_cast<char>(hex(s[i + 1]) * 16 + hex(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Keeps order and duplicates: "a=1&b&a=2" gives (a,1), (b,""), (a,2). A trailing '&' adds no pair,
// while "&&" in the middle adds one with an empty name.
std::vector<std::pair<std::string, std::string>> formOf(std::string_view body) {
  std::vector<std::pair<std::string, std::string>> form;
  while (!body.empty()) {
    const size_t amp = body.find('&');
    std::string_view pair = body.substr(0, amp);
    const size_t eq = pair.find('=');
    // Decoding comes after the split, so %26 and %3D inside a value don't act as separators.
    form.emplace_back(percentDecoded(pair.substr(0, eq)),
                      eq == std::string_view::npos ? "" : percentDecoded(pair.substr(eq + 1)));
    // Without this break, npos + 1 would wrap to 0, nothing would be removed and the loop would
    // never end.
    if (amp == std::string_view::npos) break;
    body.remove_prefix(amp + 1);
  }
  return form;
}

}  // namespace

std::string ServiceStandIn::Received::field(const std::string& name) const {
  for (const auto& [key, value] : form)
    if (key == name) return value;
  return {};
}

struct ServiceStandIn::State {
  httplib::Server server;
  std::thread listener;
  int port = 0;
  mutable std::mutex lock;
  std::condition_variable released;
  std::map<std::string, Handler> handlers;
  std::map<std::string, Fault> faults;
  std::vector<Received> received;
  // A count rather than a flag: a held request waits for it to change, so a release frees the
  // requests waiting at that moment and not those that arrive later.
  int releases = 0;
  bool stopping = false;

  // Logs the request before looking at faults, so received() also shows requests that were faulted
  // or had no handler.
  Reply answer(const Received& request) {
    std::unique_lock<std::mutex> guard(lock);
    received.push_back(request);
    Fault fault = Fault::None;
    if (auto f = faults.find(request.path); f != faults.end()) fault = f->second;
    // "*" is tried when the path has no fault of its own. A path set to Fault::None therefore
    // still gets the "*" fault.
    if (auto f = faults.find("*"); fault == Fault::None && f != faults.end()) fault = f->second;
    switch (fault) {
      case Fault::NotFound: return {404, "stand-in: no such path", "text/plain"};
      case Fault::ServerError: return {500, "stand-in server error", "text/plain"};
      case Fault::CodeZeroText: return {200, R"({"code":0,"data":"stand-in failure"})"};
      case Fault::CodeMinus3Object: return {200, R"({"code":-3,"data":{"reason":"stand-in"}})"};
      case Fault::NotJson: return {200, "<html><body>stand-in gateway page</body></html>", "text/html"};
      case Fault::NeverReply: {
        const int seen = releases;
        // The wait gives up the lock, so other requests and the test's own calls go on while this
        // one is held.
        released.wait_for(guard, kLongestHold, [&] { return stopping || releases != seen; });
        return {500, "stand-in: released", "text/plain"};
      }
      case Fault::None: break;
    }
    auto h = handlers.find(request.path);
    if (h == handlers.end()) return {404, "stand-in: no such path", "text/plain"};
    Handler handler = h->second;
    guard.unlock();
    return handler(request);
  }
};

ServiceStandIn::ServiceStandIn(Service service) : state_(std::make_unique<State>()) {
  state_->handlers = service == Service::Account ? accountReplies() : sharingReplies();
  // The callbacks and the listener thread keep this raw pointer, so the destructor has to join the
  // thread before State goes away.
  State* s = state_.get();
  // One request per connection, so stopping never waits on an idle kept-alive connection.
  s->server.set_keep_alive_max_count(1);
  // The body is read here, not by the library, which refuses forms above 8 KiB: an upload
  // carries a whole design (up to 1 MiB, as Base64).
  s->server.Post(
      R"(/.*)", [s](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
        std::string body;
        read([&body](const char* data, size_t length) {
          body.append(data, length);
          return true;
        });
        Received request{req.path, formOf(body)};
        Reply reply = s->answer(request);
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
      });
  // Binding comes before the thread starts, so host() has its port as soon as the constructor
  // returns. listen_after_bind() blocks, hence the thread.
  s->port = s->server.bind_to_any_port("127.0.0.1");
  s->listener = std::thread([s] { s->server.listen_after_bind(); });
  // stop() only reaches a server that is running: wait for it to be.
  for (int i = 0; i < 2000 && !s->server.is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ServiceStandIn::~ServiceStandIn() {
  {
    std::lock_guard<std::mutex> guard(state_->lock);
    // Set under the lock, so a request can't test the flag, miss the notification and then sleep
    // on.
    state_->stopping = true;
  }
  state_->released.notify_all();
  state_->server.stop();
  if (state_->listener.joinable()) state_->listener.join();
}

std::string ServiceStandIn::host() const { return "http://127.0.0.1:" + std::to_string(state_->port); }

void ServiceStandIn::setReply(const std::string& path, Reply reply) {
  setHandler(path, fixed(std::move(reply)));
}

void ServiceStandIn::setHandler(const std::string& path, Handler handler) {
  std::lock_guard<std::mutex> guard(state_->lock);
  state_->handlers[path] = std::move(handler);
}

void ServiceStandIn::setFault(const std::string& path, Fault fault) {
  std::lock_guard<std::mutex> guard(state_->lock);
  state_->faults[path] = fault;
}

void ServiceStandIn::clearFaults() {
  std::lock_guard<std::mutex> guard(state_->lock);
  state_->faults.clear();
}

// Returns a copy taken under the lock, so the caller can walk it while more requests arrive.
std::vector<ServiceStandIn::Received> ServiceStandIn::received() const {
  std::lock_guard<std::mutex> guard(state_->lock);
  return state_->received;
}

void ServiceStandIn::releaseHungReplies() {
  {
    std::lock_guard<std::mutex> guard(state_->lock);
    ++state_->releases;
  }
  state_->released.notify_all();
}

// The members are built before this body runs, so both ports are already known.
StandInServices::StandInServices() { game::NetworkFactory::setHostsForTests(sharing.host(), account.host()); }

// This body runs before the members are destroyed, so the hosts change while both servers are
// still up.
StandInServices::~StandInServices() { game::NetworkFactory::setHostsForTests({}, {}); }

}  // namespace testing_support
