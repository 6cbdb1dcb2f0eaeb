// The placeholder's distance test and its one instantiation.
#include "game/Pooler/3D/IPreload.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/scene/DocumentBuilder.h"
#include "game/Blocks/IRandomSource.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/SeaRun.h"
#include "game/Utils/Log/Log.h"

namespace game {

namespace {

// The name of a template's root object; the path's last part when the document has none.
std::string templateName(const std::string& path) {
  // A missing document, an empty list or a first object without a text name falls through to the
  // path.
  if (auto doc = engine::Resources::json(path)) {
    const engine::Json& objects = doc->json.value("objects", engine::Json::array());
    if (objects.is_array() && !objects.empty() && objects[0].is_object() && objects[0].contains("name") &&
        objects[0]["name"].is_string())
      return objects[0]["name"].get<std::string>();
  }
  // "a/b/c" gives "c"; a path without a slash is returned whole.
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void IPreload::restart(float d) {
  isInstance = false;
  distance = d;
  // A start of 40 puts the first test on the 62nd update, a start of 0 on the 102nd.
  interval_time = static_cast<int>(80 * SeaRun::current().random->value());
}

void IPreload::initialized(const std::string& path, float d) {
  prefabPath = path;
  gameObject()->setName("preload(" + path + ")");
  restart(d);
}

void IPreload::initialized(const Prefab& p, float d) {
  prefab = p;
  gameObject()->setName(templateName(p.path));
  restart(d);
}

void IPreload::initialized(float d) { restart(d); }

void IPreload::update() {
  if (interval_time > kTestEvery) {
    const MainSubmarine* sub = MainSubmarine::instance.get();
    // Coming exactly to the distance is not enough. Once built, the counter keeps running but this
    // test fails at isInstance.
    if (sub && !isInstance && glm::distance(sub->transform()->position(), transform()->position()) < distance)
      instanceGameObject();
    interval_time = 0;
  }
  ++interval_time;
}

void IPreload::instanceGameObject() {
  if (isInstance) return;
  // Set before building, so a missing template is not tried again and a finish handler calling
  // back in cannot build a second object.
  isInstance = true;
  // A scene template takes precedence over the built-in path.
  const std::string& path = prefab.path.empty() ? prefabPath : prefab.path;
  engine::GameObject* made = engine::instantiate(path);
  if (!made) {
    Log::input().warn("preload: no template \"" + path + "\"; nothing is built");
    return;
  }
  engine::Transform* t = made->transform();
  t->setPosition(transform()->position());
  t->setRotation(transform()->rotation());
  t->setLocalScale(transform()->localScale());
  // Handlers run last and so receive an object already placed; a failed build does not reach them.
  OnInstanceFinish.invoke(*this, made);
}

}  // namespace game
