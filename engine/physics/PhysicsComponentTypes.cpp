// Document fields of Rigidbody and the colliders. A MeshCollider's "mesh" names a primitive as
// a MeshRenderer's does (see makePrimitive), so the two agree on the shape.
#include "engine/EngineComponentTypes.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/render/Primitives.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {
namespace {

// Turns the fields of a component document into setter calls, with one reader function per
// component type. registerPhysicsComponents hands each reader to ComponentTypes under the name of
// its type. The box, sphere and capsule readers pass through readShape for the fields they share,
// then read their own dimensions. A value that can't be used is reported through the reader's
// error call and its setter is skipped, so the component keeps what it had.
void readRigidbody(Rigidbody& b, FieldReader& r) {
  r.readWith<float>("mass", [&](float v) { b.setMass(v); });
  r.readWith<float>("drag", [&](float v) { b.setDrag(v); });
  r.readWith<float>("angularDrag", [&](float v) { b.setAngularDrag(v); });
  r.readWith<bool>("useGravity", [&](bool v) { b.setUseGravity(v); });
  r.readWith<bool>("isKinematic", [&](bool v) { b.setKinematic(v); });
  r.readWith<bool>("continuousCollision", [&](bool v) { b.setContinuousCollision(v); });
  r.readWith<glm::vec3>("centerOfMass", [&](glm::vec3 v) { b.setCenterOfMass(v); });
}

// "isTrigger" and "center", which every shape collider has.
template <class C>
void readShape(C& c, FieldReader& r) {
  r.readWith<bool>("isTrigger", [&](bool v) { c.setTrigger(v); });
  r.readWith<glm::vec3>("center", [&](glm::vec3 v) { c.setCenter(v); });
}

void readBoxCollider(BoxCollider& c, FieldReader& r) {
  readShape(c, r);
  r.readWith<glm::vec3>("size", [&](glm::vec3 v) { c.setSize(v); });
}

void readSphereCollider(SphereCollider& c, FieldReader& r) {
  readShape(c, r);
  r.readWith<float>("radius", [&](float v) { c.setRadius(v); });
}

void readCapsuleCollider(CapsuleCollider& c, FieldReader& r) {
  readShape(c, r);
  r.readWith<float>("radius", [&](float v) { c.setRadius(v); });
  r.readWith<float>("height", [&](float v) { c.setHeight(v); });
  // The axis is checked here, before the setter: 2 is passed on, while 3 or -1 ends in an error on
  // the field.
  r.readWith<int>("direction", [&](int axis) {
    if (axis >= 0 && axis <= 2)
      c.setDirection(axis);
    else
      r.error("direction", "an axis is 0 (X), 1 (Y) or 2 (Z)");
  });
}

void readMeshCollider(MeshCollider& c, FieldReader& r) {
  // readShape is not used for meshes, as it would also read a center, which this reader doesn't
  // take.
  r.readWith<bool>("isTrigger", [&](bool v) { c.setTrigger(v); });
  r.readWith<bool>("convex", [&](bool v) { c.setConvex(v); });
  r.readWith<std::string>("mesh", [&](const std::string& name) {
    std::shared_ptr<Mesh> mesh = makePrimitive(name);
    if (!mesh) {
      r.error("mesh", "no mesh named '" + name + "' (known: cube, quad)");
      return;
    }
    // Each call makes a new ColliderMesh, so two colliders that name the same primitive do not
    // share one shape object.
    auto shape = std::make_shared<ColliderMesh>();
    shape->name = name;
    shape->vertices = mesh->vertices();
    shape->indices = mesh->triangles();
    c.setMesh(std::move(shape));
  });
}

}  // namespace

void registerPhysicsComponents() {
  ComponentTypes::add<Rigidbody>("Rigidbody", readRigidbody);
  ComponentTypes::add<BoxCollider>("BoxCollider", readBoxCollider);
  ComponentTypes::add<SphereCollider>("SphereCollider", readSphereCollider);
  ComponentTypes::add<CapsuleCollider>("CapsuleCollider", readCapsuleCollider);
  ComponentTypes::add<MeshCollider>("MeshCollider", readMeshCollider);
}

}  // namespace engine
