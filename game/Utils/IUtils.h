// The game's static helpers: the field encoding of every save and settings file, text files,
// folders and zip archives, and the small geometry, angle and scene helpers.
#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/platform/JsonRead.h"
#include "game/Utils/IPoint.h"
#include "game/WorldValues.h"

namespace engine {
namespace ui {
class Image;
}
class Camera;
class GameObject;
class Texture2D;
class Transform;
}  // namespace engine

namespace game {

class Block;
class IBlockRegistry;
struct SyntInfo;

// Every save file is one JSON object; members keep the order they were written in.
using Json = nlohmann::ordered_json;

// Size limits of the game's own JSON files by kind, each far above the largest file of its kind
// the game writes: a whole 200 x 200 grid of the longest block record (168 bytes with its
// values at rest, some 240 with long numbers) is under 10 MB.
struct FileLimits {
  static constexpr engine::JsonLimits design{.maxBytes = size_t{32} << 20};    // ".ship", career main ships
  static constexpr engine::JsonLimits assembly{.maxBytes = size_t{64} << 20};  // ".ass": mesh texts inside
  static constexpr engine::JsonLimits career{.maxBytes = size_t{32} << 20};    // the world save store
  static constexpr engine::JsonLimits settings{.maxBytes = size_t{1} << 20};   // "config.data"
  static constexpr engine::JsonLimits language{.maxBytes = size_t{16} << 20};  // one language table
  static constexpr engine::JsonLimits other{.maxBytes = size_t{64} << 20};     // anything else
};

class IUtils {
 public:
  // ---- Save field encoding: writers (each returns the writer for chaining) ----
  static Json& keyValue2Writer(Json& writer, const std::string& key, int value);
  static Json& keyValue2Writer(Json& writer, const std::string& key, bool value);  // 0 or 1
  static Json& keyValue2Writer(Json& writer, const std::string& key, float value);
  static Json& keyValue2Writer(Json& writer, const std::string& key, const std::string& value);
  static Json& keyValue2Writer(Json& writer, const std::string& key, const char* value);
  static Json& keyValue2Writer(Json& writer, const std::string& key, const glm::vec3& value);  // "x^y^z"
  static Json& keyValue2Writer(Json& writer, const std::string& key, const Block* value);  // id, -1 for none
  // A JSON null in place of a missing string (a setting that was never set).
  static Json& keyValueNull2Writer(Json& writer, const std::string& key);

  // An object keyed "0" .. "n-1" holding member(i) in order, built without a search per key and
  // without growing (large records lists would otherwise take time in the square of their size).
  template <class Member>
  static Json numberedObject(size_t n, Member&& member) {
    Json object = Json::object();
    Json::object_t& members = *object.get_ptr<Json::object_t*>();
    members.reserve(n);
    for (size_t i = 0; i < n; ++i) members.emplace_back(std::to_string(i), member(i));
    return object;
  }

  // Compact text of a tree: no spaces, members in order, floats in their shortest form with an
  // upper-case exponent and ".0" on integral values (1.0, 2.5, 1E+20).
  static std::string toJsonText(const Json& json);
  // Parses text within FileLimits::other; nullopt (no exception) when it is not JSON.
  static std::optional<Json> parseJson(std::string_view text);

  // ---- Save field encoding: readers ----
  // The text form of a present value: a string's characters, a number's decimal text. Other
  // kinds (objects, arrays, booleans, null) have no text and read as unparsable.
  static std::optional<std::string> valueText(const Json& value);

  static int getJsonValue2Int(const Json& json, const std::string& key);  // logs on failure
  static int getJsonValue2Int(const Json& json, const std::string& key, int fallback);
  static float getJsonValue2Float(const Json& json, const std::string& key);
  static float getJsonValue2Float(const Json& json, const std::string& key, float fallback);
  // True only for the text "1" (the number 1 or the string "1"); a JSON true reads false.
  static bool getJsonValue2Bool(const Json& json, const std::string& key);
  static bool getJsonValue2Bool(const Json& json, const std::string& key, bool fallback);
  static std::optional<std::string> getJsonValue2String(const Json& json, const std::string& key);
  static std::string getJsonValue2String(const Json& json, const std::string& key,
                                         const std::string& fallback);
  // nullopt when the key is missing (the caller skips its record); a bad text gives zero.
  static std::optional<glm::vec3> getJsonValue2Vector3(const Json& json, const std::string& key);
  // The registered block of the stored id; an id <= 0 (also a missing or bad value, which the
  // int reader logs) gives the registry's air block, or the fallback when one is given. An id
  // no type holds gives null. Without a registry argument: the current block registry.
  static Block* getJsonValue2Block(const Json& json, const std::string& key, const IBlockRegistry& registry);
  static Block* getJsonValue2Block(const Json& json, const std::string& key, const IBlockRegistry& registry,
                                   Block* fallback);
  static Block* getJsonValue2Block(const Json& json, const std::string& key);
  static Block* getJsonValue2Block(const Json& json, const std::string& key, Block* fallback);

