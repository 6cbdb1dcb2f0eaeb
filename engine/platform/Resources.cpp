/*
 * Finds resources by a path without extension, loads them as text, JSON or RGBA pixels, and shares
 * one copy among its holders. The typed calls pass through load: normalise the path, look in the
 * cache, find the file, run the loader for the kind, remember the result. The cache holds weak
 * pointers keyed by kind and path, so keeping an asset alive is up to the callers. The kind
 * decides the concrete type behind a void pointer, and the casts in text, json and image rely on
 * it.
 */
#include "engine/platform/Resources.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC  // private copy: other files may carry stb_image too
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/JsonRead.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

// One loader per kind: which extensions it reads and how.
struct Loader {
  ResourceKind kind;
  // Tried in this order; the first existing file wins.
  std::vector<std::string> extensions;
  // Must return the asset type that belongs to the kind, or null once the reason is logged.
  std::shared_ptr<const void> (*load)(const std::filesystem::path& file, std::string_view path);
};

// Built-in documents and pictures are small; anything this large is not one of ours.
constexpr JsonLimits kDocumentLimits{.maxBytes = size_t{16} << 20, .comments = true};
constexpr uintmax_t kMaxResourceBytes = uintmax_t{64} << 20;

bool readFile(const std::filesystem::path& file, std::string_view path, std::string& out) {
  std::error_code ec;
  if (const uintmax_t size = std::filesystem::file_size(file, ec); !ec && size > kMaxResourceBytes) {
    Log::error("resource '" + std::string(path) + "': " + file.string() + " holds " + std::to_string(size) +
               " bytes, more than any resource may");
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::error("resource '" + std::string(path) + "': cannot read " + file.string());
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  out = std::move(s).str();
  return true;
}

std::shared_ptr<const void> loadText(const std::filesystem::path& file, std::string_view path) {
  auto asset = std::make_shared<TextAsset>();
  if (!readFile(file, path, asset->text)) return nullptr;
  return asset;
}

std::shared_ptr<const void> loadJson(const std::filesystem::path& file, std::string_view path) {
  std::string bytes;
  if (!readFile(file, path, bytes)) return nullptr;
  JsonRead read = readJson(bytes, kDocumentLimits);
  if (!read) {
    Log::error(std::string(path) + ".json: cannot parse: " + read.error);
    return nullptr;
  }
  auto asset = std::make_shared<JsonAsset>();
  asset->json = std::move(*read.json);
  return asset;
}

std::shared_ptr<const void> loadPng(const std::filesystem::path& file, std::string_view path) {
  std::string bytes;
  if (!readFile(file, path, bytes)) return nullptr;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());  // within int: kMaxResourceBytes
  int w = 0, h = 0, channels = 0;
  // The header alone gives the size, so an oversized picture is turned down before memory for its
  // pixels is taken. If the header cannot be read, the decision falls to the decode below.
  if (stbi_info_from_memory(data, length, &w, &h, &channels) && !imageSizeAllowed(w, h)) {
    Log::error(file.string() + ": a " + std::to_string(w) + " x " + std::to_string(h) +
               " picture is larger than any the game draws; not read");
    return nullptr;
  }
  // The final 4 asks for RGBA whatever the file holds, while channels receives the file's own
  // count. Hence the factor 4 in the copy: 2 x 3 pixels give 24 bytes.
  stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
  if (!pixels) {
    const char* why = stbi_failure_reason();
    Log::error(file.string() + ": not a readable PNG: " + (why ? why : "unknown fault"));
    return nullptr;
  }
  auto asset = std::make_shared<ImageAsset>();
  asset->width = w;
  asset->height = h;
  asset->rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
  stbi_image_free(pixels);
  return asset;
}

// Text has the empty extension last, so "a.txt" is tried as "a.txt.txt" and so on before the exact
// name. ".json" stands under two kinds: the same file can be had raw or parsed.
const Loader loaders[] = {
    {.kind = ResourceKind::Text,
     .extensions = {".txt", ".json", ".csv", ".obj", ".lang", ""},
     .load = loadText},
    {.kind = ResourceKind::Json, .extensions = {".json"}, .load = loadJson},
    {.kind = ResourceKind::Image, .extensions = {".png"}, .load = loadPng},
};

