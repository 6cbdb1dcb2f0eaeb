/*
 * Registers the document type that turns a template's shape list into a mesh renderer. The factory
 * makes a plain MeshRenderer; the reader then parses the fields, builds the mesh, picks a shared
 * material and fits a collider before the renderer takes the mesh. An unknown look or collider is
 * reported and replaced by its default, so the part still loads.
 */
#include "game/Dparts/DpartShape.h"

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentTypes.h"
#include "game/Dparts/AssemblerBridge.h"
#include "game/Dparts/DpartShapeMesh.h"

namespace game {

namespace {

// One material per look and colour, shared by every template mesh that uses it.
std::shared_ptr<engine::Material> lookMaterial(const std::string& look, glm::vec4 color) {
  // Weak pointers let a material die with its last user; lock() then fails and the next request
  // makes a new one under the same key.
  static std::map<std::string, std::weak_ptr<engine::Material>> made;
  std::string key = look;
  // Solid meshes carry their colour in the vertices, so one material serves them all. For other
  // looks the colour joins the key in steps of 1/255: 0.8 becomes 204.
  if (look != "solid")
    for (int i = 0; i < 4; ++i) key += "/" + std::to_string(static_cast<int>(color[i] * 255.0f + 0.5f));
  if (auto m = made[key].lock()) return m;
  std::shared_ptr<engine::Material> m;
  if (look == "glow") {
    m = engine::Material::create("Emission");
    m->setColor("_EmissionColor", glm::vec4(glm::vec3(color) * 0.8f, 1.0f));
  } else if (look == "beam") {
    m = engine::Material::create("Transparent");
  } else {
    m = engine::Material::create("Lit/VertexColor");
  }
  made[key] = m;
  return m;
}

void addCollider(engine::GameObject& owner, const std::string& kind, const engine::Mesh& mesh) {
  const engine::Bounds& b = mesh.bounds();
  if (kind == "box") {
    auto* c = owner.addComponent<engine::BoxCollider>();
    c->setCenter(b.center);
    // A flat mesh has no extent along one axis; the floor keeps the box from having zero
    // thickness.
    c->setSize(glm::max(b.size(), glm::vec3(0.005f)));
  } else if (kind == "sphere") {
    auto* c = owner.addComponent<engine::SphereCollider>();
    c->setCenter(b.center);
    // Uses the largest half extent, so corners can stick out: a unit cube gets radius 0.5.
    c->setRadius(std::max({b.extents.x, b.extents.y, b.extents.z, 0.005f}));
  } else if (kind == "hull") {
    auto* c = owner.addComponent<engine::MeshCollider>();
    c->setConvex(true);
    c->setMesh(DpartImportMeshes::colliderMesh(mesh));
  }
}

}  // namespace

void DpartShape::registerType() {
  engine::ComponentTypes::add(
      "DpartShape",
      [] { return std::unique_ptr<engine::Component>(std::make_unique<engine::MeshRenderer>()); },
      [](engine::Component& component, engine::FieldReader& r) {
        // The cast holds because the factory above makes nothing but a MeshRenderer.
        auto& renderer = static_cast<engine::MeshRenderer&>(component);
        glm::vec4 color(0.8f, 0.8f, 0.8f, 1.0f);
        std::string look = "solid", collider = "box";
        r.read("color", color);
        r.read("look", look);
        r.read("collider", collider);
        if (look != "solid" && look != "glow" && look != "beam") {
          r.error("look", "unknown look " + look + "; solid is used");
          look = "solid";
        }
        if (collider != "box" && collider != "hull" && collider != "sphere" && collider != "none") {
          r.error("collider", "unknown collider " + collider + "; box is used");
          collider = "box";
        }
        const engine::Json* shapes = r.member("shapes");
        auto mesh = DpartShapeMesh::build(shapes ? *shapes : engine::Json::array(), color, r.where());
        renderer.setMaterial(lookMaterial(look, color));
        // The collider reads the mesh, so it must be fitted before the std::move below. A mesh
        // without vertices gets no collider.
        if (mesh->vertexCount() > 0 && r.owner()) addCollider(*r.owner(), collider, *mesh);
        renderer.setMesh(std::move(mesh));
      });
}

}  // namespace game
