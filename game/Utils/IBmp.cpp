// Texture from a colour array. The pixels live on the CPU side of the texture; the GPU copy is
// made when it is first drawn, so building one needs no GL context.
#include "game/Utils/IBmp.h"

#include "engine/render/Texture.h"
#include "game/Utils/Log/Log.h"

namespace game {

std::shared_ptr<engine::Texture2D> IBmp::getDataPicture(int w, int h,
                                                        std::span<const engine::Color> colours) {
  if (w < 1 || h < 1 || colours.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) {
    Log::input().warn("getDataPicture: " + std::to_string(colours.size()) + " colours do not fill " +
                      std::to_string(w) + " x " + std::to_string(h));
    return nullptr;
  }
  auto texture = std::make_shared<engine::Texture2D>(w, h, engine::TextureFormat::RGBA32);
  texture->setPixels(colours);
  texture->apply();
  return texture;
}

}  // namespace game
