// The engine's scene components read from documents: each type with its fields set, bad fields
// reported with the component still built, and a scene document drawn lit off-screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/EngineComponentTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/Outline.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/lighting/Light.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/GridLayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/DocumentBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/water/WaterSurface.h"
#include "tests/engine/scene/SceneTestTypes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RenderFixture.h"

using namespace engine;
using testing_support::LogCapture;

namespace {

// Registers the engine's component types once per process, however many tests call it. The call
// hangs on the initialisation of a function-local static, which C++ runs a single time.
void registerOnce() {
  // The comma expression runs the registration and then yields true, which gives the static a
  // value to be initialised with.
  static bool done = (registerEngineComponents(), true);
  (void)done;
}

// Builds one object holding the component `json` and returns it.
GameObject* buildWith(const std::string& component) {
  // The component text is pasted in unchanged, so it must be a complete JSON object. It always
  // lands at objects[0].components[0], the path that the bad-field test looks for in the log.
  const Json doc =
      Json::parse(R"({"name": "t", "objects": [{"name": "holder", "components": [)" + component + "]}]}");
  auto roots = DocumentBuilder::buildScene(doc, "fields.json");
  // Null means that no root object was built; callers assert on it before using the pointer.
  return roots.empty() ? nullptr : roots[0];
}

// Pairs a component's JSON with the checks on the object built from it. The checks return void
// because a failing ASSERT leaves its function with a plain return; it leaves just the lambda, and
// the calling loop goes on to its log check and cleanup.
struct FieldCase {
  const char* json;
  std::function<void(GameObject&)> check;
};

// To cover another field, add it to the JSON and to the check beneath: a field the component does
// not know is logged as an error, and the test that walks this table fails on any error.
const FieldCase kFieldCases[] = {
    {R"({"type": "Camera", "orthographic": true, "fieldOfView": 40, "orthographicSize": 3, "nearClipPlane": 0.1,
         "farClipPlane": 50, "depth": 2, "cullingMask": 4294967295, "clearFlags": "Depth",
         "backgroundColor": [0.1, 0.2, 0.3, 0.4], "rect": [0, 0.25, 0.5, 0.75]})",
     [](GameObject& g) {
       auto* c = g.getComponent<Camera>();
       // Leaves the lambda if the component was not built, before the pointer is used.
       ASSERT_TRUE(c);
       EXPECT_TRUE(c->orthographic);
       EXPECT_FLOAT_EQ(c->fieldOfView, 40);
       EXPECT_FLOAT_EQ(c->orthographicSize, 3);
       EXPECT_FLOAT_EQ(c->nearClipPlane, 0.1f);
       EXPECT_FLOAT_EQ(c->farClipPlane, 50);
       EXPECT_FLOAT_EQ(c->depth, 2);
       // 4294967295 is 2^32 - 1, all 32 bits set. It does not fit a signed 32-bit int, so the mask
       // has to be read as unsigned.
       EXPECT_EQ(c->cullingMask, 0xFFFFFFFFu);
       EXPECT_EQ(c->clearFlags, ClearFlags::Depth);
       EXPECT_EQ(c->backgroundColor, Color(0.1f, 0.2f, 0.3f, 0.4f));
       // The array is x, y, width, height, so 0.25 at index 1 is y and 0.75 at index 3 is the
       // height.
       EXPECT_EQ(c->rect.y, 0.25f);
       EXPECT_EQ(c->rect.height, 0.75f);
     }},
    {R"({"type": "MeshRenderer", "mesh": "cube", "material": "Unlit/Color", "color": [1, 0, 0, 1], "sortingOrder": 3})",
     [](GameObject& g) {
       auto* m = g.getComponent<MeshRenderer>();
       ASSERT_TRUE(m && m->mesh() && m->material());
       // A cube has 24 vertices, not 8: six faces with four corners each, so that corners are not
       // shared between faces.
       EXPECT_EQ(m->mesh()->vertexCount(), 24);
       EXPECT_EQ(m->material()->shader()->name(), "Unlit/Color");
       // The colour is given on the component but ends up on its material, which is where it is
       // read back.
       EXPECT_EQ(m->material()->color(), Color(1, 0, 0, 1));
       EXPECT_EQ(m->sortingOrder(), 3);
     }},
    {R"({"type": "MeshRenderer", "mesh": "quad", "color": [0, 1, 0, 1]})",
     [](GameObject& g) {
       auto* m = g.getComponent<MeshRenderer>();
       ASSERT_TRUE(m && m->mesh() && m->material());
       // One face, so four corners.
       EXPECT_EQ(m->mesh()->vertexCount(), 4);
       EXPECT_EQ(m->material()->shader()->name(), "Lit/VertexColor") << "the default for a colour alone";
     }},
    {R"({"type": "SpriteRenderer", "sprite": "Images/pixels", "color": [1, 1, 0, 1], "flipX": true, "flipY": true})",
     [](GameObject& g) {
       auto* s = g.getComponent<SpriteRenderer>();
       ASSERT_TRUE(s && s->sprite().valid());
       // The document gives no rectangle, so the width of 2 comes from the image.
       EXPECT_EQ(s->sprite().rect.width, 2);
       EXPECT_EQ(s->color(), Color(1, 1, 0, 1));
       EXPECT_TRUE(s->flipX());
       EXPECT_TRUE(s->flipY());
     }},
    {R"({"type": "GridLayer", "width": 4, "height": 3, "cellSize": [0.5, 0.25], "queue": 2500,
         "sprites": ["Images/pixels", "Images/pixels"]})",
     [](GameObject& g) {
       auto* l = g.getComponent<GridLayer>();
       ASSERT_TRUE(l);
       EXPECT_EQ(l->width(), 4);
       EXPECT_EQ(l->height(), 3);
       EXPECT_EQ(l->cellSize(), glm::vec2(0.5f, 0.25f));
       EXPECT_EQ(l->queue(), 2500);
       // Naming the same image twice gives two entries; the list keeps duplicates, so positions in
       // it match the document.
       ASSERT_EQ(l->sprites().size(), 2u);
       EXPECT_TRUE(l->sprites()[1].valid());
     }},
    {R"({"type": "Light", "lightType": "Spot", "color": [1, 0.5, 0.25], "intensity": 2, "range": 7, "spotAngle": 45})",
     [](GameObject& g) {
       auto* l = g.getComponent<Light>();
       ASSERT_TRUE(l);
       EXPECT_EQ(l->type(), LightType::Spot);
       // A colour of three numbers is accepted here, and the next Light entry shows that four are
       // as well.
       EXPECT_EQ(l->color(), glm::vec3(1, 0.5f, 0.25f));
       EXPECT_FLOAT_EQ(l->intensity(), 2);
       EXPECT_FLOAT_EQ(l->range(), 7);
       EXPECT_FLOAT_EQ(l->spotAngle(), 45);
     }},
    {R"({"type": "Light", "color": [0.5, 0.5, 1, 1]})",
     [](GameObject& g) {
       auto* l = g.getComponent<Light>();
       ASSERT_TRUE(l);
       // The document names no lightType, so the type the component was built with stays.
       EXPECT_EQ(l->type(), LightType::Point) << "unchanged";
       EXPECT_EQ(l->color(), glm::vec3(0.5f, 0.5f, 1)) << "an [r, g, b, a] colour loses its alpha";
     }},
    {R"({"type": "ParticleSystem", "emissionRate": 5, "shapeRadius": 0.5, "startSpeed": 2, "startLifetime": 3,
         "startSize": 0.4, "startColor": [1, 1, 1, 0.5], "gravity": [0, -9.8, 0], "maxParticles": 50,
         "material": "Transparent"})",
     [](GameObject& g) {
       auto* p = g.getComponent<ParticleSystem>();
       ASSERT_TRUE(p && p->material);
       EXPECT_FLOAT_EQ(p->emissionRate, 5);
       EXPECT_FLOAT_EQ(p->shapeRadius, 0.5f);
       EXPECT_FLOAT_EQ(p->startSpeed, 2);
       EXPECT_FLOAT_EQ(p->startLifetime, 3);
       EXPECT_FLOAT_EQ(p->startSize, 0.4f);
       EXPECT_EQ(p->startColor, glm::vec4(1, 1, 1, 0.5f));
       EXPECT_EQ(p->gravity, glm::vec3(0, -9.8f, 0));
       EXPECT_EQ(p->maxParticles, 50);
       // The material is given by name alone, and the name selects its shader.
       EXPECT_EQ(p->material->shader()->name(), "Transparent");
     }},
    {R"({"type": "LineRenderer", "positions": [[0, 0, 0], [1, 2, 3]], "useWorldSpace": false, "startWidth": 0.3,
         "endWidth": 0.1, "colorGradient": [{"position": 1, "color": [0, 0, 1, 1]}, {"position": 0, "color": [1, 0, 0, 1]}]})",
     [](GameObject& g) {
       auto* l = g.getComponent<LineRenderer>();
       ASSERT_TRUE(l);
       ASSERT_EQ(l->positions.size(), 2u);
       EXPECT_EQ(l->positions[1], glm::vec3(1, 2, 3));
       EXPECT_FALSE(l->useWorldSpace);
       EXPECT_FLOAT_EQ(l->startWidth, 0.3f);
       EXPECT_FLOAT_EQ(l->endWidth, 0.1f);
       // The document lists the key at position 1 first. Red at 0 and blue at 1 show that keys are
       // placed by their position and not by their order in the list.
       EXPECT_EQ(l->colorGradient.evaluate(0), glm::vec4(1, 0, 0, 1));
       EXPECT_EQ(l->colorGradient.evaluate(1), glm::vec4(0, 0, 1, 1));
     }},
    {R"({"type": "Outline", "color": [1, 0, 1, 1], "width": 4})",
     [](GameObject& g) {
       auto* o = g.getComponent<Outline>();
       ASSERT_TRUE(o);
       EXPECT_EQ(o->color, glm::vec4(1, 0, 1, 1));
       EXPECT_FLOAT_EQ(o->width, 4);
     }},
    {R"({"type": "WaterSurface", "color": [0, 0.3, 0.4, 1],
         "waves": [{"direction": [0, 1], "wavelength": 20, "amplitude": 1.5, "steepness": 0.3, "speed": 4}]})",
     [](GameObject& g) {
       auto* w = g.getComponent<WaterSurface>();
       ASSERT_TRUE(w && w->material());
       EXPECT_EQ(w->material()->color, glm::vec4(0, 0.3f, 0.4f, 1));
       // Exactly one wave: the surface has the waves of the document and no others besides.
       ASSERT_EQ(w->material()->waves.waves().size(), 1u);
       const GerstnerWave& wave = w->material()->waves.waves()[0];
       EXPECT_EQ(wave.direction, glm::vec2(0, 1));
       EXPECT_FLOAT_EQ(wave.wavelength, 20);
       EXPECT_FLOAT_EQ(wave.amplitude, 1.5f);
       EXPECT_FLOAT_EQ(wave.steepness, 0.3f);
       EXPECT_FLOAT_EQ(wave.speed, 4);
       // With one wave of amplitude 1.5 the surface of an object at the origin should not drop
       // below -1.5; the bound of -1.6 leaves 0.1 of slack.
       EXPECT_GT(w->heightAt(0, 0, 0), -1.6f);
     }},
    {R"({"type": "AudioSource", "clip": "sounds/blip", "loop": true, "volume": 0.5, "mute": true})",
     [](GameObject& g) {
       auto* a = g.getComponent<AudioSource>();
       // The clip is checked too, since a name that cannot be found leaves the component in place
       // and only logs a message.
       ASSERT_TRUE(a && a->clip());
       EXPECT_TRUE(a->loop());
       EXPECT_FLOAT_EQ(a->volume(), 0.5f);
       EXPECT_TRUE(a->mute());
     }},
    {R"({"type": "Rigidbody", "mass": 3, "drag": 0.5, "angularDrag": 0.2, "useGravity": false, "isKinematic": true,
         "continuousCollision": true, "centerOfMass": [0, 1, 0]})",
     [](GameObject& g) {
       auto* b = g.getComponent<Rigidbody>();
       ASSERT_TRUE(b);
       EXPECT_FLOAT_EQ(b->mass(), 3);
       EXPECT_FLOAT_EQ(b->drag(), 0.5f);
       EXPECT_FLOAT_EQ(b->angularDrag(), 0.2f);
       EXPECT_FALSE(b->useGravity());
       EXPECT_TRUE(b->isKinematic());
       EXPECT_TRUE(b->continuousCollision());
       // Read back after a frame has run, so the value has also survived the creation and stepping
       // of the body.
       EXPECT_EQ(b->centerOfMass(), glm::vec3(0, 1, 0));
     }},
    {R"({"type": "BoxCollider", "isTrigger": true, "center": [0, 0.5, 0], "size": [2, 1, 3]})",
     [](GameObject& g) {
       auto* c = g.getComponent<BoxCollider>();
       ASSERT_TRUE(c);
       EXPECT_TRUE(c->isTrigger());
       EXPECT_EQ(c->center(), glm::vec3(0, 0.5f, 0));
       EXPECT_EQ(c->size(), glm::vec3(2, 1, 3));
     }},
    {R"({"type": "SphereCollider", "radius": 2, "center": [1, 0, 0]})",
     [](GameObject& g) {
       auto* c = g.getComponent<SphereCollider>();
       ASSERT_TRUE(c);
       EXPECT_FLOAT_EQ(c->radius(), 2);
       EXPECT_EQ(c->center(), glm::vec3(1, 0, 0));
     }},
    {R"({"type": "CapsuleCollider", "radius": 0.25, "height": 3, "direction": 2})",
     [](GameObject& g) {
       auto* c = g.getComponent<CapsuleCollider>();
       ASSERT_TRUE(c);
       EXPECT_FLOAT_EQ(c->radius(), 0.25f);
       EXPECT_FLOAT_EQ(c->height(), 3);
       // Axes are numbered 0 for X, 1 for Y and 2 for Z, so this capsule lies along Z.
       EXPECT_EQ(c->direction(), 2);
     }},
    {R"({"type": "MeshCollider", "mesh": "cube", "convex": true})",
     [](GameObject& g) {
       auto* c = g.getComponent<MeshCollider>();
       ASSERT_TRUE(c && c->mesh());
       EXPECT_TRUE(c->convex());
       // The same built-in mesh name works for a collider as for a renderer. Its 24 vertices are
       // six faces of four corners, and its 36 indices are six faces of two triangles with three
       // corners each.
       EXPECT_EQ(c->mesh()->vertices.size(), 24u);
       EXPECT_EQ(c->mesh()->indices.size(), 36u);
     }},
};

