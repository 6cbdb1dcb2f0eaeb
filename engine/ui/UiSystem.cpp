/*
 * Each frame afterInput() lays out the canvases and then feeds input to the EventSystem, and
 * drawCanvases() later lays them out again and renders them one by one. Canvases are held as
 * handles that may go null, so canvases() filters and sorts a fresh list on each call.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SdlTextInput.h"
#include "engine/ui/UiBatcher.h"
#include "engine/ui/UiRenderer.h"

namespace engine::ui {

UiSystem::UiSystem(Runtime& runtime)
    : runtime_(runtime),
      events_(std::make_unique<EventSystem>(*this)),
      textInput_(std::make_unique<SdlTextInput>(*events_)),
      self_(std::make_shared<UiSystem*>(this)) {}

// Clears the shared pointer that the overlay callback checks before it calls in.
UiSystem::~UiSystem() { *self_ = nullptr; }

glm::vec2 UiSystem::screenSize() const {
  if (screenOverride_) return *screenOverride_;
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Retried every frame until a RenderSystem exists; the flag then keeps the overlay from being
// added twice.
void UiSystem::hookRenderer() {
  if (overlayAdded_) return;
  RenderSystem* render = runtime_.getSystem<RenderSystem>();
  if (!render) return;
  overlayAdded_ = true;
  // The callback holds only a weak reference, so it neither keeps self_ alive nor calls into a
  // destroyed system.
  std::weak_ptr<UiSystem*> weak = self_;
  render->addOverlay(1000, [weak] {
    if (auto self = weak.lock(); self && *self) (*self)->drawCanvases();
  });
}

UiSystem& UiSystem::of(Runtime& runtime) {
  if (UiSystem* ui = runtime.getSystem<UiSystem>()) return *ui;
  return *runtime.addSystem(std::make_unique<UiSystem>(runtime));
}

UiSystem* UiSystem::find(Runtime& runtime) { return runtime.getSystem<UiSystem>(); }

void UiSystem::addCanvas(Canvas* canvas) {
  for (auto& h : canvases_)
    if (h.get() == canvas) return;
  canvases_.push_back(canvas);
}

void UiSystem::removeCanvas(Canvas* canvas) {
  // Handles whose canvas is already gone are swept out here as well.
  std::erase_if(canvases_, [&](const Handle<Canvas>& h) { return !h || h.get() == canvas; });
}

std::vector<Canvas*> UiSystem::canvases() const {
  std::vector<Canvas*> out;
  for (auto& h : canvases_)
    if (Canvas* c = h.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
  // The stable sort keeps canvases of equal sorting order in the order they were added.
  std::stable_sort(out.begin(), out.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  return out;
}

void UiSystem::layout() {
  glm::vec2 screen = screenSize();
  for (Canvas* c : canvases()) c->fitScreen(screen);
}

void UiSystem::afterInput() {
  hookRenderer();
  textInput_->tryInstall();
  // Layout comes before event processing so that events see rectangles fitted to the current
  // screen size.
  layout();
  events_->process(runtime_.input(), static_cast<float>(runtime_.time().unscaledTime));
}

int UiSystem::drawCanvases() {
  layout();
  if (!renderer_) renderer_ = std::make_unique<UiRenderer>();
  glm::vec2 screen = screenSize();
  drawCalls_ = 0;
  for (Canvas* c : canvases()) {
    // One list is reused for all canvases, so it must be emptied before each is built.
    scratch_.clear();
    buildDrawList(*c, screen, scratch_);
    drawCalls_ += renderer_->draw(scratch_, glm::ivec2(screen));
  }
  return drawCalls_;
}

}  // namespace engine::ui
