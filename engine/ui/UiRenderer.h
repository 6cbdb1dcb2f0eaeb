// UiRenderer: draws canvas draw lists with OpenGL over whatever the cameras drew — one buffer
// upload per canvas, one draw call per batch, scissor for masks. Glyph atlases upload as one
// channel textures read as alpha. GL objects belong to the context they were made in.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>

#include "engine/ui/UiDrawList.h"

namespace engine::ui {

class GlyphAtlas;
}  // namespace engine::ui
namespace engine {
class Shader;
}
namespace engine::ui {

class UiRenderer {
 public:
  UiRenderer() = default;
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Draws into the bound framebuffer of `screen` pixels. Returns the draw calls made.
  int draw(const UiDrawList& list, glm::ivec2 screen);

 private:
  bool prepare();
  unsigned textureFor(const UiTextureRef& ref);
  void release();

  struct AtlasTexture {
    unsigned name = 0;
    uint64_t version = 0;
  };
  uint64_t context_ = 0;
  std::shared_ptr<Shader> shader_;
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
  std::unordered_map<const GlyphAtlas*, AtlasTexture> atlases_;
};

}  // namespace engine::ui
