/*
 * Turns a vertical pointer drag on the bar into camera zoom. awake settles which bar stays as
 * instance, start measures the bar's area in canvas units, and update tests the pointer against
 * that area, then passes captured movement through HandleDragInput and HandleZoom to one of the
 * two camera methods. The 2D method works from the size saved when the drag began, while the 3D
 * method changes the camera's current state on each call.
 */
#include "game/Utils/IZoomBar.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Log/Log.h"
#include "game/Utils/PrimaryPointer.h"
#include "game/World.h"

namespace game::Vornak {

IZoomBar::Hooks IZoomBar::hooks;
engine::Handle<IZoomBar> IZoomBar::instance;
float IZoomBar::canvasW = 0.0f;

namespace {
// The hook is tested first because calling an empty std::function throws.
bool ask(const std::function<bool()>& hook) { return hook && hook(); }

std::string fixed(float v, int decimals) {
  // Room for the longest float at the three decimals used here: sign, 39 digits, point and
  // decimals make 44 characters.
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
  return buf;
}

const char* yesNo(bool b) { return b ? "True" : "False"; }

// A UI object under parent placed by its bottom-left corner (anchors and pivot alike).
engine::ui::RectTransform* uiChild(const char* name, engine::GameObject* parent, glm::vec2 anchor) {
  engine::GameObject* o = engine::GameObject::create(name, parent);
  engine::ui::RectTransform* rt = engine::ui::ensureRectTransform(o);
  rt->setAnchors(anchor, anchor);
  rt->setPivot(anchor);
  return rt;
}

engine::ui::Image* plainImage(engine::ui::RectTransform* rt, glm::vec4 colour) {
  auto* image = rt->gameObject()->addComponent<engine::ui::Image>();
  image->setColor(colour);
  image->setRaycastTarget(false);
  return image;
}
}  // namespace

void IZoomBar::awake() {
  if (IZoomBar* first = instance.get(); first && first != this) {
    // The scene this bar came with has its own cameras; the bar that stays takes them.
    first->adoptCameras(*this);
    Log::input().warn("[IZoomBar] duplicate zoom bar found, destroying " + gameObject()->name());
    engine::Runtime::current().destroy(gameObject());
    // destroy may not take effect until the end of the frame, so the duplicate is also switched
    // off here.
    setEnabled(false);
    return;
  }
  instance = this;
  if (enableDebugLogs) Log::input().info("[IZoomBar] 初始化单例");
  // Persisting moves the object's whole tree, so a bar inside a canvas stays with its scene.
  if (gameObject()->parent()) return;
  // The deferred call holds a handle, not a raw pointer, because the object may be gone by the
  // time it runs.
  engine::Handle<engine::GameObject> self(gameObject());
  engine::Runtime::current().defer([self] {
    if (engine::GameObject* g = self.get()) engine::Runtime::current().dontDestroyOnLoad(g);
  });
}

void IZoomBar::onDestroy() {
  // A discarded duplicate also passes through here and must not clear the bar that stays.
  if (instance.get() == this) instance = nullptr;
  // The overlay hangs under the canvas, not under the bar, so it would outlive the bar if it
  // weren't destroyed here.
  if (engine::GameObject* o = overlay_.get()) engine::Runtime::current().destroy(o);
}

void IZoomBar::adoptCameras(const IZoomBar& other) {
  // A camera the other bar lacks leaves this bar's own in place. The default size goes along with
  // the 2D camera it was read from.
  if (other.camera2D) {
    camera2D = other.camera2D;
    defaultOrthoSize = camera2D->orthographicSize;
  }
  if (other.camera3D) camera3D = other.camera3D;
  if (other.camera3DTrans) camera3DTrans = other.camera3DTrans;
}

void IZoomBar::start() {
  auto* rt = dynamic_cast<engine::ui::RectTransform*>(gameObject()->transform());
  if (!rt) {
    Log::input().warn("[IZoomBar] the bar has no RectTransform; zoom bar disabled");
    setEnabled(false);
    return;
  }
  engine::GameObject* canvas = engine::Runtime::current().findObject("Canvas");
  auto* scaler = canvas ? canvas->getComponent<engine::ui::CanvasScaler>() : nullptr;
  // An object named "Canvas" comes first, then a scaler above the bar. With neither, the screen
  // width is used, which makes the factor in reviseMousePos 1 for as long as the screen keeps that
  // width.
  if (!scaler) scaler = gameObject()->getComponentInParent<engine::ui::CanvasScaler>(true);
  canvasW = scaler ? scaler->referenceResolution().x : static_cast<float>(engine::Screen::width());
  const glm::vec2 pos = rt->anchoredPosition();
  // Measured once, with the anchored position taken as the lower-left corner. A bar that is moved
  // or resized later keeps its old area until this is set again.
  rect = {pos.x, pos.y, rt->width(), rt->height()};
  if (engine::Camera* c = camera2D.get()) defaultOrthoSize = c->orthographicSize;
}

float IZoomBar::CurrentOrthoSize() const {
  engine::Camera* c = camera2D.get();
  return c ? c->orthographicSize : defaultOrthoSize;
}

void IZoomBar::update() {
  const PrimaryPointer pointer = PrimaryPointer::read();
  const glm::vec3 p = IUtils::reviseMousePos(glm::vec3(pointer.position, 0.0f), canvasW);
  // rect.z is the width and rect.w the height. The left and bottom edges count as inside, the
  // right and top ones don't: x 10 with width 40 covers 10 up to just below 50.
  isMouseOver = rect.x <= p.x && p.x < rect.x + rect.z && rect.y <= p.y && p.y < rect.y + rect.w;
  if (pointer.down && isMouseOver) {
    // Only a press on the bar captures the drag; after that the pointer may leave the area and
    // still zoom. This first call just records the start, so if held is set in the same frame, the
    // next one zooms by a distance of 0.
    isDragCaptured = true;
    HandleDragInput(p);
  }
  if (pointer.held && isDragCaptured) HandleDragInput(p);
  if (pointer.up) isDragCaptured = isDragging = false;
  if (isMouseOver) {
    // Over the bar the editor goes back to its first tool (in the sea scene: tool mode 0), and
    // the builder keeps moving a fragment that is being placed.
    if (World::GameMode != World::GameMode_Builder) World::changeMode(kToolModeDefault);
    if (World::GameMode == World::GameMode_Builder && ask(hooks.builderIsLoadParts))
      World::changeMode(kBuilderModeMoveParts);
  }
  // An existing overlay is still visited once enableGizmos is off, since that visit is what hides
  // it.
  if (enableGizmos || overlay_) drawDebugOverlay();
}

std::string IZoomBar::debugText() const {
  std::string text = "IZoomBar 状态\n鼠标在区域内: " + std::string(yesNo(isMouseOver)) +
                     "\n拖动中: " + yesNo(isDragging) + "\n当前模式: " + std::to_string(World::GameMode);
  if (const engine::Camera* c = camera2D.get()) text += "\n正交大小: " + fixed(c->orthographicSize, 3);
  if (const engine::Camera* c = camera3D.get()) text += "\nFOV: " + fixed(c->fieldOfView, 1);
  if (const engine::Transform* t = camera3DTrans.get()) text += "\n相机Z: " + fixed(t->localPosition().z, 3);
  return text;
}

// The bar's area as a tinted box with a green outline and a state panel at the canvas's top
// left, both on the bar's canvas and never in the pointer's way.
void IZoomBar::drawDebugOverlay() {
  if (!enableGizmos) {
    if (engine::GameObject* o = overlay_.get(); o && o->activeSelf()) o->setActive(false);
    return;
  }
  if (!overlay_) {
    auto* canvas = gameObject()->getComponentInParent<engine::ui::Canvas>(true);
    // Nothing has been stored yet, so the next frame tries again.
    if (!canvas) return;
    engine::ui::RectTransform* root = uiChild("IZoomBar debug", canvas->gameObject(), {0, 0});
    root->stretchToParent();
    overlay_ = root->gameObject();
    engine::ui::RectTransform* box = uiChild("area", overlay_.get(), {0, 0});
    plainImage(box, gizmoColor);
    overlayBox_ = box->gameObject();
    constexpr glm::vec4 kOutline{0, 1, 0, 1};
    constexpr float kLine = 2.0f;
    for (glm::vec2 side : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)}) {
      // (0, y): a vertical edge at x = y; (1, y): a horizontal edge at y.
      engine::ui::RectTransform* edge = uiChild("edge", overlayBox_.get(), {0, 0});
      const bool vertical = side.x == 0;
      edge->setAnchors(vertical ? glm::vec2(side.y, 0) : glm::vec2(0, side.y),
                       vertical ? glm::vec2(side.y, 1) : glm::vec2(1, side.y));
      edge->setPivot({0.5f, 0.5f});
      edge->setAnchoredPosition({0, 0});
      // Zero along the stretched axis leaves the edge exactly as long as the box, so the outline
      // follows when the box is resized below.
      edge->setSizeDelta(vertical ? glm::vec2(kLine, 0) : glm::vec2(0, kLine));
      plainImage(edge, kOutline);
    }
    engine::ui::RectTransform* panel = uiChild("state", overlay_.get(), {0, 1});
    panel->setAnchoredPosition({10, -10});
    panel->setSizeDelta({300, 200});
    plainImage(panel, {0, 0, 0, 0.6f});
    engine::ui::RectTransform* label = uiChild("Text", panel->gameObject(), {0, 0});
    label->stretchToParent();
    label->setOffsets({8, 8}, {-8, -8});
    auto* text = label->gameObject()->addComponent<engine::ui::Text>();
    text->setFontSize(14);
    text->setAlignment(engine::ui::TextAnchor::UpperLeft);
    text->setRaycastTarget(false);
    overlayText_ = text;
  }
  engine::GameObject* overlay = overlay_.get();
  if (!overlay->activeSelf()) overlay->setActive(true);
  if (auto* box =
          dynamic_cast<engine::ui::RectTransform*>(overlayBox_ ? overlayBox_->transform() : nullptr)) {
    // Position, size and colour are set on each draw, so changes to rect or gizmoColor show up
    // without rebuilding the overlay.
    box->setAnchoredPosition({rect.x, rect.y});
    box->setSizeDelta({rect.z, rect.w});
    if (auto* image = box->gameObject()->getComponent<engine::ui::Image>()) image->setColor(gizmoColor);
  }
  if (engine::ui::Text* text = overlayText_.get()) text->setText(debugText());
}

