// A small part scene for the part-model tests: fixture templates ("cube", "propeller_1"), the
// material registry, a "3D DParts Map" root and its container, with the statics put back after.
#pragma once
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/EngineComponentTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/ComponentTypes.h"
#include "game/Assembler/Attribute/AttributeColor.h"
#include "game/Dparts/DpartChild.h"
#include "game/Dparts/DpartComponentTypes.h"
#include "game/Dparts/DpartMaterialsManager.h"
#include "game/Dparts/DpartsEngine.h"
#include "game/Dparts/DpartsManager.h"
#include "game/World.h"
#include "tests/support/TestPaths.h"

namespace dpart_test {

// Marks an outlined mesh so tests can see which meshes got one.
class TestOutline : public engine::Component {};

// The type registry is shared by the whole process, so a static initialised by a lambda makes the
// registration run once, however many scenes are built. The find checks skip an engine group that
// another test has already registered.
inline void registerTestTypes() {
  static bool done = [] {
    // The propeller templates carry their wake bubbles' emitter.
    if (!engine::ComponentTypes::find("ParticleSystem")) engine::registerEffectComponents();
    // The light templates carry their lamps.
    if (!engine::ComponentTypes::find("Light")) engine::registerLightingComponents();
    // The drill templates carry their tip's trigger.
    if (!engine::ComponentTypes::find("SphereCollider")) engine::registerPhysicsComponents();
    game::registerDpartComponentTypes();
    engine::ComponentTypes::add(
        "TestMesh",
        [] { return std::unique_ptr<engine::Component>(std::make_unique<engine::MeshRenderer>()); },
        [](engine::Component& c, engine::FieldReader& r) {
          // A fixture template can ask for a cube of a given size, or for a mesh with a given
          // number of vertices all at the origin, for tests where only the count matters. If both
          // fields are present, the vertices win because they are read last.
          auto& renderer = static_cast<engine::MeshRenderer&>(c);
          float size = 0;
          int vertices = 0;
          if (r.read("cube", size)) renderer.setMesh(engine::makeCube(size));
          if (r.read("vertices", vertices)) {
            auto mesh = std::make_shared<engine::Mesh>();
            mesh->setVertices(std::vector<glm::vec3>(vertices, glm::vec3(0.0f)));
            renderer.setMesh(mesh);
          }
        });
    engine::ComponentTypes::add(
        "TestBox", [] { return std::unique_ptr<engine::Component>(std::make_unique<engine::BoxCollider>()); },
        {});
    return true;
  }();
  (void)done;
}

class PartScene {
 public:
  // The order matters: the resource path is set and the cache emptied before any template can be
  // read, and the component types are registered before a template that names them is built.
  explicit PartScene(int gameMode = 0) {
    engine::platform::setResourcesPath(std::string(testing_support::fixturesDir()) + "/resources");
    engine::Resources::clearCache();
    registerTestTypes();
    // The marker takes the place of the real outline, so no outline has to be drawn and a test can
    // simply look for the component.
    game::DpartChild::setOutlineFactory([](engine::GameObject& o, glm::vec4, float) -> engine::Component* {
      return o.addComponent<TestOutline>();
    });
    engine::PhysicsWorld::install(runtime);
    // The game mode is static, so the old value is kept here before it is overwritten and is put
    // back by the destructor.
    savedMode_ = game::World::GameMode;
    game::World::GameMode = gameMode;
    root = engine::GameObject::create("3D DParts Map");
    materials = std::make_unique<game::DpartMaterialsManager>();
    container = std::make_unique<game::DpartsEngine>(root);
  }
  ~PartScene() {
    // The parts go first, while the container and the materials they use still exist; then the
    // container, then the materials.
    container->removeAllDpart();
    container.reset();
    materials.reset();
    // This shared material is static and would otherwise carry over from one test's scene to the
    // next.
    game::AttributeColor::selectedShareMaterialStatic.reset();
    game::World::GameMode = savedMode_;
    game::DpartChild::setOutlineFactory({});
    engine::platform::setResourcesPath({});
    engine::Resources::clearCache();
  }

  // The name must be in the part catalogue, as the lookup result is used unchecked. The returned
  // pointer is borrowed; the container keeps the part until it is removed.
  game::Dpart* make(const std::string& name) {
    game::Dpart* part = container->createDPart(*game::DpartsManager::get().getDPartByName(name));
    part->onBuilderModeCreate();
    return part;
  }
  std::shared_ptr<engine::Material> material(const std::string& name) const {
    return materials->getMaterialByName(name)->getMaterial();
  }

  // Declared first and so destroyed last: the other members are gone before the runtime that their
  // objects live in.
  engine::Runtime runtime;
  engine::GameObject* root;
  std::unique_ptr<game::DpartMaterialsManager> materials;
  std::unique_ptr<game::DpartsEngine> container;

 private:
  int savedMode_;
};

inline void expectVec(glm::vec3 actual, glm::vec3 expected, float eps = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

}  // namespace dpart_test
