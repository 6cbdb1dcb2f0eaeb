// Draws a mesh with one material per sub-mesh (the last material serves sub-meshes beyond the
// array). Mirrored transforms draw with their winding turned round.
#pragma once
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void setMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  const std::vector<std::shared_ptr<Material>>& materials() const { return materials_; }
  void setMaterials(std::vector<std::shared_ptr<Material>> materials) { materials_ = std::move(materials); }
  std::shared_ptr<Material> material() const { return materials_.empty() ? nullptr : materials_[0]; }
  void setMaterial(std::shared_ptr<Material> material) { materials_.assign(1, std::move(material)); }
  // World-space box around the transformed mesh bounds.
  Bounds bounds() const;

  int itemCount() const override;
  int itemQueue(int item) const override;
  void drawItem(int item, const DrawContext& context) override;
  std::optional<Bounds> cullingBounds() const override;
  std::vector<std::shared_ptr<Material>> materialsInUse() const override { return materials_; }

 private:
  Material* materialFor(int subMesh) const;
  std::shared_ptr<Mesh> mesh_;
  std::vector<std::shared_ptr<Material>> materials_;
};

}  // namespace engine
