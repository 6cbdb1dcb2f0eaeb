/*
 * Keeps the two name-to-id maps of mod content in memory and mirrors them in one JSON file. read()
 * replaces the maps with the file's content, idOf() answers from them or adds an entry and marks
 * them changed, and saveIfChanged() writes them back only if something was added. A file that
 * cannot be understood is moved aside, and if even that fails, saving is blocked until the next
 * read.
 */
#include "game/ModManager/ModIds.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "game/GamePath.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {
constexpr const char* kBlocks = "blocks";
constexpr const char* kDparts = "dparts";

// A missing section is fine and leaves the map empty. False means a wrong shape, possibly after
// some entries were already copied, so the caller has to clear the map.
bool readSection(const Json& json, const char* key, std::map<std::string, int>& out) {
  if (!json.contains(key)) return true;
  const Json& section = json[key];
  if (!section.is_object()) return false;
  for (const auto& [name, value] : section.items()) {
    if (!value.is_number_integer()) return false;
    out[name] = value.get<int>();
  }
  return true;
}
}  // namespace

std::string ModIds::path() { return GamePath::modFolder + "ids.json"; }

void ModIds::read() {
  blocks_.clear();
  dparts_.clear();
  changed_ = false;
  writable_ = true;
  std::error_code ec;
  if (!std::filesystem::exists(path(), ec)) return;
  std::optional<std::string> text = IUtils::readFromTxt(path());
  std::optional<Json> json = text ? IUtils::parseJson(*text) : std::nullopt;
  // Both sections must be good; one bad entry in either rejects the whole file.
  if (json && json->is_object() && readSection(*json, kBlocks, blocks_) &&
      readSection(*json, kDparts, dparts_))
    return;
  // Never written over: the ids in it are what the player's saved designs name.
  blocks_.clear();
  dparts_.clear();
  auto aside = engine::platform::keepAside(path());
  // If the file could not be moved it still sits at path(), and this flag keeps saveIfChanged from
  // replacing it.
  writable_ = aside.has_value();
  Log::input().warn("mod ids: " + path() + " is unreadable; kept aside as " +
                    (aside ? aside->string() : std::string("(failed)")));
}

void ModIds::saveIfChanged() {
  if (!changed_ || !writable_) return;
  Json json = Json::object();
  json[kBlocks] = Json::object();
  for (const auto& [key, id] : blocks_) json[kBlocks][key] = id;
  json[kDparts] = Json::object();
  for (const auto& [key, id] : dparts_) json[kDparts][key] = id;
  IUtils::createFolder(GamePath::modFolder);
  // changed_ stays set after a failed write, so a later call tries again.
  if (IUtils::write2txt(path(), IUtils::toJsonText(json)))
    changed_ = false;
  else
    Log::input().warn("mod ids: " + path() + " could not be written");
}

// The new id is the larger of the floor and the highest stored id plus one. With floor 100 and
// stored ids 100 and 103 it gives 104: the gap at 101 is not filled, since ids only grow past the
// highest. With an empty map it gives 100.
int ModIds::idOf(std::map<std::string, int>& ids, const std::string& key, int floor) {
  if (auto it = ids.find(key); it != ids.end()) return it->second;
  int id = floor;
  for (const auto& [name, stored] : ids) id = std::max(id, stored + 1);
  ids[key] = id;
  changed_ = true;
  return id;
}

}  // namespace game
