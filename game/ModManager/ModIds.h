// The ids mod content keeps across runs and reloads: "<mod>/<name>" -> id for block types and
// parts, stored in the mods folder as "ids.json". A type keeps its id while its mod is away or
// switched off, and a new type never takes one, so saved designs never change their blocks.
#pragma once
#include <map>
#include <string>

namespace game {

class ModIds {
 public:
  static std::string path();  // GamePath::modFolder + "ids.json"

  // Reads the stored map; a missing file is an empty one, an unreadable one is kept aside.
  void read();
  // Writes the map when an id was added since it was read.
  void saveIfChanged();

  // The stored id of the key, else a new one at or above `floor` and past every stored id.
  int blockId(const std::string& key, int floor) { return idOf(blocks_, key, floor); }
  int dpartId(const std::string& key, int floor) { return idOf(dparts_, key, floor); }

 private:
  int idOf(std::map<std::string, int>& ids, const std::string& key, int floor);

  std::map<std::string, int> blocks_, dparts_;
  bool changed_ = false;
  bool writable_ = true;  // false while an unreadable file could not be moved aside
};

}  // namespace game
