// Shared steps of the ship file readers: the whole file's text with the reason it is missing,
// the JSON tree, and quiet reads of single members (no log line per member).
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/Pooler/ShipFiles/ShipFileResult.h"
#include "game/Utils/IUtils.h"

namespace game {

class ShipFileText {
 public:
  static ShipFileResult<std::string> read(const std::string& path);
  // A JSON object within the limits; NotJson (with the reader's reason) or BadLayout otherwise.
  // what names the file in the message.
  static ShipFileResult<Json> parseObject(std::string_view text, std::string_view what,
                                          const engine::JsonLimits& limits);
  // The member's value read from its text; nullopt when missing or unreadable.
  static std::optional<int> intMember(const Json& json, const std::string& key);
  static std::optional<float> floatMember(const Json& json, const std::string& key);
  // name as one file-name component; "unname" when empty.
  static std::string fileName(const std::string& name);
  // folder + fileName(name) + suffix: a name from outside stays inside its folder.
  static std::string pathOf(const std::string& folder, const std::string& name, std::string_view suffix);
  // The file's text through parse(text); a failure names the path.
  template <class T, class Parse>
  static ShipFileResult<T> readFile(const std::string& path, Parse&& parse) {
    ShipFileResult<std::string> text = read(path);
    if (!text) return ShipFileResult<T>::fail(text.status, text.message);
    ShipFileResult<T> parsed = parse(*text.value);
    if (!parsed) parsed.message = path + ": " + parsed.message;
    return parsed;
  }
};

}  // namespace game
