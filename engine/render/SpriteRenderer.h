// Draws one sprite as a quad of its size in world units around its pivot, tinted, with the
// "Sprite" material unless another is set.
#pragma once
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  const Sprite& sprite() const { return sprite_; }
  void setSprite(Sprite sprite);
  Color color() const { return color_; }
  void setColor(Color c);
  bool flipX() const { return flipX_; }
  void setFlipX(bool flip);
  bool flipY() const { return flipY_; }
  void setFlipY(bool flip);
  // Shared between sprite renderers; the default is one "Sprite" material for all.
  std::shared_ptr<Material> material() const;
  void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  int itemQueue(int) const override;
  void drawItem(int item, const DrawContext& context) override;

 private:
  void rebuild();
  Sprite sprite_;
  Color color_{1.0f};
  bool flipX_ = false, flipY_ = false;
  std::shared_ptr<Material> material_;
  Mesh quad_;
  bool dirty_ = true;
};

}  // namespace engine