void IZoomBar::HandleDragInput(glm::vec3 currentMousePos) {
  if (isDragging) {
    // The distance runs from the start of the drag, not from the last frame: 200 units up at a
    // speed of 0.005 gives a dy of 1.
    HandleZoom((currentMousePos.y - dragStartMousePos.y) * zoomSpeed2D);
    return;
  }
  dragStartMousePos = currentMousePos;
  isDragging = true;
  if (engine::Camera* c = camera2D.get()) dragStartOrthoSize = c->orthographicSize;
  if (enableDebugLogs)
    Log::input().info("[IZoomBar] 开始拖动: 起点=(" + fixed(currentMousePos.x, 1) + ", " +
                      fixed(currentMousePos.y, 1) + ", " + fixed(currentMousePos.z, 1) +
                      "), 初始缩放=" + fixed(dragStartOrthoSize, 3));
}

void IZoomBar::HandleZoom(float dy) {
  // The assembler takes the 3D path even when no 3D camera is set, in which case nothing moves.
  // Other modes need the 3D transform and an activeCamera above 1, and the builder stays with 2D.
  const bool use3D = World::GameMode == World::GameMode_Assembler ||
                     (camera3DTrans && World::activeCamera > 1 && World::GameMode != World::GameMode_Builder);
  if (use3D) {
    camera3DMethod(dy);
  } else if (camera2D) {
    camera2DMethod(dy);
  } else if (enableDebugLogs) {
    Log::input().warn("[IZoomBar] 无可用摄像机目标");
  }
}

