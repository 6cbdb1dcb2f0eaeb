// The builder thumbnail (".thu"): a PNG with one RGBA pixel per cell of a design's rectangle,
// row 0 at the bottom like grid rows, transparent where no record is. The colour array is built
// on the CPU; the texture uploads itself when first drawn.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "game/Pooler/ShipFiles/ShipDesign.h"

namespace engine {
class Texture2D;
}

namespace game {

class IBlockRegistry;

struct ThumbnailPixels {
  int w = 0;
  int h = 0;
  std::vector<engine::Color> colours;  // w x h, row by row from the bottom row
  // Records outside the rectangle or of an id no type holds: left transparent, one log line.
  int skippedRecords = 0;
};

class ShipThumbnail {
 public:
  static constexpr const char* kSuffix = ".thu";
  static constexpr int kMaxSide = 200;  // the grid's size: a larger "w" or "h" is refused

  // Pixel (x - sw, y - sh) of each record takes its type's getThumbnailColor(record). BadLayout
  // when "w" or "h" is outside 1-200.
  static ShipFileResult<ThumbnailPixels> colours(const ShipDesign& design, const IBlockRegistry& registry);
  // The texture (point filtering), or null with the toast "createThumbnail error" for 50 frames
  // when the design is refused. Without a registry: the current block registry.
  static std::shared_ptr<engine::Texture2D> createThumbnailTexture2D(const ShipDesign& design,
                                                                     const IBlockRegistry& registry);
  static std::shared_ptr<engine::Texture2D> createThumbnailTexture2D(const ShipDesign& design);
  // Parses the design text and writes its thumbnail's PNG to pathOf(folder, name), the folder made
  // when missing. False, with a log line, when the text is not a design, the design is refused or
  // the file cannot be written.
  static bool createThumbnailFile(std::string_view shipText, const std::string& folder,
                                  const std::string& name, const IBlockRegistry& registry);
  static bool createThumbnailFile(std::string_view shipText, const std::string& folder,
                                  const std::string& name);
  static std::string pathOf(const std::string& folder, const std::string& name);
};

}  // namespace game
