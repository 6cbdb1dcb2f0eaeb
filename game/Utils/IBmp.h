// A texture made from a colour array: the builder's one-pixel-per-cell thumbnails.
#pragma once
#include <memory>
#include <span>

#include "engine/render/Color.h"

namespace engine {
class Texture2D;
}

namespace game {

class IBmp {
 public:
  // A new w x h RGBA32 texture (no mip-maps) holding the colours row by row from the bottom row
  // up, w per row, marked for upload on first use. Null, with a log line, when w or h is below 1
  // or the array does not hold w x h colours.
  static std::shared_ptr<engine::Texture2D> getDataPicture(int w, int h,
                                                           std::span<const engine::Color> colours);
};

}  // namespace game
