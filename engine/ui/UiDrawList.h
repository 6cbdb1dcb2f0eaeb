// UiDrawList: a canvas's geometry for one frame in screen pixels, split into batches that share a
// texture and a clip rectangle. Built on the CPU (UiBatcher), drawn by the renderer in one pass.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

// White: untextured colour. Sprite: `key` is the sprite's Texture. Glyphs: `key` is a GlyphAtlas
// (one channel, sampled as alpha).
enum class UiTextureKind : uint8_t { White, Sprite, Glyphs };

struct UiTextureRef {
  UiTextureKind kind = UiTextureKind::White;
  const void* key = nullptr;
  friend bool operator==(const UiTextureRef&, const UiTextureRef&) = default;
};

struct UiVertex {
  glm::vec2 position;  // screen pixels, origin bottom-left
  glm::vec2 uv;
  glm::u8vec4 color;
};

struct UiBatch {
  UiTextureRef texture;
  bool clipped = false;
  Rect clip;  // screen pixels, when clipped
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

struct UiDrawList {
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<UiBatch> batches;
  void clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
};

// What a Graphic emits: quads in its local space; the batcher moves them to screen space.
class UiMeshBuilder {
 public:
  // Corners bottom-left and top-right, UVs likewise, one colour (0..1).
  void quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color);
  struct Quad {
    glm::vec2 min, max, uvMin, uvMax;
    glm::vec4 color;
  };
  const std::vector<Quad>& quads() const { return quads_; }
  void clear() { quads_.clear(); }

 private:
  std::vector<Quad> quads_;
};

inline void UiMeshBuilder::quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                                glm::vec4 color) {
  quads_.push_back({min, max, uvMin, uvMax, color});
}

}  // namespace engine::ui
