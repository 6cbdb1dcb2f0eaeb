#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiBatcher.h"

namespace engine::ui {

UiSystem::UiSystem(Runtime& runtime) : runtime_(runtime), events_(std::make_unique<EventSystem>(*this)) {}
UiSystem::~UiSystem() = default;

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
  std::erase_if(canvases_, [&](const Handle<Canvas>& h) { return !h || h.get() == canvas; });
}

std::vector<Canvas*> UiSystem::canvases() const {
  std::vector<Canvas*> out;
  for (auto& h : canvases_)
    if (Canvas* c = h.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  return out;
}

void UiSystem::layout() {
  for (Canvas* c : canvases()) c->fitScreen(screenSize_);
}

void UiSystem::afterInput() {
  layout();
  events_->process(runtime_.input(), static_cast<float>(runtime_.time().unscaledTime));
}

void UiSystem::drawCanvases() {
  layout();
  for (Canvas* c : canvases()) {
    scratch_.clear();
    buildDrawList(*c, screenSize_, scratch_);
    if (drawHook_) drawHook_(scratch_);
  }
}

void UiSystem::render() {
  // Headless runs have no renderer to draw with; skip building the lists too.
  if (drawHook_) drawCanvases();
}

}  // namespace engine::ui
