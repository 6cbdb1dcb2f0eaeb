/*
 * Builds objects from JSON scene and template documents and checks the result in a live Runtime.
 * Loading goes through SceneManager, instantiate or DocumentBuilder directly, and the tests then
 * look objects up by path and compare fields, references and behaviour over a few frames. Errors
 * are checked through a LogCapture: a bad piece is logged with its file and field path while the
 * rest still loads. A document that cannot be parsed or found fails the whole call and leaves the
 * current scene alone.
 */
#include "engine/scene/DocumentBuilder.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "tests/engine/scene/SceneTestTypes.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace scene_test;

namespace {

TEST(SceneDocument, NestedObjectsAndComponentsLoadWithTheirFieldsAndRun) {
  // Declared before the runtime, so it is destroyed after it and outlives the objects built from
  // it.
  FixtureResources res;
  Runtime rt;
  ASSERT_TRUE(SceneManager::get().loadScene("Harbour"));

  GameObject* dock = rt.findObject("Dock");
  ASSERT_NE(dock, nullptr);
  EXPECT_EQ(dock->layer(), 3);
  EXPECT_EQ(dock->tag(), "Finish");
  EXPECT_FLOAT_EQ(dock->transform()->localPosition().y, 2.0f);
  EXPECT_NEAR(dock->transform()->localEulerAngles().y, 90.0f, 1e-3);

  GameObject* crane = rt.findObject("Dock/crane");
  ASSERT_NE(crane, nullptr);
  EXPECT_FLOAT_EQ(crane->transform()->localScale().x, 2.0f);
  auto* spinner = crane->getComponent<Spinner>();
  ASSERT_NE(spinner, nullptr);
  EXPECT_FLOAT_EQ(spinner->speed, 45.0f);
  EXPECT_EQ(spinner->axis, glm::vec3(0, 1, 0));
  EXPECT_EQ(spinner->target.get(), rt.findObject("Dock/crane/hook"));
  // An inactive object can still be the target of a reference and still be found by path.
  EXPECT_FALSE(spinner->target->activeSelf());
  EXPECT_EQ(spinner->counter.get(), dock->getComponent<Counter>());  // ".." is the parent
  // The size is asserted because the next line indexes the second entry.
  ASSERT_EQ(spinner->lights.size(), 2u);
  EXPECT_EQ(spinner->lights[1].get(), rt.findObject("Buoy"));
  EXPECT_TRUE(spinner->targetSetAtAwake) << "references are set before awake";

  rt.runFrames(10, 0.1f);
  EXPECT_EQ(dock->getComponent<Counter>()->updates, 10);
  // Ten frames of 0.1 s make 1 s, and a speed of 45 turns the crane by 45 degrees about its y
  // axis.
  EXPECT_NEAR(crane->transform()->localEulerAngles().y, 45.0f, 0.01f);
}

TEST(SceneDocument, TemplateInstantiatesUnderAParentWithItsReferencesResolved) {
  FixtureResources res;
  Runtime rt;
  GameObject* parent = GameObject::create("parent");
  // Two copies under one parent are needed to show that references are resolved per copy; with one
  // copy, a target shared between copies would go unnoticed.
  GameObject* a = instantiate("Prefabs/Harbour/rack", parent);
  GameObject* b = instantiate("Prefabs/Harbour/rack", parent);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->parent(), parent);
  EXPECT_EQ(parent->childCount(), 2);
  auto* sa = a->getComponent<Spinner>();
  auto* sb = b->getComponent<Spinner>();
  EXPECT_EQ(sa->target.get(), a->find("slot/torpedo"));
  EXPECT_EQ(sb->target.get(), b->find("slot/torpedo")) << "each copy points into itself";
  EXPECT_EQ(sb->counter.get(), b->find("slot/torpedo")->getComponent<Counter>());
  EXPECT_TRUE(sa->targetSetAtAwake);
  // Awake ran once on the nested object, not again when the copy was placed under its parent.
  EXPECT_EQ(a->find("slot/torpedo")->getComponent<Counter>()->awakes, 1);
}

TEST(SceneDocument, TemplateInsideASceneTakesTheDocumentsOverrides) {
  FixtureResources res;
  Runtime rt;
  ASSERT_TRUE(SceneManager::get().loadScene("Harbour"));
  GameObject* rack = rt.findObject("rack view");
  ASSERT_NE(rack, nullptr);
  EXPECT_FLOAT_EQ(rack->transform()->localPosition().x, 10.0f);
  // The template's inner reference still points into this copy after the scene has applied its own
  // values to the root.
  EXPECT_EQ(rack->getComponent<Spinner>()->target.get(), rack->find("slot/torpedo"));
}