void IZoomBar::camera2DMethod(float dy) {
  engine::Camera* c = camera2D.get();
  if (!c) return;
  // Upward movement shrinks the size and so zooms in. Working from the saved size keeps repeated
  // calls from adding up: a start of 2 with dy 3 wants -1 and gets the minimum 0.5, and the size
  // stays there until dy falls below 1.5.
  const float wanted = dragStartOrthoSize - dy;
  const float size = std::max(minOrthoSize, std::min(wanted, maxOrthoSize));
  c->orthographicSize = size;
  if (World::GameMode == World::GameMode_Builder && World::builderChangeMode)
    World::builderChangeMode(kBuilderModeView);
  if (enableDebugLogs)
    Log::input().info("[IZoomBar] 2D 缩放: 基准=" + fixed(dragStartOrthoSize, 3) + ", dy=" + fixed(dy, 3) +
                      ", 目标=" + fixed(wanted, 3) + ", 实际=" + fixed(size, 3));
}

void IZoomBar::camera3DMethod(float dy) {
  const bool sea = World::GameMode == World::GameMode_Freedom;
  if (sea && ask(hooks.subCameraIsAimMode)) {
    engine::Camera* c = camera3D.get();
    if (!c) return;
    // Read afresh on each call, so a steady dy of 1 takes a degree off every time until the limit.
    // From 3 degrees a dy of 2 would reach 1 and is held at kMinFov.
    const float f = c->fieldOfView;
    if ((dy > 0 && f > kMinFov) || (dy < 0 && f < kMaxFov))
      c->fieldOfView = std::clamp(f - dy, kMinFov, kMaxFov);
  } else if (!sea || ask(hooks.subCameraCanScale)) {
    // The step is added on each call, so a pointer held still away from its start keeps the camera
    // moving: a dy of 1 shifts it 0.1 along its own z axis every time.
    if (engine::Transform* t = camera3DTrans.get())
      t->translate({0.0f, 0.0f, dy * 0.1f}, engine::Space::Self);
  }
}

}  // namespace game::Vornak
