/*
 * Turns the service's Base64 text into ship files on disk and cover pictures on screen. Both paths
 * decode through decodeAtMost, which bounds the size, and then check the content before using it:
 * a download must parse as its kind of file, a cover must be a picture of limited dimensions.
 * saveDownload reports failure as text, the cover functions by showing nothing.
 */
#include "game/ShipDownload/SDFiles.h"

#include <stb_image.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/ui/Image.h"
#include "game/Builder/Builder.h"
#include "game/GamePath.h"
#include "game/Pooler/ShipFiles/AssemblyFile.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"
#include "game/ShipDownload/SDService.h"
#include "game/Utils/Base64Helper.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {
bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Refuses text whose decoded size must exceed limit before decoding it (line breaks get slack).
std::optional<std::vector<uint8_t>> decodeAtMost(std::string_view base64, size_t limit, std::string& why) {
  base64 = Base64Helper::withoutHeader(base64);
  // Four characters hold three bytes. With a limit of 800 the bound is 800 + 100 + 3 = 903: 1204
  // characters give 903 and go on to decoding, 1208 give 906 and are refused.
  if (base64.size() / 4 * 3 > limit + limit / 8 + 3) {
    why = "larger than " + std::to_string(limit) + " bytes";
    return std::nullopt;
  }
  std::optional<std::vector<uint8_t>> bytes = Base64Helper::decode(base64, &why);
  // The estimate above is loose, so the exact limit is enforced on the decoded bytes.
  if (bytes && bytes->size() > limit) {
    why = "larger than " + std::to_string(limit) + " bytes";
    return std::nullopt;
  }
  return bytes;
}
}  // namespace

std::string SDFiles::fileNameOf(const std::string& title, int id) {
  // Only dots and spaces (or nothing) leave nothing under the rule.
  if (title.find_first_not_of(". ") == std::string::npos) return "download_" + std::to_string(id);
  return Builder::designName(title);
}

std::string SDFiles::destinationOf(const std::string& title, int id, bool isAssembly) {
  const std::string name = fileNameOf(title, id);
  return isAssembly ? GamePath::dpartFolder + name + AssemblyFile::kSuffix
                    : GamePath::shipsFolder + name + ShipDesign::kSuffix;
}

std::string SDFiles::saveDownload(std::string_view base64, const std::string& path) {
  // An empty string is the success result, so each failure path returns a reason.
  std::string why;
  std::optional<std::vector<uint8_t>> bytes = decodeAtMost(base64, SDService::kMaxShipBytes, why);
  if (!bytes) return why;
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  // The suffix given by destinationOf selects the parser. Parsing comes before writing, so a reply
  // that does not parse leaves an existing file untouched.
  if (endsWith(path, AssemblyFile::kSuffix)) {
    if (ShipFileResult<AssemblyFile> parsed = AssemblyFile::parse(text); !parsed)
      return "not an assembly: " + parsed.message;
  } else if (ShipFileResult<ShipDesign> parsed = ShipDesign::parse(text); !parsed) {
    return "not a ship design: " + parsed.message;
  }
  const std::filesystem::path file(path);
  std::error_code ec;
  // The error code overload does not throw; if the folder is still missing, the write below
  // reports it.
  std::filesystem::create_directories(file.parent_path(), ec);
  if (!engine::platform::writeFileAtomically(file, text)) return "cannot write " + path;
  Log::input().info("文件已成功保存至: " + path);
  return {};
}

bool SDFiles::showCover(std::string_view base64, engine::ui::Image* image, glm::vec2 maxSize) {
  std::string why;
  std::optional<std::vector<uint8_t>> bytes = decodeAtMost(base64, kMaxCoverBytes, why);
  int w = 0, h = 0, channels = 0;
  // stbi_info_from_memory reads only the dimensions, so an oversized picture is refused before its
  // pixels are decoded.
  if (bytes && (bytes->empty() ||
                !stbi_info_from_memory(bytes->data(), static_cast<int>(bytes->size()), &w, &h, &channels)))
    why = "not a picture";
  else if (bytes && static_cast<long>(w) * h > kMaxCoverPixels)
    why = std::to_string(w) + " x " + std::to_string(h) + " is larger than a cover";
  if (!why.empty()) {
    Log::input().warn("cover not shown: " + why);
    return false;
  }
  return Base64Helper::SetImageFromBase64(base64, image, maxSize);
}

void SDFiles::showCoverOrNothing(std::string_view base64, engine::ui::Image* image, glm::vec2 maxSize) {
  // Cleared first, so a cover that is refused does not leave the previous ship's picture in place.
  image->setSprite(nullptr);
  image->setEnabled(showCover(base64, image, maxSize));
}

}  // namespace game
