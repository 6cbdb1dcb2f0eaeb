// Shared steps of the ship file readers.
#include "game/Pooler/ShipFiles/ShipFileText.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "game/Pooler/Career/ISecretLoad.h"

namespace game {

// Turns a path or a text into a value or a stated reason for failure, for the ship file readers to
// build on. A reader's text comes from read, its JSON tree from parseObject and its numbers from
// intMember and floatMember. Failures travel as a status and message, or as nullopt for a single
// member. Nothing is kept between calls.
const char* toString(ShipFileStatus status) {
  switch (status) {
    case ShipFileStatus::Ok: return "ok";
    case ShipFileStatus::Missing: return "missing";
    case ShipFileStatus::Unreadable: return "unreadable";
    case ShipFileStatus::NotJson: return "not JSON";
    case ShipFileStatus::BadLayout: return "bad layout";
  }
  return "?";
}

ShipFileResult<std::string> ShipFileText::read(const std::string& path) {
  std::error_code ec;
  // With the error code argument a failed lookup does not throw; it returns false and so is
  // reported as Missing too.
  if (!std::filesystem::exists(path, ec))
    return ShipFileResult<std::string>::fail(ShipFileStatus::Missing, path + ": no such file");
  // Stops a folder that bears the file's name before it is opened as text.
  if (!std::filesystem::is_regular_file(path, ec))
    return ShipFileResult<std::string>::fail(ShipFileStatus::Unreadable, path + ": not a file");
  std::optional<std::string> text = IUtils::readFromTxt(path);
  if (!text) return ShipFileResult<std::string>::fail(ShipFileStatus::Unreadable, path + ": cannot be read");
  return ShipFileResult<std::string>::ok(std::move(*text));
}

ShipFileResult<Json> ShipFileText::parseObject(std::string_view text, std::string_view what,
                                               const engine::JsonLimits& limits) {
  engine::JsonRead read = engine::readJson(text, limits);
  if (!read)
    return ShipFileResult<Json>::fail(ShipFileStatus::NotJson,
                                      std::string(what) + ": not JSON: " + read.error);
  if (!read.json->is_object())
    return ShipFileResult<Json>::fail(ShipFileStatus::BadLayout, std::string(what) + ": not a JSON object");
  return ShipFileResult<Json>::ok(std::move(*read.json));
}

// The value goes through its text form before it is parsed. A failure at either step gives the
// same nullopt as a missing key, so callers cannot tell the two apart.
std::optional<int> ShipFileText::intMember(const Json& json, const std::string& key) {
  auto it = json.find(key);
  if (it == json.end()) return std::nullopt;
  std::optional<std::string> text = IUtils::valueText(*it);
  return text ? IUtils::parseInt(*text) : std::nullopt;
}

std::optional<float> ShipFileText::floatMember(const Json& json, const std::string& key) {
  auto it = json.find(key);
  if (it == json.end()) return std::nullopt;
  std::optional<std::string> text = IUtils::valueText(*it);
  return text ? IUtils::parseFloat(*text) : std::nullopt;
}

std::string ShipFileText::fileName(const std::string& name) {
  return name.empty() ? std::string("unname") : ISecretLoad::safeFileName(name);
}

// No separator is added, so `folder` must end with one: "ships" and "a" with ".ship" would give
// "shipsa.ship".
std::string ShipFileText::pathOf(const std::string& folder, const std::string& name,
                                 std::string_view suffix) {
  return folder + fileName(name) + std::string(suffix);
}

}  // namespace game
