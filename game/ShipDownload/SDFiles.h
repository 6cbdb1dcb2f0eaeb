// Where a shared ship lands and how it gets there: a title from another player becomes one safe
// file name inside the design folder, and a download is kept only once it reads as a design.
// Covers from the service are bounded before they become textures.
#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <string_view>

namespace engine::ui {
class Image;
}

namespace game {

class SDFiles {
 public:
  static constexpr size_t kMaxCoverBytes = 1 << 20;
  static constexpr long kMaxCoverPixels = 1 << 20;

  // The title as one file-name component of its folder (the design-name rule: separators and
  // control characters replaced, dots and spaces at the ends dropped, the game's own names
  // "Last Ship" and "upload.cache" given a trailing "_"); "download_<id>" when nothing is left.
  static std::string fileNameOf(const std::string& title, int id);
  // ships3D/<name>.ass for an assembly, else ships/<name>.ship.
  static std::string destinationOf(const std::string& title, int id, bool isAssembly);

  // Decodes the reply (a data-URL header skipped), checks it is at most the upload's 1 MiB and
  // parses as an assembly (a path ending in ".ass") or a ship design, then writes it through a
  // temporary file renamed over path. Empty when the file is in place, else why not.
  static std::string saveDownload(std::string_view base64, const std::string& path);

  // The cover into the image, fitted to maxSize; false (image untouched, a log line) when it does
  // not decode, is not a picture, or is larger than kMaxCoverBytes or kMaxCoverPixels.
  static bool showCover(std::string_view base64, engine::ui::Image* image, glm::vec2 maxSize);
  // showCover, the image drawn only when it did: no earlier ship's cover, no blank box.
  static void showCoverOrNothing(std::string_view base64, engine::ui::Image* image, glm::vec2 maxSize);
};

}  // namespace game
