// An OBJ model written by another program, imported, saved in an assembly and loaded by every
// road that reads assemblies: the sea scene builds it with its mesh and collider, the builder
// shows it, and the file is written again unchanged. A file whose mesh key does not match its
// text is refused.
#include <gtest/gtest.h>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/Assembler/ObjImport/AssImportObj.h"
#include "game/Dparts/DpartParent.h"
#include "game/Dparts/GroupDpart.h"
#include "game/Pooler/ShipFiles/AssemblyFile.h"
#include "tests/game/Assembler/ObjImport/ObjImportKit.h"
#include "tests/game/Builder/BuilderSceneFixture.h"
#include "tests/game/Dparts/DpartTestSupport.h"
#include "tests/game/Pooler/SeaSceneFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::LogLevel;
using game::Dpart;
using game::ImportStringDict;

// The Blender cylinder imported into a part scene, moved off the centre, saved as an assembly.
std::string importedAssembly() {
  dpart_test::PartScene scene;
  game::World::dpartParentObject = scene.root;
  auto* importer = engine::GameObject::create("import")->addComponent<game::AssImportObj>();
  game::GroupDpart* group = importer->LoadObj(objimport_test::blenderCylinder());
  game::World::dpartParentObject = {};
  if (!group) return {};
  group->getDpartTrans()->setLocalPosition({0.5f, 0.25f, 0.0f});
  return game::AssemblyFile::fromParts(*scene.container, -0.5f, 0.0f, 1.0f).toText();
}

// Every imported part under the root, in tree order.
std::vector<Dpart*> importedParts(engine::GameObject* root) {
  std::vector<Dpart*> parts;
  for (game::DpartParent* owner : root->getComponentsInChildren<game::DpartParent>(true))
    if (Dpart* part = owner->getDpart(); part && part->getId() == game::IMPORT_DPART_ID)
      parts.push_back(part);
  return parts;
}

size_t indexCount(const Dpart& part) {
  auto* renderer = part.getDpartObject()->getComponent<engine::MeshRenderer>();
  return renderer && renderer->mesh() ? renderer->mesh()->triangles().size() : 0;
}

const std::string kHull = pooler_test::boxDesign(90, 90, 12, 8);

TEST(ImportedAssembly, IsSailedWithMeshAndColliderAndWrittenAgainByteIdentical) {
  objimport_test::MeshDictionary dict;
  const std::string saved = importedAssembly();
  ASSERT_FALSE(saved.empty());
  ASSERT_EQ(ImportStringDict::keys().size(), 1u);
  const std::string key = ImportStringDict::keys()[0];
  EXPECT_NE(saved.find("\"import_mesh_dict\":{\"" + key + "\":\"V:"), std::string::npos);

  // A later run of the game knows the mesh only from the file.
  ImportStringDict::clear();
  {
    testing_support::LogCapture log;
    pooler_test::SeaScene s(kHull, saved);
    s.startUp();
    ASSERT_TRUE(s.pooler->isSetUp());
    EXPECT_EQ(ImportStringDict::keys(), std::vector<std::string>{key});
    std::vector<Dpart*> parts = importedParts(game::World::dpartParentObject.get());
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0]->getName(), "import_0");
    EXPECT_EQ(parts[0]->meshPoint, key);
    EXPECT_EQ(indexCount(*parts[0]), 256u * 3);
    EXPECT_EQ(parts[0]->getGroupDpart()->getName(), "group_0");
    EXPECT_EQ(s.pooler->dpartsEngine->getSlot(0), parts[0]->getGroupDpart());
    // Its convex collider is part of the submarine's body.
    auto* collider = parts[0]->getDpartObject()->getComponent<engine::MeshCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->convex());
    EXPECT_EQ(collider->attachedRigidbody(), s.sub->gameObject()->getComponent<engine::Rigidbody>());
    EXPECT_FALSE(log.contains("imported", LogLevel::Warning));
  }

  // Loaded as the editors load it and written again: the same text.
  dpart_test::PartScene scene;
  auto file = game::AssemblyFile::parse(saved);
  ASSERT_TRUE(file) << file.message;
  for (Dpart* part : file.value->createParts(scene.root, *scene.container)) part->onBuilderModeCreate();
  EXPECT_EQ(game::AssemblyFile::fromParts(*scene.container, file.value->plane, file.value->mass,
                                          file.value->scaleRatio)
                .toText(),
            saved);
}

