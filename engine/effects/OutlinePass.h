// Draws the band of every enabled Outline around its object's meshes, after the opaque pass:
// the meshes' silhouette goes into a mask, which is widened by exactly `width` pixels (a round
// brush) and drawn in the outline colour where the object itself is not. Shows through walls.
#pragma once

#include "engine/render/Graphics.h"

namespace engine {

class OutlinePass {
 public:
  // Widest band drawn, in pixels; wider outlines are clamped to it.
  static constexpr int kMaxWidth = 64;

  // Draws into the camera's target; leaves its framebuffer, viewport and depth test as found.
  static void draw(const DrawContext& context);
};

}  // namespace engine
