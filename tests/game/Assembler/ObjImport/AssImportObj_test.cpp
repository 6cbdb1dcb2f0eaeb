// The OBJ import: a model written by another program becomes one group of imported parts with
// their meshes in the dictionary; what it refuses and why.
#include "game/Assembler/ObjImport/AssImportObj.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Assembler/ObjImport/MeshSerializerByCsv.h"
#include "game/Dparts/GroupDpart.h"
#include "game/GamePath.h"
#include "game/Pooler/ShipFiles/AssemblyFile.h"
#include "game/Utils/IFilePicker.h"
#include "game/Utils/IToast.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/game/Assembler/ObjImport/ObjImportKit.h"
#include "tests/game/Dparts/DpartTestSupport.h"
#include "tests/game/Utils/Widgets/WidgetFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::LogLevel;
using game::AssImportObj;
using game::GroupDpart;
using game::ImportStringDict;
using objimport_test::writeFile;

// A part scene whose root and container the import finds, with an import button.
struct ImportScene {
  // Runs after the members are built, so scene.root exists by now. The import reads its root from
  // this global, and the importer sits on an object of its own instead of under the root.
  ImportScene() {
    game::World::dpartParentObject = scene.root;
    importer = engine::GameObject::create("import")->addComponent<AssImportObj>();
  }
  // A destructor's body runs before the members are destroyed, so the global lets go of the root
  // while the scene still exists.
  ~ImportScene() { game::World::dpartParentObject = {}; }
  // Declared before the scene, so it is built first and destroyed last: the dictionary outlives
  // the parts that refer to its meshes.
  objimport_test::MeshDictionary dict;
  dpart_test::PartScene scene;
  testing_support::TempDir files{false};
  AssImportObj* importer = nullptr;

  // The name matters as well as the text: a group is named after its file without the extension,
  // so "pair.obj" gives a group "pair".
  std::string file(const std::string& name, const std::string& text) const {
    const std::string path = (files.path() / name).string();
    writeFile(path, text);
    return path;
  }
  // Null when the part has no renderer or the renderer holds no mesh. The pointer is borrowed; the
  // caller must not delete it.
  static engine::Mesh* meshOf(const game::Dpart& part) {
    auto* renderer = part.getDpartObject()->getComponent<engine::MeshRenderer>();
    return renderer ? renderer->mesh().get() : nullptr;
  }
};

