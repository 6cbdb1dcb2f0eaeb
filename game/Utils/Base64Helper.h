// Base64 (standard alphabet, padded) of files and pictures: ship and mod uploads, the covers and
// downloads of shared ships. Every failure is logged and reported by the result.
#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class Image;
}

namespace game {

class Base64Helper {
 public:
  static std::string encode(std::span<const uint8_t> bytes);
  // Line breaks and spaces are skipped; nullopt, with the reason, on any other fault.
  static std::optional<std::vector<uint8_t>> decode(std::string_view text, std::string* error = nullptr);
  // The text after the first "," (a data-URL header such as "data:image/png;base64,"), or all of it.
  static std::string_view withoutHeader(std::string_view text);

  // The file's bytes as Base64; "" for an empty file, nullopt when it is missing or unreadable.
  static std::optional<std::string> FileToBase64String(const std::string& path);
  // Decodes a picture (header skipped) into a new point-filtered texture, shows it whole as the
  // image's sprite and fits the image into maxSize (IUtils::resetImageSize). False on failure.
  static bool SetImageFromBase64(std::string_view text, engine::ui::Image* image, glm::vec2 maxSize);
  // Decodes (header skipped) and writes the bytes through a temporary file renamed over path,
  // making its folder when missing. Nothing is written when the text does not decode or would
  // give more than maxBytes. False on failure.
  static bool SaveBase64StringToFile(std::string_view text, const std::string& path, size_t maxBytes);
};

}  // namespace game
