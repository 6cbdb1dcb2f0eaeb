/*
 * Applies part-wide edits to a single mesh object and redirects taps on it to its part. init must
 * run first, because it looks up the renderer, collider and outline that the setters use; a setter
 * whose component was not found does nothing. In the Assembler, start subscribes to the shared
 * selection, and OnSelectionChanged then swaps this mesh for the part's model root.
 */
#include "game/Dparts/DpartChild.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Dparts/AssemblerBridge.h"
#include "game/World.h"

namespace game {

void DpartChild::init(Dpart* dpart) {
  dpart_ = dpart;
  childRenderer = gameObject()->getComponent<engine::MeshRenderer>();
  if (isContainCollider) {
    childCollider = gameObject()->getComponent<engine::Collider>();
    if (engine::Collider* c = childCollider.get()) colliderBounds = c->bounds();
  }
  if (changeColorPart > 0) {
    meshFilter = gameObject()->getComponent<engine::MeshRenderer>();
    engine::MeshRenderer* holder = meshFilter.get();
    // The limit itself still passes: at the default of 1000, a mesh of 1000 vertices gets an
    // outline and one of 1001 does not. Meshes without a colour slot never get this far.
    bool tooLarge = holder && holder->mesh() && holder->mesh()->vertexCount() > maxOutlineVertexCount;
    if (!tooLarge && !outline && outlineFactory_)
      outline = outlineFactory_(*gameObject(), glm::vec4(0, 1, 1, 1), 10.0f);
  }
  setOutline(false);
}

void DpartChild::setLayer(int layer) { gameObject()->setLayer(layer); }

void DpartChild::setMaterial(const Dpart::MaterialPtr& material) {
  if (!CanChangeMaterial) return;
  engine::MeshRenderer* renderer = childRenderer.get();
  if (!renderer) return;
  auto materials = renderer->materials();
  // Only the first material slot follows the part; further slots keep what the model came with.
  if (materials.empty())
    materials.push_back(material);
  else
    materials[0] = material;
  renderer->setMaterials(std::move(materials));
}

void DpartChild::setColor(glm::vec4 color) {
  engine::MeshRenderer* holder = meshFilter.get();
  if (!holder || !holder->mesh()) return;
  const engine::Mesh& old = *holder->mesh();
  // The mesh is held by shared pointer and may be in use elsewhere, so the colour goes into a new
  // copy. Painting the old one would recolour its other users too.
  auto mesh = std::make_shared<engine::Mesh>();
  // The old index format always copies; a mesh past 16-bit range needs 32-bit indices anyway.
  mesh->setIndexFormat(old.vertexCount() > 65535 ? engine::IndexFormat::UInt32 : old.indexFormat());
  mesh->setVertices(old.vertices());
  mesh->setSubMeshCount(old.subMeshCount());
  for (int i = 0; i < old.subMeshCount(); ++i) mesh->setTriangles(old.triangles(i), i);
  std::vector<engine::Color> colors(old.vertexCount(), color);
  mesh->setColors(colors);
  // Texture coordinates are carried over only when there is exactly one per vertex.
  if (!old.uv().empty() && static_cast<int>(old.uv().size()) == old.vertexCount()) mesh->setUV(old.uv());
  mesh->recalculateNormals();
  holder->setMesh(std::move(mesh));
}

void DpartChild::setOutline(bool enable) {
  if (engine::Component* o = outline.get()) o->setEnabled(enable);
}

void DpartChild::closeCollider(bool isClose) {
  if (engine::Collider* c = childCollider.get()) c->setEnabled(!isClose);
}

std::optional<glm::vec3> DpartChild::getColliderClosestPoint(glm::vec3 point) const {
  engine::Collider* c = childCollider.get();
  if (!c) return std::nullopt;
  return c->closestPoint(point);
}

bool DpartChild::isContainCoor(IPoint cell) const {
  glm::vec3 world = cell.mapIPoint2WordVector(transform()->localPosition().z + 100.0f);
  return colliderBounds.contains(transform()->inverseTransformPoint(world));
}

void DpartChild::start() {
  if (World::GameMode != World::GameMode_Assembler) return;
  if (DpartSelection* selection = DpartSelection::current()) {
    engine::Handle<DpartChild> self = this;
    selection->subscribe([self] {
      if (DpartChild* c = self.get()) c->OnSelectionChanged();
    });
  }
}

void DpartChild::OnSelectionChanged() {
  // The subscription is never removed, so the mode is tested again on each call.
  if (World::GameMode != World::GameMode_Assembler) return;
  DpartSelection* selection = DpartSelection::current();
  Dpart* part = dpart_.get();
  if (!selection || !selection->hasActiveObject() || !part) return;
  auto objects = selection->objects();
  for (auto& o : objects)
    if (o.get() == gameObject()) {
      // Only this entry changes, so other selected objects stay selected.
      o = part->getDpartObject();
      selection->setObjects(std::move(objects));
      return;
    }
}

}  // namespace game
