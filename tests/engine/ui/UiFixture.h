// Shared helpers for the UI tests: a runtime with a 1920x1080 canvas and scripted pointers.
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace ui_test {

struct UiWorld {
  engine::Runtime rt;
  engine::GameObject* canvasObject = nullptr;
  engine::ui::Canvas* canvas = nullptr;

  explicit UiWorld(glm::vec2 screen = {1920, 1080}) {
    canvasObject = engine::GameObject::create("Canvas");
    canvas = canvasObject->addComponent<engine::ui::Canvas>();
    engine::ui::UiSystem::of(rt).setScreenSize(screen);
    engine::ui::UiSystem::of(rt).layout();
  }
  engine::ui::EventSystem& events() { return engine::ui::UiSystem::of(rt).events(); }

  // A child rect placed by anchors / pivot / position / size, with an ui::Image when asked.
  static engine::ui::RectTransform* rect(engine::GameObject* parent, const std::string& name,
                                         glm::vec2 anchor, glm::vec2 pivot, glm::vec2 pos, glm::vec2 size) {
    auto* go = engine::GameObject::create(name, parent);
    auto* r = go->replaceTransform<engine::ui::RectTransform>();
    r->setAnchors(anchor, anchor);
    r->setPivot(pivot);
    r->setSizeDelta(size);
    r->setAnchoredPosition(pos);
    return r;
  }
  // A centred-pivot rect on the canvas at `center` in canvas units, bottom-left anchored.
  engine::ui::RectTransform* box(const std::string& name, glm::vec2 center, glm::vec2 size,
                                 engine::GameObject* parent = nullptr) {
    return rect(parent ? parent : canvasObject, name, {0, 0}, {0.5f, 0.5f}, center, size);
  }

  struct Step {
    glm::vec2 pos;
    bool down;
  };
  // One frame per step, the mouse at pos with the left button held or not.
  void mouse(const std::vector<Step>& steps, float dt = 1.0f / 60.0f) {
    for (auto& s : steps)
      rt.runFrames(1, dt, [&](int, engine::Input& in) {
        in.setMousePosition(s.pos);
        in.setMouseButton(0, s.down);
      });
  }
  void click(glm::vec2 at) { mouse({{at, false}, {at, true}, {at, false}}); }
  // Press at `from`, move in `frames` steps to `to`, release there.
  void dragMouse(glm::vec2 from, glm::vec2 to, int frames, float dt = 1.0f / 60.0f) {
    std::vector<Step> steps{{from, false}, {from, true}};
    for (int i = 1; i <= frames; ++i)
      steps.push_back({from + (to - from) * (float(i) / float(frames)), true});
    steps.push_back({to, false});
    mouse(steps, dt);
  }
};

}  // namespace ui_test
