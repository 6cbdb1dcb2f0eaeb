// DpartChild: the component on each mesh object of a part model, carrying the per-mesh flags
// (material change, colour slot, collider, outline limit) that the part-wide operations obey.
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/Dparts/Dpart.h"

namespace engine {
class Collider;
class MeshRenderer;
}  // namespace engine

namespace game {

class DpartChild : public engine::Component {
 public:
  bool CanChangeMaterial = true;
  bool isCombineRenderMesh = true;
  bool isContainCollider = true;
  bool isCombineCollider = true;
  int changeColorPart = 0;  // colour slot that paints this mesh: 1 or 2; 0 never recoloured
  int maxOutlineVertexCount = 1000;

  void init(Dpart* dpart);
  Dpart* getDpart() const { return dpart_.get(); }
  virtual void setLayer(int layer);
  void setMaterial(const Dpart::MaterialPtr& material);
  void setColor(glm::vec4 color);
  void setOutline(bool enable);
  void closeCollider(bool isClose);
  // Nearest point of this mesh's collider; nullopt without one.
  std::optional<glm::vec3> getColliderClosestPoint(glm::vec3 point) const;

  bool isContainCoor(IPoint cell) const;

  // Assembler: a tap on this mesh selects the whole part (its model root).
  void OnSelectionChanged();
  void start() override;

  // Adds the outline highlight (colour, width) to an object, disabled; the renderer's outline
  // pass installs it. Without one, meshes get no outline.
  using OutlineFactory = std::function<engine::Component*(engine::GameObject&, glm::vec4 color, float width)>;
  static void setOutlineFactory(OutlineFactory factory) { outlineFactory_ = std::move(factory); }

  engine::Handle<engine::Collider> childCollider;
  engine::Aabb colliderBounds;
  engine::Handle<engine::MeshRenderer> meshFilter;  // the mesh holder, when the mesh takes a colour slot
  engine::Handle<engine::MeshRenderer> childRenderer;
  engine::Handle<engine::Component> outline;

 private:
  static inline OutlineFactory outlineFactory_;
  DpartRef dpart_;
};

}  // namespace game