TEST(AssImportObj, TheBlenderCylinderBecomesAGroupOfOneImportedPartWithMeshAndConvexCollider) {
  ImportScene s;
  testing_support::LogCapture log;
  const std::string path = objimport_test::blenderCylinder();
  GroupDpart* group = s.importer->LoadObj(path);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->getId(), game::GROUP_DPART_ID);
  EXPECT_EQ(group->getName(), "empty_mat");
  EXPECT_EQ(s.scene.container->getSlot(group->getIdentifyId()), group);
  // One entry for a group and its part: only the group takes a slot of its own, and the imported
  // part is reached through getChild.
  EXPECT_EQ(s.scene.container->storedCount(), 1);
  EXPECT_EQ(group->getDpartObject()->parent(), s.scene.root);
  ASSERT_EQ(group->getChildCount(), 1);

  game::Dpart* part = group->getChild(0);
  EXPECT_EQ(part->getId(), game::IMPORT_DPART_ID);
  EXPECT_EQ(part->getName(), "Cylinder");
  EXPECT_EQ(part->getGroupDpart(), group);
  EXPECT_EQ(part->getDpartObject()->parent(), group->getDpartObject());
  EXPECT_EQ(part->getDpartObject()->layer(), game::DPART_LAYER);
  EXPECT_EQ(part->getMaterialName(), "normal");
  // meshPoint is the dictionary key of the part's mesh, and no other key may have been added on
  // the way.
  EXPECT_EQ(ImportStringDict::keys(), std::vector<std::string>{part->meshPoint});

  engine::Mesh* mesh = ImportScene::meshOf(*part);
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->triangles().size(), 256u * 3) << "the file's 256 triangles";
  // A lower bound only. Corners at the same position may need separate vertices when their normals
  // differ, so the exact count is left open.
  EXPECT_GE(mesh->vertexCount(), 130);
  // One normal for each vertex, which the loop below relies on when it uses the same index for
  // both lists. Hence an ASSERT.
  ASSERT_EQ(static_cast<int>(mesh->normals().size()), mesh->vertexCount());
  // The file's normals point out of every face as the game winds faces (clockwise from the front).
  const auto& v = mesh->vertices();
  const auto& n = mesh->normals();
  const auto& t = mesh->triangles();
  int outward = 0;
  for (size_t i = 0; i < t.size(); i += 3) {
    // The cross product of two edges gives the side the triangle faces: corners (0,0,0), (1,0,0),
    // (0,1,0) give (0,0,1). A positive dot product with the summed corner normals means that both
    // point to the same side. A triangle without area gives 0 and is not counted, so a total of
    // 256 also rules those out.
    const glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    outward += glm::dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]) > 0.0f;
  }
  EXPECT_EQ(outward, 256);

  auto* collider = part->getDpartObject()->getComponent<engine::MeshCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_TRUE(collider->convex());
  ASSERT_TRUE(collider->mesh());
  EXPECT_EQ(collider->mesh()->vertices.size(), v.size());
  // The measured time stands between the two fragments and differs from run to run, so the message
  // is checked in two pieces.
  EXPECT_TRUE(log.contains("LoadObj executed in ", LogLevel::Info));
  EXPECT_TRUE(log.contains(" s for path: " + path, LogLevel::Info));
  EXPECT_EQ(log.count(LogLevel::Error), 0);
}

// The key is computed from the mesh text, so the same model gives the same key the second time and
// the dictionary keeps its one entry. Groups are not shared: each import takes a new slot.
TEST(AssImportObj, ImportingTwiceStoresEachMeshOnceAndMakesTwoGroups) {
  ImportScene s;
  GroupDpart* first = s.importer->LoadObj(objimport_test::blenderCylinder());
  GroupDpart* second = s.importer->LoadObj(objimport_test::blenderCylinder());
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(s.scene.container->storedCount(), 2);
  EXPECT_EQ(ImportStringDict::keys().size(), 1u);
  EXPECT_EQ(first->getChild(0)->meshPoint, second->getChild(0)->meshPoint);
  // Written as an assembly, the shared mesh's text is there once.
  game::AssemblyFile file = game::AssemblyFile::fromParts(*s.scene.container, 0, 0, 1);
  // One entry for each group; the imported parts inside them are not counted here.
  EXPECT_EQ(file.dparts.size(), 2u);
  EXPECT_EQ(file.importMeshDict.size(), 1u);
  EXPECT_TRUE(file.importMeshDict.contains(first->getChild(0)->meshPoint));
}

// Vertex numbers in an OBJ file start at 1 and run on through the whole file, so both objects can
// name vertices written before the first "o" line. A corner "1//1" gives a vertex and a normal and
// leaves out the texture coordinate.
TEST(AssImportObj, EachObjectOfTheFileIsOnePartAndFacesAreSplitIntoTriangles) {
  ImportScene s;
  // Two objects; the second is a quad and a pentagon without normals.
  const std::string path = s.file("pair.obj",
                                  "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 2 0 0\nv 3 0.5 0\nvn 0 0 1\n"
                                  "o left\nf 1//1 2//1 3//1\n"
                                  "o right\nf 1 2 3 4\nf 2 5 6 3 4\n");
  GroupDpart* group = s.importer->LoadObj(path);
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->getChildCount(), 2);
  EXPECT_EQ(group->getName(), "pair");
  EXPECT_EQ(group->getChild(0)->getName(), "left");
  EXPECT_EQ(group->getChild(1)->getName(), "right");
  EXPECT_EQ(ImportScene::meshOf(*group->getChild(0))->triangles().size(), 3u);
  // A face with n corners becomes n - 2 triangles: 2 for the quad and 3 for the pentagon, so 5
  // triangles and 15 indices.
  EXPECT_EQ(ImportScene::meshOf(*group->getChild(1))->triangles().size(), (2u + 3u) * 3);
  // x is mirrored into the game's left-handed space.
  EXPECT_EQ(ImportScene::meshOf(*group->getChild(0))->vertices()[1], glm::vec3(-1, 0, 0));
  // Two different meshes give two keys, stored in the order of the objects in the file.
  EXPECT_EQ(ImportStringDict::keys(),
            (std::vector<std::string>{group->getChild(0)->meshPoint, group->getChild(1)->meshPoint}));
}