// Holds the resources and the runtime for the component tests. Members are built in declaration
// order before the constructor body, so the runtime exists when physics is installed on it, and
// they are destroyed in reverse, the runtime first.
class EngineComponents : public ::testing::Test {
 protected:
  EngineComponents() {
    registerOnce();
    // Done before any test body runs, because the table builds rigid bodies and colliders that are
    // then stepped.
    PhysicsWorld::install(runtime);
  }
  scene_test::FixtureResources resources;
  Runtime runtime;
};

TEST_F(EngineComponents, EachTypeLoadsWithItsFieldsSet) {
  for (const FieldCase& c : kFieldCases) {
    // Adds the case's JSON to any failure below, including those raised inside the check lambda,
    // which would otherwise not tell which entry failed.
    SCOPED_TRACE(c.json);
    // A new capture for each entry, so an error from one case is not counted against the next.
    LogCapture log;
    GameObject* g = buildWith(c.json);
    ASSERT_TRUE(g);
    runtime.runFrame(0.02f);  // awake, enable and a step: the settings hold once running
    c.check(*g);
    // No errors at all means that every field in the JSON was known and accepted, including any
    // the check does not compare.
    EXPECT_EQ(log.count(LogLevel::Error), 0) << (log.lines().empty() ? "" : log.lines()[0].text);
    // Removed at once so that the next case starts without this object's collider, light or camera
    // in the world.
    destroyImmediate(g);
  }
}