  // ---- Text forms inside fields ----
  static std::string floatToString(float value);  // shortest text that reads back to value
  static std::optional<int> parseInt(std::string_view text);
  static std::optional<float> parseFloat(std::string_view text);
  static std::string vector3Serialize(const glm::vec3& v);
  static glm::vec3 vector3Parse(std::string_view text);                  // zero on any fault
  static std::string serializeIntArray(const std::vector<int>& values);  // "start,3,5"
  // The first token is skipped; nullopt when a later token is not an int.
  static std::optional<std::vector<int>> unserializeIntArray(std::string_view text);
  static std::vector<int> unserializeIntArrayWithDefault(std::string_view text);  // empty on fault

  // The first recipe's ingredient list: per row the block's display name, "x", the count and
  // newlineText; empty for no recipes. Without a registry argument: the current block registry.
  static std::string getSyntString(const std::vector<SyntInfo>& recipes, const std::string& newlineText);
  static std::string getSyntString(const std::vector<SyntInfo>& recipes, const std::string& newlineText,
                                   const IBlockRegistry& registry);

  // ---- Text files and folders ----
  // Whole file as UTF-8 with a leading byte-order mark skipped; nullopt (and a log line) when missing.
  static std::optional<std::string> readFromTxt(const std::string& path);
  // UTF-8 with a byte-order mark, through a temporary file renamed into place. False on failure.
  static bool write2txt(const std::string& path, std::string_view data);
  static void copyFile(const std::string& from, const std::string& to, bool isCover);
  static void renameFileByCopy(const std::string& folder, const std::string& name, const std::string& newName,
                               bool isCover);
  static void createFolder(const std::string& path);
  // Files matching a shell pattern ("*.ship") in the folder and all its sub-folders.
  static std::vector<std::string> getFolderFile(const std::string& folder, const std::string& pattern);
  static int getFolderFilesCount(const std::string& folder, const std::string& pattern);
  // Deletes every top-level file of checkedFolder whose base name matches no listed file.
  static void detectionRedundantFiles(const std::string& listFolder, const std::string& listPattern,
                                      const std::string& checkedFolder);
  // Text after the last "/" or "\" and before the last "."; a name without "." comes back whole.
  static std::string removeFileSuffix(std::string_view file);
  static constexpr size_t kDllBufferSize = 5 * 1024 * 1024;
  // The file's bytes at the start of a zero-filled 5 MiB buffer; nullopt when missing or larger.
  static std::optional<std::vector<uint8_t>> readFromDll(const std::string& path);
  // Zips every file under folder, names relative with "/". False (and a log line) on failure.
  static bool ZipFolder(const std::string& folder, const std::string& zipPath);
  // Extracts into toFolder; entries with absolute paths or ".." are refused. False on failure.
  static bool UnZip(const std::string& zipPath, const std::string& toFolder);
  static bool CopyDirectory(const std::string& source, const std::string& destination, bool overwrite);
  template <class Array, class Value>
  static void initializedArray(Array& array, const Value& value) {
    for (auto& e : array) e = value;
  }

  // ---- Colours ----
  // "#" + hex through the HTML colour parser (#RGB, #RGBA, #RRGGBB, #RRGGBBAA); white on error.
  static glm::vec4 HexToColor(std::string_view hex);
  static std::optional<glm::vec4> parseHtmlColor(std::string_view text);

  // ---- Textures and images ----
  // Writes the texture as a PNG (temporary file renamed into place). False, with a log line, on failure.
  static bool saveTexture2D2SD(const engine::Texture2D* texture, const std::string& path);
  // A new texture decoded from the file; null, with a log line, when it is missing or not an image.
  static std::shared_ptr<engine::Texture2D> loadTexture2DFromSD(const std::string& path);
  // Renders the camera once into an off-screen target of rect's size (24-bit depth) and copies
  // the rect into a new RGB24 texture; the camera is left disabled. Null without a GL context.
  static std::shared_ptr<engine::Texture2D> captureScreen(engine::Camera* camera, const engine::Rect& rect);
  // Nearest-pixel copy into a new w x h texture of the same format; null for an empty size.
  static std::shared_ptr<engine::Texture2D> ScaleTexture(const engine::Texture2D* texture, int w, int h);

