// DpartChild: the component on each mesh object of a part model, carrying the per-mesh flags
// (material change, colour slot, collider, outline limit) that the part-wide operations obey.
#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Dparts/Dpart.h"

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

  // Assembler: a tap on this mesh selects the whole part (its model root).
  void OnSelectionChanged();
  void start() override;

 private:
  DpartRef dpart_;
};

}  // namespace game
