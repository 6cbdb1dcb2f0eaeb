#include "engine/ui/Image.h"

#include <algorithm>

#include <map>
#include <string>

#include "engine/platform/Resources.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

Rect Image::drawRect() const {
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect{};
  const SpritePtr& s = activeSprite();
  if (!preserveAspect_ || !s || s->rect.width <= 0 || s->rect.height <= 0 || r.width <= 0 || r.height <= 0) return r;
  // Shrink one side to the sprite's aspect; the pivot stays where it was.
  float spriteRatio = s->rect.width / s->rect.height;
  glm::vec2 pivot = rt->pivot();
  if (r.width / r.height > spriteRatio) {
    float old = r.width;
    r.width = r.height * spriteRatio;
    r.x += (old - r.width) * pivot.x;
  } else {
    float old = r.height;
    r.height = r.width / spriteRatio;
    r.y += (old - r.height) * pivot.y;
  }
  return r;
}

UiTextureRef Image::texture() const {
  const SpritePtr& s = activeSprite();
  return s && s->texture ? UiTextureRef{UiTextureKind::Sprite, s->texture.get()} : UiTextureRef{};
}

void Image::populate(UiMeshBuilder& out) {
  Rect r = drawRect();
  const SpritePtr& s = activeSprite();
  glm::vec4 uv = s && s->texture ? s->uvRect() : glm::vec4(0, 0, 1, 1);
  glm::vec2 uv0(uv.x, uv.y), uv1(uv.z, uv.w);
  glm::vec2 p0 = r.min(), p1 = r.max();
  if (type_ == Type::Filled) {
    if (fillAmount_ <= 0.0f) return;
    int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    if (fillOrigin_ == 0) {
      p1[axis] = p0[axis] + (p1[axis] - p0[axis]) * fillAmount_;
      uv1[axis] = uv0[axis] + (uv1[axis] - uv0[axis]) * fillAmount_;
    } else {
      p0[axis] = p1[axis] - (p1[axis] - p0[axis]) * fillAmount_;
      uv0[axis] = uv1[axis] - (uv1[axis] - uv0[axis]) * fillAmount_;
    }
  }
  out.quad(p0, p1, uv0, uv1, drawColor());
}

SpritePtr Image::loadSprite(std::string_view path) {
  struct Entry {
    std::weak_ptr<const ImageAsset> asset;
    std::weak_ptr<const Sprite> sprite;
  };
  static std::map<std::string, Entry, std::less<>> cache;
  auto asset = Resources::image(path);
  if (!asset || asset->width <= 0 || asset->height <= 0) return nullptr;
  Entry& e = cache[std::string(path)];
  if (auto live = e.sprite.lock(); live && e.asset.lock() == asset) return live;
  auto texture = std::make_shared<Texture2D>(asset->width, asset->height);
  std::vector<Color32> pixels(static_cast<size_t>(asset->width) * asset->height);
  for (int y = 0; y < asset->height; ++y)  // the asset is top row first, textures bottom row first
    for (int x = 0; x < asset->width; ++x) {
      const uint8_t* p = &asset->rgba[(static_cast<size_t>(asset->height - 1 - y) * asset->width + x) * 4];
      pixels[static_cast<size_t>(y) * asset->width + x] = Color32(p[0], p[1], p[2], p[3]);
    }
  texture->setPixels(pixels);
  texture->apply();
  auto sprite = std::make_shared<const Sprite>(Sprite::whole(texture));
  e = {asset, sprite};
  return sprite;
}

}  // namespace engine::ui
