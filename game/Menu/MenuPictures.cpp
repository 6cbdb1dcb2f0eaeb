#include "game/Menu/MenuPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "engine/platform/Resources.h"

namespace game {
namespace {

using Shader = std::function<glm::vec3(glm::vec2 uv)>;  // uv: 0..1, y up

std::shared_ptr<engine::ImageAsset> paint(int w, int h, const Shader& shade) {
  auto image = std::make_shared<engine::ImageAsset>();
  image->width = w;
  image->height = h;
  image->rgba.resize(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows are stored top first.
      const glm::vec2 uv((x + 0.5f) / w, 1.0f - (y + 0.5f) / h);
      const glm::vec3 c = glm::clamp(shade(uv), 0.0f, 1.0f);
      uint8_t* p = &image->rgba[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(c.r * 255.0f + 0.5f);
      p[1] = static_cast<uint8_t>(c.g * 255.0f + 0.5f);
      p[2] = static_cast<uint8_t>(c.b * 255.0f + 0.5f);
      p[3] = 255;
    }
  return image;
}

float smooth(float edge0, float edge1, float x) { return glm::smoothstep(edge0, edge1, x); }

// A submarine's side view: a long rounded hull with a tower; 1 inside, fading over the edge.
float submarine(glm::vec2 p, glm::vec2 at, float length) {
  const glm::vec2 q = (p - at) / length;
  const float hull = glm::length(glm::vec2(q.x / 0.5f, q.y / 0.09f)) - 1.0f;
  const glm::vec2 t = q - glm::vec2(-0.06f, 0.1f);
  const float tower = std::max(std::abs(t.x) - 0.07f, std::abs(t.y) - 0.06f);
  const float d = std::min(hull * 0.09f, tower);
  return 1.0f - smooth(0.0f, 0.004f, d);
}

// Night is the dark sea of AI waves, `variant` moves the boat and the seabed.
glm::vec3 loadingPicture(glm::vec2 uv, bool night, int variant) {
  const glm::vec2 p(uv.x * 16.0f / 9.0f, uv.y);
  const glm::vec3 deep = night ? glm::vec3(0.01f, 0.03f, 0.07f) : glm::vec3(0.02f, 0.16f, 0.27f);
  const glm::vec3 shallow = night ? glm::vec3(0.05f, 0.13f, 0.2f) : glm::vec3(0.16f, 0.52f, 0.66f);
  glm::vec3 c = glm::mix(deep, shallow, std::pow(uv.y, 1.6f));
  // Light shafts from the surface.
  const float shafts = std::pow(0.5f + 0.5f * std::sin(p.x * 9.0f + uv.y * 3.0f + variant * 1.7f), 6.0f);
  c += (night ? 0.03f : 0.12f) * shafts * uv.y * uv.y;
  // Seabed: rolling sand with a darker rim.
  const float bed =
      0.13f + 0.04f * std::sin(p.x * 3.1f + variant * 2.0f) + 0.02f * std::sin(p.x * 11.0f + variant);
  const float ground = 1.0f - smooth(bed - 0.005f, bed + 0.005f, uv.y);
  const glm::vec3 sand = night ? glm::vec3(0.08f, 0.08f, 0.07f) : glm::vec3(0.55f, 0.5f, 0.36f);
  c = glm::mix(c, sand * (0.75f + 0.25f * smooth(0.0f, bed, uv.y)), ground);
  // The boat, its hull darker than the water around it, and a beam of light ahead of it.
  const float sizes[] = {0.9f, 0.7f, 1.05f};
  const glm::vec2 at(0.45f + 0.35f * variant, 0.45f + 0.08f * variant);
  const float length = sizes[variant % 3];
  if (night) {
    const glm::vec2 ahead = p - (at - glm::vec2(length * 0.5f, 0.0f));
    const float beam =
        ahead.x < 0.0f ? std::max(0.0f, 1.0f - std::abs(ahead.y) / (0.02f - ahead.x * 0.25f)) : 0.0f;
    c += glm::vec3(0.25f, 0.24f, 0.15f) * beam * std::exp(ahead.x * 2.5f);
  }
  const glm::vec3 hull = night ? glm::vec3(0.02f, 0.02f, 0.03f) : glm::vec3(0.1f, 0.14f, 0.18f);
  c = glm::mix(c, hull, submarine(p, at, length));
  // Bubbles rising behind the screw.
  for (int i = 0; i < 5; ++i) {
    const glm::vec2 b = at + glm::vec2(length * 0.55f + 0.02f * i, 0.03f * i * i);
    c += glm::vec3(0.3f) * (1.0f - smooth(0.004f, 0.008f, glm::length(p - b)));
  }
  // Darkened corners.
  const float vignette = 1.0f - 0.5f * glm::length(uv - 0.5f);
  return c * vignette;
}

// The career sea seen from above: depth shading, coasts, a grid, and the harbour.
glm::vec3 mapPicture(glm::vec2 uv) {
  const glm::vec2 p = uv * glm::vec2(6.0f, 4.0f);
  const float height = 0.55f * std::sin(p.x * 1.3f + 0.4f) * std::sin(p.y * 1.1f + 1.2f) +
                       0.3f * std::sin(p.x * 2.7f + p.y * 1.9f) + 0.15f * std::sin(p.x * 5.3f - p.y * 4.1f) -
                       0.35f + 0.6f * (uv.y - 0.75f) * (uv.y > 0.75f);
  glm::vec3 c;
  if (height > 0.0f) {
    c = glm::mix(glm::vec3(0.76f, 0.7f, 0.5f), glm::vec3(0.36f, 0.5f, 0.28f), smooth(0.0f, 0.25f, height));
  } else {
    const float depth = std::min(1.0f, -height * 1.6f);
    c = glm::mix(glm::vec3(0.45f, 0.74f, 0.82f), glm::vec3(0.05f, 0.2f, 0.38f), depth);
    // Depth lines.
    const float contour = std::abs(std::fmod(-height * 10.0f, 1.0f) - 0.5f);
    c *= 0.92f + 0.08f * smooth(0.0f, 0.08f, contour);
  }
  // Grid every tenth.
  const glm::vec2 g = glm::abs(glm::fract(uv * glm::vec2(12.0f, 8.0f)) - 0.5f);
  if (std::max(g.x, g.y) > 0.485f) c = glm::mix(c, glm::vec3(1.0f), 0.18f);
  // Harbour marker.
  const float mark = glm::length((uv - glm::vec2(0.3f, 0.42f)) * glm::vec2(1.5f, 1.0f));
  if (mark < 0.022f) c = mark < 0.014f ? glm::vec3(0.98f, 0.72f, 0.22f) : glm::vec3(0.1f, 0.1f, 0.1f);
  return c;
}

struct Picture {
  std::string path;
  std::shared_ptr<const engine::ImageAsset> image;
};

std::vector<Picture>& drawn() {
  static std::vector<Picture> pictures;  // the resource cache does not own
  if (pictures.empty()) {
    for (bool night : {true, false})
      for (int v = 0; v < 3; ++v)
        pictures.push_back({std::string("Menu/Loading/") + (night ? "n" : "s") + std::to_string(v),
                            paint(384, 216, [=](glm::vec2 uv) { return loadingPicture(uv, night, v); })});
    pictures.push_back({MenuPictures::kMap, paint(384, 256, mapPicture)});
  }
  return pictures;
}

}  // namespace

void MenuPictures::install() {
  for (const Picture& p : drawn()) engine::Resources::add(p.path, p.image);
}

std::vector<std::string> MenuPictures::paths() {
  std::vector<std::string> out;
  for (const Picture& p : drawn()) out.push_back(p.path);
  return out;
}

}  // namespace game
