// Playing the parts of a launched ship in the sea scene with the pointer: hulls drawn cell by
// cell, assembly records, frames, taps on a part in the 3D view and clicks on HUD buttons.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/physics/ShapeColliders.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/Dparts/DpartParent.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Utils/IUtils.h"
#include "game/World.h"
#include "tests/support/SeaLaunchKit.h"

namespace testing_support {

// A steel-walled hull of w x h cells with the blocks `furnish` places inside.
inline std::string walledHullDesign(int w, int h, const std::function<void(PowerGrid&)>& furnish) {
  PowerGrid g;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) g.put({x, y}, x == 0 || y == 0 || x == w - 1 || y == h - 1 ? "steel" : "air");
  furnish(g);
  const game::IPoint size = g.engine.getMapSize();
  for (int x = 0; x < size.x; ++x)
    for (int y = 0; y < size.y; ++y)
      if (x >= w || y >= h) g.engine.setBlock({x, y}, nullptr);
  return game::ShipDesign::fromGrid(g.engine).toText();
}

// One part record of an assembly: catalogue id, position in cells, Euler turn in degrees.
inline std::string partRecord(int n, int id, glm::vec3 cells, glm::vec3 turn = glm::vec3(0.0f)) {
  return "\"" + std::to_string(n) + "\":{\"id\":" + std::to_string(id) + ",\"uid\":" + std::to_string(n) +
         ",\"mat\":\"normal\",\"pos\":\"" + game::IUtils::vector3Serialize(cells * 0.16f) + "\",\"rot\":\"" +
         game::IUtils::vector3Serialize(turn) +
         "\",\"sca\":\"1^1^1\",\"m\":0,\"col1\":\"4D545E\",\"col2\":\"7A8085\",\"linked\":"
         "\"start\",\"meshPoint\":\"null\"}";
}

inline std::string assembly(const std::vector<std::string>& records) {
  std::string out = "{\"dparts\":{";
  for (size_t i = 0; i < records.size(); ++i) out += (i ? "," : "") + records[i];
  return out + "},\"count\":" + std::to_string(records.size()) + "}";
}

class PartsAtSea : public ::testing::Test {
 protected:
  bool until(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      frame();
    }
    return done();
  }
  // The first part of the main submarine carrying a T.
  template <class T>
  T* part() const {
    for (game::DpartParent* owner :
         game::World::dpartParentObject->getComponentsInChildren<game::DpartParent>(true))
      if (auto* s = owner->gameObject()->getComponent<T>()) return s;
    return nullptr;
  }
  // Scene roots carrying a T that are not on their way out (shells, charges).
  template <class T>
  int roots() const {
    int n = 0;
    for (const auto& scene : sea.runtime->scenes())
      for (engine::GameObject* root : scene->roots())
        if (root->getComponent<T>() && !root->isDestroying()) ++n;
    return n;
  }
  // Taps `target` in the 3D view, seen full screen from behind and above.
  void tap(glm::vec3 target) {
    game::PoolerUI::instance->changeActivieCamera(2);
    engine::Camera* camera = game::SubCamera::instance->camera3D.get();
    camera->transform()->setPosition(target + glm::vec3(0, 2.5f, -3.0f));
    camera->transform()->lookAt(target);
    frame();
    click(glm::vec2(camera->worldToScreenPoint(target)));
  }
  void frame() { sea.runtime->runFrames(1, engine::Time::fixedDeltaTime()); }
  void frames(int n) { sea.runtime->runFrames(n, engine::Time::fixedDeltaTime()); }
  // A press and a release of the primary pointer, a frame each.
  void click(glm::vec2 at) {
    for (bool down : {true, false})
      sea.runtime->runFrames(1, engine::Time::fixedDeltaTime(), [&](int, engine::Input& in) {
        in.setMousePosition(at);
        in.setMouseButton(0, down);
      });
  }
  void click(const engine::GameObject* ui) {
    const engine::Rect r = static_cast<const engine::ui::RectTransform*>(ui->transform())->worldRect();
    click(glm::vec2(r.x + r.width / 2, r.y + r.height / 2));
  }
  engine::GameObject* hud(const char* path) const { return sea.runtime->findObject(path); }

  SeaLaunch sea;
};

}  // namespace testing_support
