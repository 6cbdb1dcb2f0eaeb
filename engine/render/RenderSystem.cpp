/*
 * Runs the window's frame: beginFrame() pumps events into the input, render() draws, and
 * endFrame() shows the result. render() clears the window, draws the active cameras by depth, then
 * the overlays, and last takes a requested capture. For each camera, renderCamera() gathers the
 * visible renderers' items, sorts them and draws them opaque first, with outlines in between and
 * image effects at the end. GL state carries over between these steps, so each sets what it
 * depends on.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/effects/OutlinePass.h"
#include "engine/lighting/LightSet.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// One drawable part of a renderer with its sort keys, so that the parts of one mesh can fall into
// different queues.
struct Item {
  Renderer* renderer;
  int index;
  int queue;
  int order;
  float distance;
};

bool transparentQueue(int queue) { return queue >= 2500; }

}  // namespace

RenderSystem::RenderSystem(Runtime& runtime, Window& window) : runtime_(runtime), window_(window) {
  window_.setSleepDisabled(Screen::neverSleep());
}

void RenderSystem::beginFrame() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) runtime_.requestQuit();
    if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) runtime_.requestQuit();
      // Refreshed while pumping, so the cameras of this frame already use the new size.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
        window_.refreshSize();
    }
    if (quitOnEscape_ && e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) runtime_.requestQuit();
    input_.handle(e, runtime_.input(), window_);
  }
  input_.endPump(runtime_.input());
}

void RenderSystem::renderCamera(Camera& camera, int* drawCalls) {
  if (!glContextId()) return;
  if (camera.targetTexture) {
    // A target that cannot be bound skips the camera rather than drawing it into the window.
    if (!camera.targetTexture->bind()) return;
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  Rect r = camera.pixelRect();
  const GLint x = static_cast<GLint>(r.x), y = static_cast<GLint>(r.y);
  const GLsizei w = static_cast<GLsizei>(r.width), h = static_cast<GLsizei>(r.height);
  glViewport(x, y, w, h);
  // glClear ignores the viewport but obeys the scissor box.
  glEnable(GL_SCISSOR_TEST);  // clears stay inside the viewport (inset views)
  glScissor(x, y, w, h);
  // Depth clears obey this mask too, and an earlier draw may have left it off.
  glDepthMask(GL_TRUE);
  if (camera.clearFlags == ClearFlags::SolidColor) {
    const Color& c = camera.backgroundColor;
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clearFlags == ClearFlags::Depth) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glEnable(GL_DEPTH_TEST);
  // Accepts equal depth, so a later draw of the same surface is not rejected.
  glDepthFunc(GL_LEQUAL);

  DrawContext ctx;
  ctx.camera = &camera;
  ctx.view = camera.viewMatrix();
  ctx.projection = camera.projectionMatrix();
  ctx.viewProjection = ctx.projection * ctx.view;
  ctx.cameraPosition = camera.transform()->position();
  ctx.cameraForward = camera.transform()->forward();
  ctx.drawCalls = drawCalls;
  // The context holds only a pointer, so this vector must live until the last draw below.
  const std::vector<PackedLight> lights = LightSet::gather(ctx.cameraPosition);
  ctx.lights = &lights;

  const Frustum frustum(ctx.viewProjection);
  std::vector<Item> items;
  for (Renderer* rd : Renderer::active()) {
    if (rd->batched() || !camera.drawsLayer(rd->gameObject()->layer())) continue;
    // A renderer that gives no box is never culled.
    if (const std::optional<Bounds> box = rd->cullingBounds(); box && !frustum.mayContain(*box)) continue;
    // Measured along the view direction, not in a straight line: an object 10 ahead and 5 to the
    // side counts as 10.
    const float dist = glm::dot(rd->transform()->position() - ctx.cameraPosition, ctx.cameraForward);
    for (int i = 0, n = rd->itemCount(); i < n; ++i)
      items.push_back({rd, i, rd->itemQueue(i), rd->sortingOrder(), dist});
  }
  // Queue first, then sorting order, then distance. At distances 5 and 9, queue 2000 draws 5
  // first, so that depth testing can reject hidden pixels; queue 3000 draws 9 first, so that
  // blending layers correctly. Full ties keep the order they were gathered in.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.order != b.order) return a.order < b.order;
    if (transparentQueue(a.queue)) return a.distance > b.distance;  // back to front
    return a.distance < b.distance;
  });
  // Outlines go over the opaque scene and under anything transparent.
  auto firstTransparent =
      std::find_if(items.begin(), items.end(), [](const Item& it) { return transparentQueue(it.queue); });
  for (auto it = items.begin(); it != firstTransparent; ++it) it->renderer->drawItem(it->index, ctx);
  OutlinePass::draw(ctx);
  for (auto it = firstTransparent; it != items.end(); ++it) it->renderer->drawItem(it->index, ctx);
  // Must run while the camera's framebuffer and viewport are still bound, since the effects copy
  // and redraw them.
  ImageEffect::applyAll(camera);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderSystem::render() {
  drawCalls_ = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, window_.width(), window_.height());
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  std::vector<Camera*> cameras = Camera::active();
  // Higher depth draws later and so on top; equal depths keep their order in the active list.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  for (Camera* c : cameras) renderCamera(*c, &drawCalls_);

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, window_.width(), window_.height());
  auto overlays = overlays_;  // an overlay may remove itself
  for (auto& o : overlays) o.fn();

  // Read after the overlays, so they are in the picture, and before the swap, after which the back
  // buffer's content is undefined.
  if (captureRequested_) {
    captureRequested_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    capture_ = readFramebuffer(0, 0, window_.width(), window_.height(), TextureFormat::RGBA32);
  }
}

void RenderSystem::endFrame() { window_.swap(); }

int RenderSystem::addOverlay(int order, Overlay overlay) {
  const int id = nextOverlay_++;
  // Inserts after entries of equal order, so overlays with the same order run in the order they
  // were added.
  auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                             [](int o, const OverlayEntry& x) { return o < x.order; });
  overlays_.insert(at, OverlayEntry{id, order, std::move(overlay)});
  return id;
}

void RenderSystem::removeOverlay(int id) {
  std::erase_if(overlays_, [&](const OverlayEntry& e) { return e.id == id; });
}

std::optional<Image> RenderSystem::takeCapture() {
  auto c = std::move(capture_);
  // A moved-from optional still holds a value, so without the reset the next call would return an
  // emptied image instead of nothing.
  capture_.reset();
  return c;
}

}  // namespace engine
