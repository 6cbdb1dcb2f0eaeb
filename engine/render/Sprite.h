// Sprite: a rectangle of a texture with a pivot and a pixels-per-unit scale. Sprite sheets are
// cut into equal tiles, numbered row by row from the top-left tile.
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
  std::shared_ptr<Texture2D> texture;
  Rect rect;                    // in texture pixels, origin bottom-left
  glm::vec2 pivot{0.5f, 0.5f};  // fraction of the rect
  float pixelsPerUnit = 100.0f;

  static Sprite create(std::shared_ptr<Texture2D> texture, Rect rect, glm::vec2 pivot = {0.5f, 0.5f},
                       float pixelsPerUnit = 100.0f);
  // The whole texture.
  static Sprite whole(std::shared_ptr<Texture2D> texture, float pixelsPerUnit = 100.0f);
  // Texture coordinates of the rect: (u0, v0, u1, v1).
  glm::vec4 uvRect() const;
  // Size in world units.
  glm::vec2 size() const { return glm::vec2(rect.width, rect.height) / pixelsPerUnit; }
  bool valid() const { return texture != nullptr; }
};

// Cuts `texture` into tiles of tileWidth x tileHeight pixels; partial tiles at the right and
// top edges are left out. Empty, with a log line, for a tile size that does not fit.
std::vector<Sprite> cutSpriteSheet(const std::shared_ptr<Texture2D>& texture, int tileWidth, int tileHeight,
                                   float pixelsPerUnit = 100.0f);

// The sprite of an image resource ("UI/panel": a PNG under resources/ or one added in code),
// one texture per path while someone holds it; null, with the loader's log line, when missing.
std::shared_ptr<const Sprite> loadSprite(std::string_view path);

}  // namespace engine
