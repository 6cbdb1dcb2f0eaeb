// The part materials by id and name ("normal", "emission", "transparent"): part records store a
// material by name and resolve it here. Each scene root makes one; the last made is `instance`.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Material;
}

namespace game {

class DpartMaterial {
 public:
  DpartMaterial(int materialId, std::string name);
  int getMaterialId() const { return materialId_; }
  const std::string& getName() const { return name_; }
  // Null when the resource "dparts/ColorMat/" + name is missing.
  const std::shared_ptr<engine::Material>& getMaterial() const { return material_; }

 private:
  int materialId_;
  std::string name_;
  std::shared_ptr<engine::Material> material_;
};

class DpartMaterialsManager {
 public:
  static DpartMaterialsManager* instance;

  // Registers the three materials, becomes `instance` and resets the brush material to "normal".
  DpartMaterialsManager();
  ~DpartMaterialsManager();
  DpartMaterialsManager(const DpartMaterialsManager&) = delete;
  DpartMaterialsManager& operator=(const DpartMaterialsManager&) = delete;

  void registerMaterials();
  void registerMaterial(std::string name);
  // Null outside 0 .. count - 1.
  std::shared_ptr<DpartMaterial> getMaterialById(int id) const;
  // The first registered material of exactly that name; null when none.
  std::shared_ptr<DpartMaterial> getMaterialByName(std::string_view name) const;
  int getMaterialCount() const { return static_cast<int>(MaterialsArray.size()); }
  // Name of a render material in the current registry; "null" when it is not there.
  static std::string nameOf(const std::shared_ptr<engine::Material>& material);

  std::vector<std::shared_ptr<DpartMaterial>> MaterialsArray;
};

}  // namespace game
