// Writes a whole file so that a crash at any point leaves either the old file or the new one:
// the bytes go to "<file>.tmp", are flushed to disk, and the temporary is renamed over the file.
#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

namespace engine::platform {

bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Test seam: runs after the temporary is written and before the rename. Returning false stops
// there, as a crash would (the temporary stays, the file is untouched). Empty removes it.
void setBeforeRenameHook(std::function<bool(const std::filesystem::path& temporary)> hook);

}  // namespace engine::platform