  // ---- Bounds and centres ----
  // Box around the world bounds of every mesh renderer on the object and its active
  // descendants, except those on objects named "Lightbeam". With none: centre zero, extents
  // -99999 on every axis.
  static engine::Bounds GetBounds(const engine::GameObject* object);
  static engine::Bounds GetBounds(std::span<engine::GameObject* const> objects);  // nulls skipped
  // Moves every direct child by minus (their common bounds centre in parent space + offset) and
  // returns that sum; zero, and nothing moved, without parent or children.
  static glm::vec3 centerOnChildrens(engine::GameObject* parent, const glm::vec3& offset = glm::vec3(0.0f));
  // Volume-weighted centre (world space) of the colliders below the parent; zero when none has volume.
  static glm::vec3 GetCenterOfObject(const engine::GameObject* parent);
  // Mean world centre of the first collider of each listed object; zero when none counts.
  static glm::vec3 GetCenterOfObjects(std::span<engine::GameObject* const> objects);

  // ---- Scene helpers ----
  // True when the mouse (the default pointer) is over a UI element.
  static bool isPointGUI();
  // False with more than one touch; else whether the topmost UI element under the first touch
  // (the mouse without touches) has the tag.
  static bool comparePointUIObjectTag(std::string_view tag);
  // Fits the image to its sprite's shape: maxSize.x wide when the texture is wider than 1.5 x
  // its height, else maxSize.y high.
  static void resetImageSize(engine::ui::Image* image, glm::vec2 maxSize);
  static void changeLayerWithChildrens(engine::GameObject* object, int layer);
  static void deleteAllChildrens(engine::Transform* transform);
  // Mean of the blocks' own coordinates over the map, truncated toward zero; (0, 0) when empty.
  // blockPoint(x, y) gives the coordinates of the block in that cell, or nullopt.
  template <class BlockPoint>
  static IPoint getCenterOfBlocks(BlockPoint&& blockPoint);

  // ---- Numbers, vectors and angles ----
  static float sigmoid(float x);
  static glm::vec3 vectorRoundInPlane(const glm::vec3& v, float y) { return {v.x, y, v.z}; }
  static glm::vec3 vector3ComponeMUL(const glm::vec3& a, const glm::vec3& b) { return a * b; }
  static glm::vec2 vector3DConvert2DPlant(const glm::vec3& v) { return {v.x, v.z}; }
  static glm::vec3 vector3DConvert2DPlant(const glm::vec2& p, const glm::vec3& o) { return {p.x, o.y, p.y}; }
  static glm::vec3 coor2DConvert3D(const glm::vec3& v) { return v * 0.1f; }
  static glm::vec3 coor3DConvert2D(const glm::vec3& v) { return v * 10.0f; }
  static float reviseAngleIn360(float d);  // [0, 360)
  static float angleRoundIn180(float d);   // (-180, 180]
  static float AngleSigned(const glm::vec3& a, const glm::vec3& b, const glm::vec3& n);
  static float AngleSigned(const glm::vec2& from, const glm::vec2& to);
  static float angle2radian(float a) { return a * 0.017453f; }
  static float radian2angle(float r) { return r * 57.29577f; }
  static bool approximatelyEquel(float a, float b, float range);
  static int getQuadrant(float angle);
  static float reviseAngle180(float angle);  // unsigned angle to 0, in [0, 180]
  static std::string convertTo32(int n);
  // Screen pixels to canvas units: x and y scaled by canvasWidth / screen width.
  static glm::vec3 reviseMousePos(const glm::vec3& pos, float canvasWidth);
};

template <class BlockPoint>
IPoint IUtils::getCenterOfBlocks(BlockPoint&& blockPoint) {
  long long sx = 0, sy = 0, n = 0;
  for (int x = 0; x < WorldValues::mapSize.x; ++x)
    for (int y = 0; y < WorldValues::mapSize.y; ++y)
      if (std::optional<IPoint> p = blockPoint(x, y)) {
        sx += p->x;
        sy += p->y;
        ++n;
      }
  if (n == 0) return IPoint(0, 0);
  return IPoint(static_cast<int>(sx / n), static_cast<int>(sy / n));
}

}  // namespace game
