// Builder thumbnails from design records.
#include "game/Pooler/ShipFiles/ShipThumbnail.h"

#include "engine/render/Texture.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Utils/IBmp.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {

// Turns a ship design into a small picture with one pixel per cell and saves it as a PNG. The text
// is parsed into a design, colours maps its records to pixels, createThumbnailTexture2D makes the
// texture and createThumbnailFile writes it. The overloads without a registry argument look up the
// current one on each call and give up with a log line when there is none.
const IBlockRegistry* currentRegistry() { return BlocksManager::instance; }

}  // namespace

ShipFileResult<ThumbnailPixels> ShipThumbnail::colours(const ShipDesign& design,
                                                       const IBlockRegistry& registry) {
  using Result = ShipFileResult<ThumbnailPixels>;
  // Must come before the pixel array is sized: it keeps both sides positive for the casts to
  // size_t and limits the array to 200 x 200 = 40,000 colours.
  if (design.w < 1 || design.w > kMaxSide || design.h < 1 || design.h > kMaxSide)
    return Result::fail(ShipFileStatus::BadLayout,
                        "thumbnail: the design's size " + std::to_string(design.w) + " x " +
                            std::to_string(design.h) + " is outside 1-" + std::to_string(kMaxSide));
  ThumbnailPixels pixels;
  pixels.w = design.w;
  pixels.h = design.h;
  pixels.colours.assign(static_cast<size_t>(design.w) * design.h, engine::Color(0.0f));
  std::string firstSkip;
  for (const ShipDesignRecord& record : design.records) {
    // "sw" and "sh" come from the file unchecked: in 64 bits the difference cannot overflow.
    const long long px = static_cast<long long>(record.coor.x) - design.sw;
    const long long py = static_cast<long long>(record.coor.y) - design.sh;
    const Block* prototype = registry.getBlockById(record.id);
    // A record can fail on both counts; the message then names the missing block type, because the
    // prototype is tested first there.
    if (px < 0 || py < 0 || px >= design.w || py >= design.h || !prototype) {
      if (firstSkip.empty())
        firstSkip = "id " + std::to_string(record.id) + " at " + record.coor.toString() +
                    (prototype ? " lies outside the rectangle" : " has no block type");
      ++pixels.skippedRecords;
      continue;
    }
    // Row by row index: with sw 10, sh 4 and w 5, the cell (12, 7) becomes pixel (2, 3) and index
    // 2 + 5 * 3 = 17. If two records share a cell, the later one sets the colour.
    pixels.colours[static_cast<size_t>(px) + static_cast<size_t>(design.w) * static_cast<size_t>(py)] =
        prototype->getThumbnailColor(record.data);
  }
  if (pixels.skippedRecords > 0)
    Log::input().warn("thumbnail: " + std::to_string(pixels.skippedRecords) + " records left out, first " +
                      firstSkip);
  return Result::ok(std::move(pixels));
}

std::shared_ptr<engine::Texture2D> ShipThumbnail::createThumbnailTexture2D(const ShipDesign& design,
                                                                           const IBlockRegistry& registry) {
  ShipFileResult<ThumbnailPixels> pixels = colours(design, registry);
  if (!pixels) {
    Log::input().warn(pixels.message);
    // The toast is optional: without an instance the refusal is still logged and null is returned.
    if (Vornak::IToast* toast = Vornak::IToast::instance.get()) toast->show("createThumbnail error", 50);
    return nullptr;
  }
  std::shared_ptr<engine::Texture2D> texture =
      IBmp::getDataPicture(pixels.value->w, pixels.value->h, pixels.value->colours);
  // Point filtering keeps each cell a sharp square when the small picture is drawn enlarged.
  if (texture) texture->setFilterMode(engine::FilterMode::Point);
  return texture;
}

std::shared_ptr<engine::Texture2D> ShipThumbnail::createThumbnailTexture2D(const ShipDesign& design) {
  const IBlockRegistry* registry = currentRegistry();
  if (!registry) {
    Log::input().warn("thumbnail: no block registry");
    return nullptr;
  }
  return createThumbnailTexture2D(design, *registry);
}

bool ShipThumbnail::createThumbnailFile(std::string_view shipText, const std::string& folder,
                                        const std::string& name, const IBlockRegistry& registry) {
  // Parses against the default WorldValues::mapSize, so records outside that grid are dropped
  // before the thumbnail's own rectangle check.
  ShipFileResult<ShipDesign> design = ShipDesign::parse(shipText);
  if (!design) {
    Log::input().warn("thumbnail " + name + ": " + design.message);
    return false;
  }
  std::shared_ptr<engine::Texture2D> texture = createThumbnailTexture2D(*design.value, registry);
  if (!texture) return false;
  // The folder is made once there is a texture to save, so a refused design does not create one.
  IUtils::createFolder(folder);
  return IUtils::saveTexture2D2SD(texture.get(), pathOf(folder, name));
}

bool ShipThumbnail::createThumbnailFile(std::string_view shipText, const std::string& folder,
                                        const std::string& name) {
  // Checked before the text is parsed: without a registry, a faulty design text is not reported.
  const IBlockRegistry* registry = currentRegistry();
  if (!registry) {
    Log::input().warn("thumbnail: no block registry");
    return false;
  }
  return createThumbnailFile(shipText, folder, name, *registry);
}

std::string ShipThumbnail::pathOf(const std::string& folder, const std::string& name) {
  return ShipFileText::pathOf(folder, name, kSuffix);
}

}  // namespace game
