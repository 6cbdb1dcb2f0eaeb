// Writes a whole file so that a crash at any point leaves either the old file or the new one:
// the bytes go to a temporary of a fresh name in the file's folder (created exclusively, so a
// link planted there is never followed), are flushed to disk, and the temporary is renamed over
// the file (which replaces a link at the file's own name rather than writing through it).
#pragma once
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace engine::platform {

// The pieces are written one after the other (a byte-order mark, then the text).
bool writeFileAtomically(const std::filesystem::path& file, std::initializer_list<std::string_view> pieces);
inline bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  return writeFileAtomically(file, {bytes});
}

// The same for one piece, the file readable and writable by its owner only (mode 0600), from
// the moment it exists: for credentials.
bool writePrivateFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Whether a file name is one of the temporaries writeFileAtomically makes (".<file>.<6>.tmp").
bool isAtomicTemporary(std::string_view fileName);
// Deletes the temporaries a crash left in the folder and its sub-folders (links not followed).
// Returns how many went.
int removeStaleTemporaries(const std::filesystem::path& folder);

// Renames an unreadable file out of the way so nothing written later replaces it: to
// "<file>.bad", or "<file>.bad2", "<file>.bad3" ... when earlier ones are kept. Never replaces an
// existing file. The new path, or nullopt (logged) when the file could not be moved.
std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file);

// Test seam: hears every file once it is written whole and in place, with its bytes. Empty
// removes it.
void setWrittenHook(std::function<void(const std::filesystem::path& file, std::string_view bytes)> hook);

// Test seam: runs after the temporary is written and before the rename. Returning false stops
// there, as a crash would (the temporary stays, the file is untouched). Empty removes it.
void setBeforeRenameHook(std::function<bool(const std::filesystem::path& temporary)> hook);

}  // namespace engine::platform
