// Image: a sprite (or plain colour) filling its rect. Filled mode cuts it horizontally or
// vertically by fillAmount, for bars; preserveAspect fits the sprite's shape inside the rect.
#pragma once
#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

using SpritePtr = std::shared_ptr<const Sprite>;

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical };

  const SpritePtr& sprite() const { return sprite_; }
  void setSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  void setSprite(const Sprite& sprite) { sprite_ = std::make_shared<const Sprite>(sprite); }
  // Shown instead of the sprite while set (a button's sprite transition).
  const SpritePtr& overrideSprite() const { return override_; }
  void setOverrideSprite(SpritePtr sprite) { override_ = std::move(sprite); }
  const SpritePtr& activeSprite() const { return override_ ? override_ : sprite_; }

  Type type() const { return type_; }
  void setType(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod m) { fillMethod_ = m; }
  // 0 fills from the left / bottom, 1 from the right / top.
  int fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(int origin) { fillOrigin_ = origin; }
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on) { preserveAspect_ = on; }

  // The rectangle drawn, in local space (after preserveAspect, before the fill cut).
  Rect drawRect() const;

  // The sprite of an image resource ("UI/panel": a PNG under resources/ or one added in code),
  // one texture per path while someone holds it; null, with the loader's log line, when missing.
  static SpritePtr loadSprite(std::string_view path) { return engine::loadSprite(path); }

  UiTextureRef texture() const override;
  void populate(UiMeshBuilder& out) override;

 private:
  SpritePtr sprite_, override_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
  bool preserveAspect_ = false;
};

}  // namespace engine::ui
