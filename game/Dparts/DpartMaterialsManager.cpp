/*
 * Builds the list of part materials from JSON resources and answers lookups by id and by name. The
 * constructor publishes itself through `instance`, registers the materials and then takes id 0 as
 * the brush material, so registration has to come before that lookup. A render material leads back
 * to its name by pointer comparison against the same list.
 */
#include "game/Dparts/DpartMaterialsManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/render/Material.h"
#include "game/Assembler/Attribute/AttributeColor.h"

namespace game {

DpartMaterialsManager* DpartMaterialsManager::instance = nullptr;

namespace {

// A material resource is a small JSON document: {"shader": "Lit/VertexColor", "color": [r, g, b, a]}.
std::shared_ptr<engine::Material> loadMaterial(const std::string& path) {
  // Tested first so that an absent resource gives null without an error line here; a resource that
  // exists but is malformed is logged below.
  if (engine::Resources::fileFor(path, engine::ResourceKind::Json).empty()) return nullptr;
  auto asset = engine::Resources::json(path);
  if (!asset || !asset->json.is_object() || !asset->json.contains("shader") ||
      !asset->json["shader"].is_string()) {
    engine::Log::error(path + ": a material needs a \"shader\" name");
    return nullptr;
  }
  auto material = engine::Material::create(asset->json["shader"].get<std::string>());
  if (!material) {
    engine::Log::error(path + ": unknown shader " + asset->json["shader"].get<std::string>());
    return nullptr;
  }
  // Without a four-entry array the material keeps the colour it was created with. A non-numeric
  // entry reads as 1: [0.5, "x", 0, 1] gives (0.5, 1, 0, 1).
  if (auto c = asset->json.find("color"); c != asset->json.end() && c->is_array() && c->size() == 4) {
    glm::vec4 v;
    for (int i = 0; i < 4; ++i) v[i] = (*c)[i].is_number() ? (*c)[i].get<float>() : 1.0f;
    material->setColor(v);
  }
  return material;
}

}  // namespace

// The path is built from name_, not from the moved-from parameter, so name_ must stay declared
// before material_.
DpartMaterial::DpartMaterial(int materialId, std::string name)
    : materialId_(materialId), name_(std::move(name)), material_(loadMaterial("dparts/ColorMat/" + name_)) {}

DpartMaterialsManager::DpartMaterialsManager() {
  instance = this;
  registerMaterials();
  AttributeColor::selectedShareMaterialStatic = getMaterialById(0);
}

DpartMaterialsManager::~DpartMaterialsManager() {
  // A manager made later may have taken over `instance`; clearing it then would unpublish the
  // newer one.
  if (instance == this) instance = nullptr;
}

void DpartMaterialsManager::registerMaterials() {
  registerMaterial("normal");
  registerMaterial("emission");
  registerMaterial("transparent");
}

void DpartMaterialsManager::registerMaterial(std::string name) {
  // The count before the push becomes the id, so an id equals its position in MaterialsArray;
  // getMaterialById relies on that.
  MaterialsArray.push_back(std::make_shared<DpartMaterial>(getMaterialCount(), std::move(name)));
}

std::shared_ptr<DpartMaterial> DpartMaterialsManager::getMaterialById(int id) const {
  if (id < 0 || id >= getMaterialCount()) return nullptr;
  return MaterialsArray[id];
}

std::shared_ptr<DpartMaterial> DpartMaterialsManager::getMaterialByName(std::string_view name) const {
  for (auto& m : MaterialsArray)
    if (m->getName() == name) return m;
  return nullptr;
}

std::string DpartMaterialsManager::nameOf(const std::shared_ptr<engine::Material>& material) {
  // Entries whose resource failed to load hold a null material, so a null argument must be turned
  // away here or it would match one of them.
  if (material && instance)
    for (auto& m : instance->MaterialsArray)
      if (m->getMaterial() == material) return m->getName();
  return "null";
}

}  // namespace game
