#include "game/Utils/IZoomBar.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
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
bool ask(const std::function<bool()>& hook) { return hook && hook(); }

std::string fixed(float v, int decimals) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
  return buf;
}
}  // namespace

void IZoomBar::awake() {
  if (IZoomBar* first = instance.get(); first && first != this) {
    // The scene this bar came with has its own cameras; the bar that stays takes them.
    first->adoptCameras(*this);
    Log::input().warn("[IZoomBar] duplicate zoom bar found, destroying " + gameObject()->name());
    engine::Runtime::current().destroy(gameObject());
    setEnabled(false);
    return;
  }
  instance = this;
  if (enableDebugLogs) Log::input().info("[IZoomBar] 初始化单例");
  engine::Handle<engine::GameObject> self(gameObject());
  engine::Runtime::current().defer([self] {
    if (engine::GameObject* g = self.get()) engine::Runtime::current().dontDestroyOnLoad(g);
  });
}

void IZoomBar::onDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void IZoomBar::adoptCameras(const IZoomBar& other) {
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
  if (!scaler) scaler = gameObject()->getComponentInParent<engine::ui::CanvasScaler>(true);
  canvasW = scaler ? scaler->referenceResolution().x : static_cast<float>(engine::Screen::width());
  const glm::vec2 pos = rt->anchoredPosition();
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
  isMouseOver = rect.x <= p.x && p.x < rect.x + rect.z && rect.y <= p.y && p.y < rect.y + rect.w;
  if (pointer.down && isMouseOver) {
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
}

void IZoomBar::HandleDragInput(glm::vec3 currentMousePos) {
  if (isDragging) {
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
    const float f = c->fieldOfView;
    if ((dy > 0 && f > kMinFov) || (dy < 0 && f < kMaxFov))
      c->fieldOfView = std::clamp(f - dy, kMinFov, kMaxFov);
  } else if (!sea || ask(hooks.subCameraCanScale)) {
    if (engine::Transform* t = camera3DTrans.get())
      t->translate({0.0f, 0.0f, dy * 0.1f}, engine::Space::Self);
  }
}

}  // namespace game::Vornak