// The cases share one scene, so a refused file that left a group or a mesh behind would also fail
// the cases after it.
TEST(AssImportObj, RefusedFilesMakeNothing) {
  ImportScene s;
  // Small files past each limit.
  std::string manyMeshes, bigFace, manyVertices;
  // The <= makes kMaxMeshes + 1 objects, one past the limit. The negative indices count back from
  // the latest vertex, so each object uses its own three without any numbering.
  for (int i = 0; i <= AssImportObj::kMaxMeshes; ++i)
    manyMeshes += "o m" + std::to_string(i) + "\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf -3 -2 -1\n";
  // One face that names 300 different vertices, well past the 255 corners allowed. Its line is
  // ended only where the file is written, in the table below.
  for (int i = 0; i < 300; ++i) bigFace += "v " + std::to_string(i) + " 0 0\n";
  bigFace += "f";
  for (int i = 1; i <= 300; ++i) bigFace += " " + std::to_string(i);
  // Three extra, because the faces below can leave up to two vertices at the end unused. Even if
  // only used vertices are counted, at least kMaxVertices + 1 remain.
  const int vertices = game::MeshSerializerByCsv::kMaxVertices + 3;
  for (int i = 0; i < vertices; ++i) manyVertices += "v " + std::to_string(i) + " 0 0\n";
  // Each face takes the next three vertices. The condition keeps the last corner inside the list:
  // with 10 vertices the faces start at 1, 4 and 7, and vertex 10 stays unused.
  for (int i = 1; i + 2 <= vertices; i += 3)
    manyVertices +=
        "f " + std::to_string(i) + " " + std::to_string(i + 1) + " " + std::to_string(i + 2) + "\n";
  const std::string large = (s.files.path() / "large.obj").string();
  writeFile(large, "v 0 0 0\n");
  // Extends the existing file to one byte past the limit without the test having to build that
  // much text.
  std::filesystem::resize_file(large, AssImportObj::kMaxObjBytes + 1);
  struct Case {
    const char* name;
    std::string path;
    // A fragment of the warning, so that a file refused for some other reason does not pass.
    std::string why;
  };
  const Case cases[] = {
      {"missing", (s.files.path() / "gone.obj").string(), "cannot be read"},
      {"past the byte limit", large, "more than " + std::to_string(AssImportObj::kMaxObjBytes)},
      {"too many meshes", s.file("many.obj", manyMeshes), "meshes, more than"},
      {"a face of 300 corners", s.file("face.obj", bigFace + "\n"), "more than 255 corners"},
      {"too many vertices in one mesh", s.file("vertices.obj", manyVertices), "vertices or"},
      {"no faces", s.file("lines.obj", "v 0 0 0\nv 1 0 0\nl 1 2\n"), "has no mesh"},
      {"not a model", s.file("text.obj", "hello\n"), "has no mesh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so a warning from an earlier file cannot satisfy the checks
    // below.
    testing_support::LogCapture log;
    EXPECT_EQ(s.importer->LoadObj(c.path), nullptr);
    EXPECT_EQ(s.scene.container->storedCount(), 0);
    EXPECT_TRUE(ImportStringDict::keys().empty());
    EXPECT_TRUE(log.contains("refused: ", LogLevel::Warning));
    EXPECT_TRUE(log.contains(c.why, LogLevel::Warning));
    // A bad file is the user's input and not a fault of the game, so it is logged as a warning and
    // never as an error.
    EXPECT_EQ(log.count(LogLevel::Error), 0);
  }
}

TEST(AssImportObj, ASceneWithoutAPartRootRefusesWithAToast) {
  ImportScene s;
  engine::GameObject* toastObject = engine::GameObject::create("toast");
  // The test never sets toastText, so the toast has to get its label from this child, which is
  // there before the component is added.
  engine::GameObject::create("label", toastObject)->addComponent<engine::ui::Text>();
  auto* toast = toastObject->addComponent<game::Vornak::IToast>();
  // Takes back the root that ImportScene has set. The model itself is a good one, so the missing
  // root is the only reason left to refuse it.
  game::World::dpartParentObject = {};
  testing_support::LogCapture log;
  EXPECT_EQ(s.importer->LoadObj(objimport_test::blenderCylinder()), nullptr);
  EXPECT_TRUE(log.contains("no part root", LogLevel::Warning));
  EXPECT_TRUE(toast->isShown());
  // Compared through the same language lookup, so the check does not depend on the wording of the
  // message.
  EXPECT_EQ(toast->toastText->text(), game::ILang::get(AssImportObj::kRefusedToastKey));
}

TEST(AssImportObj, PickedFilesAreLoggedAndOnlyObjFilesImported) {
  ImportScene s;
  const std::string cylinder = objimport_test::blenderCylinder();
  // The extension in capitals must be accepted too.
  const std::string upper = s.file("CYL.OBJ", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
  const std::string picture = s.file("skin.png", "not a model");
  testing_support::LogCapture log;
  // The picture stands between the two models to show that a skipped file does not stop the ones
  // after it.
  s.importer->OnPickSuccess({cylinder, picture, upper});
  // A single message lists every picked path, including the one that is then skipped.
  EXPECT_TRUE(log.contains("Selected: " + cylinder + "\n" + picture + "\n" + upper, LogLevel::Info));
  EXPECT_TRUE(log.contains(picture + " is not an .obj file; skipped", LogLevel::Warning));
  ASSERT_EQ(s.scene.container->storedCount(), 2);
  // Slots follow the order of picking, and the skipped picture leaves no gap between them.
  EXPECT_EQ(s.scene.container->getSlot(0)->getName(), "empty_mat");
  EXPECT_EQ(s.scene.container->getSlot(1)->getName(), "CYL");
}

TEST(AssImportObj, ObjectsWithoutAMeshGiveNoKey) {
  objimport_test::MeshDictionary dict;
  engine::Runtime rt;
  engine::GameObject* bare = engine::GameObject::create("bare");
  bare->transform()->setLocalPosition({1, 2, 3});
  EXPECT_EQ(AssImportObj::SaveMesh(nullptr), std::nullopt);
  EXPECT_EQ(AssImportObj::SaveMesh(bare), std::nullopt);
  // The third way to have no mesh: a renderer is there but holds none. Before it came a null
  // object and an object without a renderer.
  bare->addComponent<engine::MeshRenderer>();
  EXPECT_EQ(AssImportObj::SaveMesh(bare), std::nullopt);
  // A missing mesh leaves only the key empty; the name and the position are still read.
  game::ImGoInfo info = AssImportObj::ReadImGoInfo(bare);
  EXPECT_EQ(info.meshPoint, std::nullopt);
  EXPECT_EQ(info.localPosition, glm::vec3(1, 2, 3));
  EXPECT_EQ(info.name, "bare");
  EXPECT_TRUE(ImportStringDict::keys().empty());
}

}  // namespace

// ---- the import button and the file picker --------------------------------------------------

class ImportButtonTest : public widget_test::WidgetTest {
 protected:
  ImportButtonTest() {
    engine::GameObject* root = engine::GameObject::create("3D DParts Map");
    game::World::dpartParentObject = root;
    materials = std::make_unique<game::DpartMaterialsManager>();
    container = std::make_unique<game::DpartsEngine>(root);
    engine::ui::RectTransform* rect = ui.box("import", {100, 100}, {120, 48});
    rect->gameObject()->addComponent<engine::ui::Image>();
    rect->gameObject()->addComponent<engine::ui::Button>();
    // The test connects no click handler, so the importer has to hook itself up to the button
    // added before it.
    importer = rect->gameObject()->addComponent<AssImportObj>();
  }
  // The parts are removed while the container and the materials still exist, since the members are
  // destroyed only after this body.
  ~ImportButtonTest() override {
    container->removeAllDpart();
    game::World::dpartParentObject = {};
    // A static, so it would otherwise carry the selected material over into the next test.
    game::AttributeColor::selectedShareMaterialStatic.reset();
  }
  objimport_test::MeshDictionary dict;
  std::unique_ptr<game::DpartMaterialsManager> materials;
  // Declared after the materials and the dictionary, so it is destroyed before both.
  std::unique_ptr<game::DpartsEngine> container;
  AssImportObj* importer = nullptr;
};

TEST_F(ImportButtonTest, AClickOpensThePickerAndThePickedModelIsImported) {
  step();
  ui.click(centre(importer->gameObject()));
  game::Vornak::IFilePicker* picker = game::Vornak::IFilePicker::instance.get();
  ASSERT_TRUE(picker && picker->isShown());
  EXPECT_EQ(picker->titleText->text(), "Load Obj");
  EXPECT_EQ(picker->confirmText->text(), "Load");
  // The picker also offers .png files, which is why the import has to sort out the picked files
  // itself.
  EXPECT_EQ(picker->filterText->text(), "Obj File (.obj, .png)");
  EXPECT_EQ(picker->folder(), std::filesystem::path(AssImportObj::startFolder()).lexically_normal().string());

  picker->openFolder(std::string(testing_support::fixturesDir()) + "/obj");
  // With exactly one file listed, child(0) below is certain to be the model's row.
  ASSERT_EQ(picker->fileNames(), std::vector<std::string>{"empty_mat.obj"})
      << "the licence text is not listed";
  step();
  // The row has to be selected before the confirm button is clicked. The test never calls LoadObj;
  // the import must follow from these clicks.
  ui.click(centre(picker->fileList->gameObject()->find("viewport/content")->child(0)));
  ui.click(centre(picker->confirmButton->gameObject()));
  EXPECT_FALSE(picker->isShown());
  ASSERT_EQ(container->storedCount(), 1);
  EXPECT_EQ(container->getSlot(0)->getName(), "empty_mat");
  EXPECT_EQ(ImportStringDict::keys().size(), 1u);
}

TEST(AssImportObj, ThePickerStartsAtHomeOrElseInTheDataFolder) {
  testing_support::TempDir data;
  // Must come before the table below, which copies SDPATH.
  game::GamePath::init();
  const char* saved = std::getenv("HOME");
  // Copied, because a later setenv or unsetenv may invalidate the text that getenv returned. After
  // this, saved only tells whether HOME was set at all.
  const std::string home = saved ? saved : "";
  // A named string, so the c_str() pointer in the table stays valid through the loop.
  const std::string existing = data.path().string();
  struct Case {
    const char* home;  // null: not set
    std::string start;
  };
  const Case cases[] = {{existing.c_str(), existing},
                        {nullptr, game::GamePath::SDPATH},
                        {"", game::GamePath::SDPATH},
                        {"/no/such/folder", game::GamePath::SDPATH}};
  for (const Case& c : cases) {
    // setenv must not be given a null value, so "not set" needs a call of its own and is a
    // different case from the empty string.
    if (c.home)
      setenv("HOME", c.home, 1);
    else
      unsetenv("HOME");
    EXPECT_EQ(AssImportObj::startFolder(), c.start) << (c.home ? c.home : "unset");
  }
  // A HOME that was not set is removed again instead of being left empty, so later tests find the
  // environment as it was.
  if (saved)
    setenv("HOME", home.c_str(), 1);
  else
    unsetenv("HOME");
  game::GamePath::reset();
}