const Loader& loaderFor(ResourceKind kind) {
  for (const Loader& l : loaders)
    if (l.kind == kind) return l;
  return loaders[0];
}

std::map<std::pair<ResourceKind, std::string>, std::weak_ptr<const void>>& cache() {
  static std::map<std::pair<ResourceKind, std::string>, std::weak_ptr<const void>> c;
  return c;
}

// "/ui/icon" and "ui/icon" become the same cache key. fileFor needs this as well: joining a path
// that starts with a slash would discard the resources folder.
std::string normalise(std::string_view path) {
  std::string p(path);
  while (!p.empty() && p.front() == '/') p.erase(0, 1);
  return p;
}

std::shared_ptr<const void> load(std::string_view rawPath, ResourceKind kind) {
  std::string path = normalise(rawPath);
  auto key = std::make_pair(kind, path);
  if (auto it = cache().find(key); it != cache().end()) {
    // lock takes a share of the asset, so it cannot vanish between the test and the return; an
    // expired entry falls through to a fresh load.
    if (auto live = it->second.lock()) return live;
  }
  std::filesystem::path file = Resources::fileFor(path, kind);
  if (file.empty()) {
    Log::error("resource '" + path + "' not found under " + platform::resourcesPath().string());
    return nullptr;
  }
  auto asset = loaderFor(kind).load(file, path);
  // Failures are not remembered, so the next call looks again.
  if (asset) cache()[key] = asset;
  return asset;
}

bool addResource(std::string_view rawPath, ResourceKind kind, std::shared_ptr<const void> asset) {
  std::string path = normalise(rawPath);
  auto& slot = cache()[{kind, path}];
  // Adding the same asset again is accepted, and so is a path whose former asset is gone. As load
  // looks in the cache first, an added asset hides a file of the same path.
  if (auto live = slot.lock(); live && live != asset) {
    Log::error("duplicate resource path '" + path + "': a live resource already has it");
    return false;
  }
  // The slot holds a weak reference: the caller must keep the asset, or the path falls back to the
  // disk.
  slot = std::move(asset);
  return true;
}

}  // namespace

std::filesystem::path Resources::fileFor(std::string_view rawPath, ResourceKind kind) {
  std::string path = normalise(rawPath);
  if (path.empty()) return {};
  // Whole components are compared: "a/../b" is refused, while "a..b" is an ordinary name.
  for (const auto& part : std::filesystem::path(path))
    if (part == "..") return {};  // stays inside resources/
  const std::filesystem::path base = platform::resourcesPath() / path;
  std::vector<std::filesystem::path> found;
  std::error_code ec;
  for (const std::string& ext : loaderFor(kind).extensions) {
    std::filesystem::path candidate = base;
    // Appends to the name as it stands: "ship.v2" becomes "ship.v2.png", with ".v2" kept.
    candidate += ext;
    if (std::filesystem::is_regular_file(candidate, ec)) found.push_back(candidate);
  }
  if (found.size() > 1)
    Log::warning("duplicate resource path '" + path + "': " + found[0].filename().string() + " and " +
                 found[1].filename().string() + "; using " + found[0].filename().string());
  return found.empty() ? std::filesystem::path{} : found[0];
}

std::shared_ptr<const TextAsset> Resources::text(std::string_view path) {
  return std::static_pointer_cast<const TextAsset>(load(path, ResourceKind::Text));
}
std::shared_ptr<const JsonAsset> Resources::json(std::string_view path) {
  return std::static_pointer_cast<const JsonAsset>(load(path, ResourceKind::Json));
}
std::shared_ptr<const ImageAsset> Resources::image(std::string_view path) {
  return std::static_pointer_cast<const ImageAsset>(load(path, ResourceKind::Image));
}

bool Resources::add(std::string_view path, std::shared_ptr<const TextAsset> a) {
  return addResource(path, ResourceKind::Text, std::move(a));
}
bool Resources::add(std::string_view path, std::shared_ptr<const JsonAsset> a) {
  return addResource(path, ResourceKind::Json, std::move(a));
}
bool Resources::add(std::string_view path, std::shared_ptr<const ImageAsset> a) {
  return addResource(path, ResourceKind::Image, std::move(a));
}

// Assets still held stay valid, but the next request reads a second copy from disk, and added ones
// are no longer found by path.
void Resources::clearCache() { cache().clear(); }

}  // namespace engine