TEST(SceneDocument, BadPiecesAreReportedByFileAndFieldAndTheRestLoads) {
  FixtureResources res;
  testing_support::LogCapture log;
  Runtime rt;
  // Bad pieces do not make the load fail: it returns true and the faults are found in the log
  // alone.
  ASSERT_TRUE(SceneManager::get().loadScene("bad"));
  // A message starts with the document holding the fault, then the path to it. The self-containing
  // template is therefore reported under its own file, with indices counted from that file's root,
  // not under the scene that uses it.
  const char* expected[] = {
      "Scenes/bad.json: objects[1].colour: unknown field",
      "Scenes/bad.json: objects[1].components[0]: unknown component type 'Warp'",
      "Scenes/bad.json: objects[1].components[1] (Spinner).speed: value \"fast\" has the wrong type",
      "Scenes/bad.json: objects[1].components[1] (Spinner).spin: unknown field",
      "Scenes/bad.json: objects[1].components[1] (Spinner).target: missing reference 'nowhere'",
      "Scenes/bad.json: objects[1].components[1] (Spinner).counter: missing reference '/good/none'",
      "Scenes/bad.json: objects[1].components[2]: a component needs {\"type\": name}",
      "Scenes/bad.json: objects[1].children[0].template: cannot load template 'Prefabs/Harbour/missing'",
      "Prefabs/Harbour/loop.json: objects[0].children[0].template: template 'Prefabs/Harbour/loop' contains "
      "itself",
      "Scenes/bad.json: objects[1].children[2]: expected an object",
  };
  for (const char* line : expected) EXPECT_TRUE(log.contains(line)) << line;

  EXPECT_NE(rt.findObject("good"), nullptr);
  GameObject* odd = rt.findObject("odd");
  ASSERT_NE(odd, nullptr);
  EXPECT_NE(odd->getComponent<Spinner>(), nullptr);
  // The wrongly typed "fast" is not converted, and the component is kept with its speed at 0.
  EXPECT_EQ(odd->getComponent<Spinner>()->speed, 0.0f);
  // A child survives although siblings in the same list were refused.
  EXPECT_NE(rt.findObject("odd/kept"), nullptr);
  EXPECT_NE(rt.findObject("odd/loop"), nullptr) << "the loop's outer copy is built, its inner one left out";
  rt.runFrames(2, 0.02f);
  EXPECT_EQ(rt.findObject("good")->getComponent<Counter>()->updates, 2);
}

TEST(SceneDocument, DocumentsThatDoNotParseOrDoNotExistAreReported) {
  FixtureResources res;
  testing_support::LogCapture log;
  Runtime rt;
  // Made before the failing loads, so that the last check can tell whether any of them cleared the
  // scene.
  GameObject::create("stays");
  EXPECT_FALSE(SceneManager::get().loadScene("Broken"));
  EXPECT_TRUE(log.contains("Scenes/Broken.json: cannot parse"));
  EXPECT_FALSE(SceneManager::get().loadScene("Nowhere"));
  EXPECT_TRUE(log.contains("no scene 'Nowhere'"));
  // A template that cannot be found gives a null result as well as a log line, so callers have to
  // check the pointer.
  EXPECT_EQ(instantiate("Prefabs/none"), nullptr);
  EXPECT_TRUE(log.contains("instantiate: no template 'Prefabs/none'"));
  EXPECT_NE(rt.findObject("stays"), nullptr) << "a failed load keeps the current scene";
}

TEST(SceneDocument, TransformReadersCanBeAddedForOtherMembers) {
  FixtureResources res;
  testing_support::LogCapture log;
  Runtime rt;
  // The reader is called for an object that has a member of this name, with a FieldReader over
  // that member's value.
  TransformReaders::add("flat", [](GameObject& g, FieldReader& r) {
    glm::vec2 p{0.0f};
    // The position is set only if `at` was read. The two numbers fill x and y, and z is 0: [4, 5]
    // becomes (4, 5, 0).
    if (r.read("at", p)) g.transform()->setLocalPosition({p, 0.0f});
  });
  // `extra` is there because the reader never asks for it; a field left unread is what gets
  // reported as unknown.
  Json doc = Json::parse(R"({"objects": [{"name": "a", "flat": {"at": [4, 5], "extra": 1}}]})");
  // No such file is involved: the second argument is the name that messages begin with.
  auto roots = DocumentBuilder::buildScene(doc, "inline.json");
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_EQ(roots[0]->transform()->localPosition(), glm::vec3(4, 5, 0));
  EXPECT_TRUE(log.contains("inline.json: objects[0].flat.extra: unknown field"));
}

}  // namespace
