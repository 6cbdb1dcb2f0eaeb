// Where the account record "user" (it holds the login tokens) is kept: not in "prefs.json" but in
// a file of its own in the data folder, readable by the player's account only (mode 0600) and
// written atomically. The game never reads it back; signing out deletes it.
#pragma once
#include <filesystem>

#include "game/Utils/taptap/UserData.h"

namespace game {

class CredentialStore {
 public:
  static constexpr const char* kFileName = "credentials.json";
  static constexpr const char* kUserKey = "user";

  // <data folder>/credentials.json
  static std::filesystem::path path();
  // Writes {"user": {...the five fields...}}; false (logged, without the record) when it could not.
  static bool saveUser(const UserData& user);
  // Removes the file; true when none is left.
  static bool deleteUser();
};

}  // namespace game
