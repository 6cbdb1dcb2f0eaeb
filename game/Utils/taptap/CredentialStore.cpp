/*
 * Writes the account record as JSON text to one file and removes it again; a failure is logged and
 * returned as false.
 */
#include "game/Utils/taptap/CredentialStore.h"

#include <system_error>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"

namespace game {

std::filesystem::path CredentialStore::path() { return engine::platform::persistentDataPath() / kFileName; }

bool CredentialStore::saveUser(const UserData& user) {
  const std::filesystem::path file = path();
  std::error_code ec;
  // The error code is left unchecked because the write below decides the result.
  std::filesystem::create_directories(file.parent_path(), ec);
  Json record = Json::object();
  record[kUserKey] = Json(user);
  if (engine::platform::writePrivateFileAtomically(file, IUtils::toJsonText(record))) return true;
  Log::input().warn("the account record could not be stored in " + file.string());
  return false;
}

bool CredentialStore::deleteUser() {
  std::error_code ec;
  std::filesystem::remove(path(), ec);
  // std::filesystem::remove reports no error for a file that is not there, so deleting twice still
  // returns true.
  if (!ec) return true;
  Log::input().warn("the account record could not be removed: " + ec.message());
  return false;
}

}  // namespace game
