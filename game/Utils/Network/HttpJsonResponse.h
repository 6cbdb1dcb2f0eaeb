// The reply envelope of both web services: {"code": int, "data": T} in a status-200 body.
//
//   reply                                   code          data     message
//   200, {"code": 1, "data": <a T>}         1             mapped   ""
//   200, {"code": 0, "data": "text"}        0             empty    "text"
//   200, {"code": -3, "data": {...}}        -3            empty    the data's JSON text
//   200, code > 0 but data not a T          0             empty    the data as text
//   200, not JSON of that shape             0             empty    "json反序列错误:" + the text
//   500 (any status but 200)                -500          empty    the body (error text + reply)
//   no reply (status 0)                     0             empty    the transport's error text
// Callers test code > 0 for success and show message otherwise.
#pragma once
#include <string>
#include <utility>

#include "game/Utils/Network/HttpRequest.h"
#include "game/Utils/Network/JsonUtils.h"

namespace game {

// The body's shape; data is a T.
template <class T>
struct ResponseEntity {
  int code = 0;
  T data{};
};

template <class T>
void from_json(const Json& json, ResponseEntity<T>& entity) {
  entity.code = json.value("code", 0);
  if (auto it = json.find("data"); it != json.end() && !it->is_null()) entity.data = it->template get<T>();
}

// A text data member takes a number or a boolean as its JSON text; an object or array does not fit.
void from_json(const Json& json, ResponseEntity<std::string>& entity);

class HttpJsonResponseBase {
 public:
  int code = 0;
  std::string message;

 protected:
  // Logs the body (debug). False when the status is not 200: code and message are then set.
  bool begin(const HttpResponse& response);
  // After the T mapping failed or gave code <= 0: the message from the text mapping, or a failure
  // result when that fails too. `mapped` says whether the T mapping succeeded (its code is kept).
  void fail(const std::string& body, bool mapped);
};

template <class T>
class HttpJsonResponse : public HttpJsonResponseBase {
 public:
  explicit HttpJsonResponse(const HttpResponse& response) {
    if (!begin(response)) return;
    std::optional<ResponseEntity<T>> entity = JsonUtils::unserialize<ResponseEntity<T>>(response.body);
    if (entity) {
      code = entity->code;
      if (code > 0) {
        data = std::move(entity->data);
        return;
      }
    }
    fail(response.body, entity.has_value());
  }

  T data{};
};

}  // namespace game
