// Local stand-ins of our two web services for tests: a cpp-httplib server on 127.0.0.1 (a free
// port) answering form POSTs with canned replies, with faults switchable per path.
//
//   StandInServices services;                       // NetworkFactory's hosts point at them
//   services.account.setFault("/user/login", ServiceStandIn::Fault::ServerError);
//   services.sharing.setReply("/ship/list", {200, R"({"code":3,"data":[]})"});
//   services.sharing.setHandler("/ship/pri/set", [](const auto& request) { ... });
//   ... services.account.received()                // what arrived, form fields in order
//
// Paths with no canned reply answer 404. A path's fault wins over its reply; "*" faults every path.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class ServiceStandIn {
 public:
  enum class Service { Account, Sharing };
  enum class Fault {
    None,
    NotFound,          // 404
    ServerError,       // 500 "stand-in server error"
    CodeZeroText,      // 200 {"code":0,"data":"stand-in failure"}
    CodeMinus3Object,  // 200 {"code":-3,"data":{"reason":"stand-in"}}
    NotJson,           // 200 an HTML page
    NeverReply,        // holds the request until releaseHungReplies() or the stand-in stops
  };
  struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
  };
  struct Received {
    std::string path;
    std::vector<std::pair<std::string, std::string>> form;  // in the order sent
    // The first value of the field, "" when absent.
    std::string field(const std::string& name) const;
  };
  using Handler = std::function<Reply(const Received&)>;

  // Starts listening with the service's canned replies (see the .cpp for their bodies).
  explicit ServiceStandIn(Service service);
  ~ServiceStandIn();
  ServiceStandIn(const ServiceStandIn&) = delete;
  ServiceStandIn& operator=(const ServiceStandIn&) = delete;

  // "http://127.0.0.1:<port>"
  std::string host() const;
  void setReply(const std::string& path, Reply reply);
  void setHandler(const std::string& path, Handler handler);
  void setFault(const std::string& path, Fault fault);
  void clearFaults();
  std::vector<Received> received() const;
  void releaseHungReplies();

  // A 3 x 2 PNG (red, green, blue columns) as Base64: the canned cover.
  static const char* const kCoverPng;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Both stand-ins, with NetworkFactory's hosts pointed at them while the object lives.
class StandInServices {
 public:
  StandInServices();
  ~StandInServices();
  ServiceStandIn account{ServiceStandIn::Service::Account};
  ServiceStandIn sharing{ServiceStandIn::Service::Sharing};
};

}  // namespace testing_support
