/*
 * Turns a sprite and a rect into at most one quad. drawRect picks the local rectangle, populate
 * maps the active sprite's UVs onto it and cuts both for a fill, and texture names the texture
 * those UVs belong to, so all three must keep reading activeSprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <string>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

Rect Image::drawRect() const {
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect{};
  const SpritePtr& s = activeSprite();
  if (!preserveAspect_ || !s || s->rect.width <= 0 || s->rect.height <= 0 || r.width <= 0 || r.height <= 0)
    return r;
  // Shrink one side to the sprite's aspect; the pivot stays where it was.
  float spriteRatio = s->rect.width / s->rect.height;
  glm::vec2 pivot = rt->pivot();
  // A 200 x 100 rect with a square sprite narrows to 100 wide; pivot.x 0.5 then moves x by 50,
  // which centres it.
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
      // Position and UV shrink by the same fraction, so the sprite is cropped, not squeezed: at
      // 0.25 a bar 200 wide draws 50 units with a quarter of the UV range.
      p1[axis] = p0[axis] + (p1[axis] - p0[axis]) * fillAmount_;
      uv1[axis] = uv0[axis] + (uv1[axis] - uv0[axis]) * fillAmount_;
    } else {
      p0[axis] = p1[axis] - (p1[axis] - p0[axis]) * fillAmount_;
      uv0[axis] = uv1[axis] - (uv1[axis] - uv0[axis]) * fillAmount_;
    }
  }
  out.quad(p0, p1, uv0, uv1, drawColor());
}

}  // namespace engine::ui
