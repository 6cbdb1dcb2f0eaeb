// JSON text to and from records, mapped by field name. A text that does not fit is a result
// (nullopt and an error log line), never an exception.
//
// A record maps through game::Json; GAME_JSON_RECORD declares both directions, fields in order,
// a missing field keeping its default and a field of the wrong kind failing the mapping:
//   struct TokensData { std::string token1, refresh_token; };
//   GAME_JSON_RECORD(TokensData, token1, refresh_token)
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "game/Utils/IUtils.h"

#define GAME_JSON_RECORD(Type, ...)                                                         \
  inline void to_json(::game::Json& nlohmann_json_j, const Type& nlohmann_json_t) {         \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                \
  }                                                                                         \
  inline void from_json(const ::game::Json& nlohmann_json_j, Type& nlohmann_json_t) {       \
    const Type nlohmann_json_default_obj{};                                                 \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__)) \
  }

namespace game {

class JsonUtils {
 public:
  // Compact text, members in declaration order (IUtils::toJsonText).
  template <class T>
  static std::string serialize(const T& value) {
    return IUtils::toJsonText(Json(value));
  }

  // The text mapped onto a new M; nullopt, with the error log line "json反序列错误:" and the text
  // (cut and with secrets masked), when it is not JSON or does not fit M.
  template <class M>
  static std::optional<M> unserialize(std::string_view text) {
    // Within the game's size and nesting limits: replies come from outside.
    if (std::optional<Json> json = IUtils::parseJson(text)) {
      try {
        return json->template get<M>();
      } catch (const Json::exception&) {
      }
    }
    logFailure(text);
    return std::nullopt;
  }

  static void logFailure(std::string_view text);
};

}  // namespace game
