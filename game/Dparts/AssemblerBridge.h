// What the part hooks need of the Assembler: its transform-handle selection and its link-arc
// drawer. The Assembler installs its own implementations; in other scenes there are none.
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class DpartSelection {
 public:
  virtual ~DpartSelection() = default;
  virtual bool hasActiveObject() const = 0;
  virtual std::vector<engine::Handle<engine::GameObject>> objects() const = 0;
  virtual void setObjects(std::vector<engine::Handle<engine::GameObject>> objects) = 0;

  // Handlers run after every change of the selection; they are never removed, so each checks
  // that its owner still exists.
  void subscribe(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
  void notifyChanged() {
    for (size_t i = 0; i < handlers_.size(); ++i) handlers_[i]();
  }

  static DpartSelection* current() { return current_; }
  static void setCurrent(DpartSelection* selection) { current_ = selection; }

 private:
  std::vector<std::function<void()>> handlers_;
  static inline DpartSelection* current_ = nullptr;
};

class DpartArcDrawer {
 public:
  using Pair = std::pair<glm::vec3, glm::vec3>;
  virtual ~DpartArcDrawer() = default;
  virtual void setPairs(std::vector<Pair> pairs) = 0;
  virtual void regenerate() = 0;

  static DpartArcDrawer* instance() { return instance_; }
  static void setInstance(DpartArcDrawer* drawer) { instance_ = drawer; }

 private:
  static inline DpartArcDrawer* instance_ = nullptr;
};

}  // namespace game

namespace engine {
class Mesh;
struct ColliderMesh;
}  // namespace engine

namespace game {

// The imported-mesh dictionary as the part model reads it: mesh key -> mesh. The OBJ import
// fills it; until then no imported part finds its mesh.
class DpartImportMeshes {
 public:
  using Finder = std::function<std::shared_ptr<engine::Mesh>(const std::string& key)>;
  static std::shared_ptr<engine::Mesh> find(const std::string& key) {
    return finder_ ? finder_(key) : nullptr;
  }
  static void setFinder(Finder finder) { finder_ = std::move(finder); }
  // The convex collider's mesh made from a render mesh.
  static std::shared_ptr<const engine::ColliderMesh> colliderMesh(const engine::Mesh& mesh);

 private:
  static inline Finder finder_;
};

}  // namespace game