TEST(ImportedAssembly, AMeshTextThatDoesNotMatchItsKeyIsRefused) {
  objimport_test::MeshDictionary dict;
  std::string tampered = importedAssembly();
  ImportStringDict::clear();
  // One more vertex in the stored text, under the old key.
  const size_t at = tampered.find(";", tampered.find("\"import_mesh_dict\""));
  ASSERT_NE(at, std::string::npos);
  tampered.insert(at, ";9.0000,9.0000,9.0000");
  testing_support::LogCapture log;
  pooler_test::SeaScene s(kHull, tampered);
  s.startUp();
  ASSERT_TRUE(s.pooler->isSetUp());
  EXPECT_TRUE(ImportStringDict::keys().empty());
  EXPECT_TRUE(importedParts(game::World::dpartParentObject.get()).empty());
  EXPECT_TRUE(log.contains("is not the key of its mesh text; left out", LogLevel::Warning));
  EXPECT_TRUE(log.contains("is not in the mesh dictionary; skipped", LogLevel::Warning));
}

TEST(ImportedAssembly, TheBuilderShowsItOverTheGrid) {
  objimport_test::MeshDictionary dict;
  const std::string saved = importedAssembly();
  ImportStringDict::clear();
  builder_test::BuilderScene s(false, {{"ships3D/Last Ship.ass", saved}});
  s.runtime.runFrame(0.0f);
  std::vector<Dpart*> parts = importedParts(game::World::dpartParentObject.get());
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(indexCount(*parts[0]), 256u * 3);
  EXPECT_EQ(parts[0]->getDpartObject()->layer(), game::DPART_LAYER);
}

// The real scenes by pointer: the builder opens the last design with the imported assembly,
// its run button is clicked, and the sea scene sails the imported part.
TEST(ImportedAssembly, ALaunchFromTheBuilderByPointerSailsTheImportedPart) {
  objimport_test::MeshDictionary dict;
  const std::string saved = importedAssembly();
  ImportStringDict::clear();
  testing_support::TempDir data;
  engine::platform::setResourcesPath(std::string(testing_support::fixturesDir()) + "/../../resources");
  engine::Resources::clearCache();
  game::GamePath::init();
  game::BlocksManager::reset();
  // A closed steel box with a radio on its floor.
  game::Json design = game::Json::parse(pooler_test::boxDesign(90, 90, 12, 8));
  const int count = design["count"];
  design["blocks"][std::to_string(count)] = game::Json{{"id", builder_test::kWireless}, {"x", 91}, {"y", 91}};
  design["count"] = count + 1;
  game::IUtils::write2txt(game::GamePath::shipsFolder + "Last Ship.ship", game::IUtils::toJsonText(design));
  game::IUtils::write2txt(game::GamePath::dpartFolder + "Last Ship.ass", saved);
  game::World::mapName = "Last Ship";
  game::Builder::IS_LOAD_LAST = true;
  {
    engine::Runtime rt;
    engine::PhysicsWorld::install(rt);
    pooler_test::SeaScene::registerOnce(rt);
    ASSERT_TRUE(engine::SceneManager::get().loadScene("builder"));
    rt.runFrames(2, 0.02f);
    ASSERT_TRUE(game::Builder::instance);
    EXPECT_EQ(importedParts(game::World::dpartParentObject.get()).size(), 1u) << "shown over the grid";

    engine::GameObject* run = rt.findObject("Canvas/bander/run");
    ASSERT_TRUE(run);
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(run->transform());
    const glm::vec2 at = rect->localToScreen(rect->rect().center());
    for (bool down : {false, true, false})
      rt.runFrames(1, 0.02f, [&](int, engine::Input& in) {
        in.setMousePosition(at);
        in.setMouseButton(0, down);
      });
    rt.runFrames(3, 0.02f);
    game::Pooler* pooler = game::Pooler::instance.get();
    ASSERT_TRUE(pooler && pooler->isSetUp()) << "the launch reached the sea";
    std::vector<Dpart*> parts = importedParts(game::World::dpartParentObject.get());
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(indexCount(*parts[0]), 256u * 3);
    auto* collider = parts[0]->getDpartObject()->getComponent<engine::MeshCollider>();
    ASSERT_TRUE(collider && collider->attachedRigidbody());
  }
  builder_test::resetStatics();
  game::Pooler::IS_Form_StationCenter = false;
  engine::platform::setResourcesPath({});
  engine::Resources::clearCache();
}

}  // namespace
