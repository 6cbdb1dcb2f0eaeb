/*
 * Turns a web reply into a code, a message and optional data. The template constructor calls
 * begin() first, tries the T mapping on a status-200 body, and calls fail() for the message when
 * no positive code came out of it.
 */
#include "game/Utils/Network/HttpJsonResponse.h"

#include <algorithm>

#include "game/Utils/Log/Log.h"
#include "game/Utils/Network/HttpLogText.h"

namespace game {

void from_json(const Json& json, ResponseEntity<std::string>& entity) {
  entity.code = json.value("code", 0);
  auto it = json.find("data");
  if (it == json.end() || it->is_null()) return;
  if (it->is_string()) {
    entity.data = it->get<std::string>();
  } else if (it->is_primitive()) {
    // The number 12 becomes the text "12" and true becomes "true".
    entity.data = IUtils::toJsonText(*it);
  } else {
    throw Json::type_error::create(302, "an object or array is not a text", &*it);
  }
}

bool HttpJsonResponseBase::begin(const HttpResponse& response) {
  if (response.code == 200) {
    Log::input().debug(HttpLogText::forLog(response.body));
    return true;
  }
  // Status 500 gives -500 and status 0 gives 0, so neither passes a caller's code > 0 test.
  code = static_cast<int>(-response.code);
  message = response.body;
  return false;
}

void HttpJsonResponseBase::fail(const std::string& body, bool mapped) {
  if (std::optional<ResponseEntity<std::string>> text =
          JsonUtils::unserialize<ResponseEntity<std::string>>(body)) {
    // A code above 0 whose data is not a T is no success.
    if (!mapped) code = text->code > 0 ? 0 : text->code;
    message = std::move(text->data);
    return;
  }
  // Neither mapping fits: a failure result instead of an error for the caller to catch.
  if (!mapped) code = 0;
  // A body that does not parse becomes a null Json, which is no object and so ends in the last
  // branch.
  const Json json = IUtils::parseJson(body).value_or(Json());
  if (json.is_object() && json.contains("data")) {
    const Json& data = json["data"];
    message = data.is_string() ? data.get<std::string>() : IUtils::toJsonText(data);
    if (!mapped) {
      // A code of 5 becomes 0 while -3 stays -3: without usable data nothing may look like
      // success.
      if (auto c = json.find("code"); c != json.end() && c->is_number_integer())
        code = std::min(0, c->get<int>());
    }
  } else {
    message = "json反序列错误:" + HttpLogText::forLog(body);
  }
}

}  // namespace game
