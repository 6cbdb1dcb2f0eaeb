// Built-in resources by path ("Prefabs/Pooler/torpedp3D", no extension) under resourcesPath().
// One loader per kind (text, JSON, PNG image) picks the file by its extension. The cache does not
// own: a resource lives while someone holds it, and loading it again meanwhile returns the same one.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Json = nlohmann::ordered_json;

struct TextAsset {
  std::string text;
};
struct JsonAsset {
  Json json;
};
struct ImageAsset {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel
};

enum class ResourceKind { Text, Json, Image };

class Resources {
 public:
  // Null, with a log line naming the path, when missing or unreadable.
  static std::shared_ptr<const TextAsset> text(std::string_view path);
  static std::shared_ptr<const JsonAsset> json(std::string_view path);
  static std::shared_ptr<const ImageAsset> image(std::string_view path);

  // Puts a resource made in code (a generated sprite) under `path`. A path already held by a live
  // resource of the kind is reported and refused (false).
  static bool add(std::string_view path, std::shared_ptr<const TextAsset> asset);
  static bool add(std::string_view path, std::shared_ptr<const JsonAsset> asset);
  static bool add(std::string_view path, std::shared_ptr<const ImageAsset> asset);

  // The file a path names for a kind, empty when there is none.
  static std::filesystem::path fileFor(std::string_view path, ResourceKind kind);
  // Drops dead cache entries and forgets every live one (tests switching resource folders).
  static void clearCache();
};

}  // namespace engine