TEST_F(EngineComponents, BadFieldsAreReportedAndTheComponentStaysWithTheRest) {
  // Each case gives one fault, the message expected for it and a check on what survived. The value
  // alone does not always tell: a cullingMask of -1 forced into 32 bits would equal the 0xFFFFFFFF
  // that is kept, so there only the message shows the refusal.
  struct Case {
    const char* json;
    const char* message;
    std::function<void(GameObject&)> rest;  // what was still read
  } cases[] = {
      {R"({"type": "Light", "colour": [1, 1, 1], "intensity": 3})", "(Light).colour: unknown field",
       [](GameObject& g) { EXPECT_FLOAT_EQ(g.getComponent<Light>()->intensity(), 3); }},
      {R"({"type": "Light", "lightType": "Sun"})",
       "lightType: value \"Sun\" is not one of Directional, Point, Spot",
       [](GameObject& g) { EXPECT_EQ(g.getComponent<Light>()->type(), LightType::Point); }},
      {R"({"type": "Camera", "clearFlags": 1, "depth": 4})", "clearFlags: value 1 is not one of SolidColor",
       [](GameObject& g) { EXPECT_FLOAT_EQ(g.getComponent<Camera>()->depth, 4); }},
      {R"({"type": "Camera", "cullingMask": -1})", "cullingMask: value -1 has the wrong type",
       [](GameObject& g) { EXPECT_EQ(g.getComponent<Camera>()->cullingMask, 0xFFFFFFFFu); }},
      {R"({"type": "MeshRenderer", "mesh": "teapot", "material": "Unlit/Color"})",
       "mesh: no mesh named 'teapot'",
       [](GameObject& g) { EXPECT_TRUE(g.getComponent<MeshRenderer>()->material()); }},
      {R"({"type": "MeshRenderer", "mesh": "cube", "material": "NoSuchShader"})",
       "no shader named 'NoSuchShader'",
       [](GameObject& g) { EXPECT_TRUE(g.getComponent<MeshRenderer>()->mesh()); }},
      {R"({"type": "WaterSurface", "waves": [{"amplitude": 2, "height": 1}, 5]})",
       "waves[0].height: unknown field",
       [](GameObject& g) {
         // The known field of the first wave is kept even though that wave has an unknown field
         // and the next entry is not an object.
         EXPECT_FLOAT_EQ(g.getComponent<WaterSurface>()->material()->waves.waves()[0].amplitude, 2);
       }},
      {R"({"type": "WaterSurface", "waves": [5]})", "waves[0]: expected an object",
       [](GameObject& g) { EXPECT_TRUE(g.getComponent<WaterSurface>()); }},
      {R"({"type": "AudioSource", "clip": "sounds/none", "volume": 0.25})",
       "clip: no sound clip 'sounds/none'",
       [](GameObject& g) { EXPECT_FLOAT_EQ(g.getComponent<AudioSource>()->volume(), 0.25f); }},
      {R"({"type": "CapsuleCollider", "direction": 3})", "direction: an axis is 0 (X), 1 (Y) or 2 (Z)",
       [](GameObject& g) { EXPECT_EQ(g.getComponent<CapsuleCollider>()->direction(), 1); }},
      {R"({"type": "SpriteRenderer", "sprite": "Images/none"})", "sprite: no image resource 'Images/none'",
       [](GameObject& g) { EXPECT_FALSE(g.getComponent<SpriteRenderer>()->sprite().valid()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    LogCapture log;
    GameObject* g = buildWith(c.json);
    ASSERT_TRUE(g);
    // The location is checked apart from the message, because most of the expected texts start
    // after the component's path.
    EXPECT_TRUE(log.contains(std::string("fields.json: objects[0].components[0]")));
    EXPECT_TRUE(log.contains(c.message)) << (log.lines().empty() ? "no log line" : log.lines().back().text);
    // Runs before any frame, so it sees the component as the document left it.
    c.rest(*g);
    destroyImmediate(g);
    // A frame after the removal checks that the runtime goes on without the half-configured
    // component.
    runtime.runFrame(0.02f);
  }
}

// The same document tools/snapshot renders in CI: a camera, a directional light and a cube.
class LitCubeScene : public testing_support::RenderFixture {};

TEST_F(LitCubeScene, TheDocumentsCubeIsLitByItsLight) {
  if (!runtime_) return;  // skipped: no GL context
  registerOnce();
  scene_test::FixtureResources resources;
  LogCapture log;
  ASSERT_TRUE(SceneManager::of(*runtime_).loadScene("LitCube"));
  EXPECT_EQ(log.count(LogLevel::Error), 0) << (log.lines().empty() ? "" : log.lines()[0].text);
  const Image lit = frame();
  ASSERT_EQ(lit.width, kSize);
  // A pixel next to the corner, well away from the cube in the middle, shows what the camera
  // cleared to.
  EXPECT_EQ(px(lit, 1, 1), glm::ivec4(26, 26, 38, 255)) << "the camera's background colour";
  const glm::ivec4 centre = px(lit, kSize / 2, kSize / 2);
  // The light at intensity 0 leaves the default ambient (0.25) only.
  runtime_->findObject("Sun")->getComponent<Light>()->setIntensity(0.0f);
  // A second picture of the same scene, so the light's intensity is the only thing changed between
  // the two samples.
  const glm::ivec4 dark = px(frame(), kSize / 2, kSize / 2);
  // The dark red value is about 57, so the lit one must exceed roughly 117 of 255. The wide margin
  // keeps rounding and driver differences from deciding the result.
  EXPECT_GT(centre.r, dark.r + 60) << "lit " << centre.r << ", ambient only " << dark.r;
  EXPECT_GT(centre.r, centre.g);
  EXPECT_GT(centre.g, centre.b) << "the cube's orange";
  // At an ambient of 0.25 these values stand for a cube colour of about (228, 128, 52), as 228 x
  // 0.25 = 57. The tolerance of 4 absorbs rounding.
  EXPECT_TRUE(testing_support::near(dark, {57, 32, 13, 255}, 4)) << "0.25 of the cube's colour";
}

}  // namespace
