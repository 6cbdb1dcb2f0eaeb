// Off-screen renders of meshes: lighting, shaders, mirrored transforms, culling masks, cameras
// by depth and viewport rectangles, checked by pixel values.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "tests/support/RenderFixture.h"

using namespace engine;
using testing_support::near;

namespace {

class MeshRender : public testing_support::RenderFixture {
 protected:
  MeshRenderer* addCube(std::shared_ptr<Material> material, Color color = Color(1.0f), int layer = 0) {
    auto* go = GameObject::create("Cube");
    go->setLayer(layer);
    auto* r = go->addComponent<MeshRenderer>();
    r->setMesh(makeCube(2.0f, color));
    r->setMaterial(std::move(material));
    return r;
  }
  void lightFrom(glm::vec3 travel) {
    Shader::setGlobalVector("_LightDirection", glm::vec4(travel, 0.0f));
    Shader::setGlobalColor("_LightColor", {0.6f, 0.6f, 0.6f, 1.0f});
    Shader::setGlobalColor("_AmbientColor", {0.2f, 0.2f, 0.2f, 1.0f});
  }
  static constexpr int kMid = kSize / 2;
};

TEST_F(MeshRender, LitCubeFaceTowardTheLightIsBrightAndTheOthersAmbient) {
  makeCamera();
  addCube(Material::create("Lit/VertexColor"), {1, 0.5f, 0, 1});
  struct Case {
    glm::vec3 light;
    glm::ivec4 centre;
  } cases[] = {
      {{0, 0, 1}, {204, 102, 0, 255}},  // light travels away from the camera: front face fully lit
      {{0, 0, -1}, {51, 26, 0, 255}},   // from behind: ambient only
      {{1, 0, 0}, {51, 26, 0, 255}},    // grazing: ambient only
  };
  for (const Case& c : cases) {
    lightFrom(c.light);
    Image img = frame();
    ASSERT_EQ(img.width, kSize);
    EXPECT_TRUE(near(px(img, kMid, kMid), c.centre))
        << "light " << c.light.x << "," << c.light.y << "," << c.light.z;
    EXPECT_TRUE(near(px(img, 1, 1), {0, 0, 0, 255})) << "background";
  }
}

TEST_F(MeshRender, TurnedCubeShowsTwoFacesLitByTheirAngle) {
  makeCamera({0, 0, -6});
  auto* cube = addCube(Material::create("Lit/VertexColor"));
  cube->transform()->setEulerAngles({0, 45, 0});  // front face turns to the left of the view
  lightFrom({1, 0, 0});                           // travels right: lights faces looking left
  Image img = frame();
  const glm::ivec4 left = px(img, kMid - 6, kMid), right = px(img, kMid + 6, kMid);
  EXPECT_GT(left.r, 150);
  EXPECT_TRUE(near(right, {51, 51, 51, 255}));
}

TEST_F(MeshRender, MirroredTransformDrawsItsOutsideFaces) {
  makeCamera();
  lightFrom({0, 0, 1});
  auto* cube = addCube(Material::create("Lit/VertexColor"));
  const glm::ivec4 plain = px(frame(), kMid, kMid);
  for (glm::vec3 scale : {glm::vec3(-1, 1, 1), glm::vec3(1, -1, 1), glm::vec3(-1, -1, -1)}) {
    cube->transform()->setLocalScale(scale);
    EXPECT_TRUE(near(px(frame(), kMid, kMid), plain))
        << "scale " << scale.x << "," << scale.y << "," << scale.z;
  }
}

TEST_F(MeshRender, BuiltinShadersColourAsNamed) {
  makeCamera({0, 0, -5}, {0, 0, 1, 1});
  lightFrom({0, 0, -1});  // from behind: lit shaders show ambient only
  auto* cube = addCube(nullptr);
  struct Case {
    const char* shader;
    Color color;
    Color emission;
    glm::ivec4 centre;
  } cases[] = {
      {"Unlit/Color", {0.2f, 0.4f, 0.6f, 1}, {}, {51, 102, 153, 255}},
      {"Lit/VertexColor", {1, 1, 1, 1}, {}, {51, 51, 51, 255}},
      {"Emission", {1, 1, 1, 1}, {0.5f, 0, 0, 1}, {178, 51, 51, 255}},
      {"Transparent", {1, 0, 0, 0.5f}, {}, {128, 0, 128, 255}},  // half over the blue background
      {"Heatmap", {0, 1, 0, 1}, {}, {0, 255, 0, 255}},
  };
  for (const Case& c : cases) {
    auto m = Material::create(c.shader);
    ASSERT_TRUE(m) << c.shader;
    m->setColor(c.color);
    m->setColor("_EmissionColor", c.emission);
    cube->setMaterial(m);
    EXPECT_TRUE(near(px(frame(), kMid, kMid), c.centre, 3)) << c.shader;
  }
}

TEST_F(MeshRender, GlobalValueReachesMaterialsThatDoNotSetIt) {
  makeCamera();
  auto own = Material::create("Emission");
  own->setColor({0, 0, 0, 1});
  addCube(own);
  Shader::setGlobalColor("_EmissionColor", {0, 0.8f, 0, 1});
  EXPECT_TRUE(near(px(frame(), kMid, kMid), {0, 204, 0, 255}));
  own->setColor("_EmissionColor", {0.8f, 0, 0, 1});  // the material's own value wins
  EXPECT_TRUE(near(px(frame(), kMid, kMid), {204, 0, 0, 255}));
}

TEST_F(MeshRender, CullingMaskLeavesOutOtherLayers) {
  Camera* cam = makeCamera();
  auto m = Material::create("Unlit/Color");
  addCube(m, Color(1.0f), 3);
  cam->cullingMask = ~(1u << 3);
  EXPECT_TRUE(near(px(frame(), kMid, kMid), {0, 0, 0, 255}));
  cam->cullingMask = 1u << 3;
  EXPECT_TRUE(near(px(frame(), kMid, kMid), {255, 255, 255, 255}));
}

TEST_F(MeshRender, CamerasDrawByDepthAndInsetsClearOnlyTheirRectangle) {
  Camera* full = makeCamera({0, 0, -5}, {1, 0, 0, 1});
  Camera* inset = makeCamera({0, 0, -5}, {0, 1, 0, 1});
  inset->rect = {0.5f, 0.5f, 0.5f, 0.5f};
  struct Case {
    float fullDepth, insetDepth;
    glm::ivec4 topRight;
  } cases[] = {
      {0, 1, {0, 255, 0, 255}},  // the inset draws last, over the full view
      {1, 0, {255, 0, 0, 255}},  // the full view draws last and covers it
  };
  for (const Case& c : cases) {
    full->depth = c.fullDepth;
    inset->depth = c.insetDepth;
    Image img = frame();
    EXPECT_TRUE(near(px(img, kSize - 4, kSize - 4), c.topRight));
    EXPECT_TRUE(near(px(img, 4, 4), {255, 0, 0, 255}));
  }
}

TEST_F(MeshRender, SubMeshesDrawWithTheirOwnMaterials) {
  makeCamera();
  auto mesh = std::make_shared<Mesh>();
  // Two quads side by side, facing the camera, one per sub-mesh.
  mesh->setVertices(
      {{-2, -1, 0}, {-2, 1, 0}, {0, 1, 0}, {0, -1, 0}, {0, -1, 0}, {0, 1, 0}, {2, 1, 0}, {2, -1, 0}});
  mesh->setSubMeshCount(2);
  ASSERT_TRUE(mesh->setTriangles({0, 1, 2, 0, 2, 3}, 0));
  ASSERT_TRUE(mesh->setTriangles({4, 5, 6, 4, 6, 7}, 1));
  auto red = Material::create("Unlit/Color"), blue = Material::create("Unlit/Color");
  red->setColor({1, 0, 0, 1});
  blue->setColor({0, 0, 1, 1});
  auto* r = GameObject::create("Quads")->addComponent<MeshRenderer>();
  r->setMesh(mesh);
  r->setMaterials({red, blue});
  Image img = frame();
  EXPECT_TRUE(near(px(img, kMid - 8, kMid), {255, 0, 0, 255}));
  EXPECT_TRUE(near(px(img, kMid + 8, kMid), {0, 0, 255, 255}));
  EXPECT_EQ(render_->drawCallsLastFrame(), 2);
}

TEST_F(MeshRender, CameraSkipsMeshesWhollyOutOfViewAndKeepsThoseCrossingItsEdge) {
  Camera* cam = makeCamera();  // at z = -5 looking +Z: about 2.9 m either side at z = 0
  auto* cube = addCube(Material::create("Unlit/Color"));
  struct Case {
    const char* what;
    bool orthographic;
    glm::vec3 position, scale, euler;
    int draws;
  } cases[] = {
      {"in view", false, {0, 0, 0}, {1, 1, 1}, {}, 1},
      {"off to the side", false, {20, 0, 0}, {1, 1, 1}, {}, 0},
      {"behind the camera", false, {0, 0, -20}, {1, 1, 1}, {}, 0},
      {"beyond the far plane", false, {0, 0, 2000}, {1, 1, 1}, {}, 0},
      {"across the right edge", false, {3.5f, 0, 0}, {1, 1, 1}, {}, 1},
      // Long along local Z, turned to lie along X: only its end reaches into view.
      {"turned bar across the edge", false, {12, 0, 0}, {0.1f, 0.1f, 10}, {0, 90, 0}, 1},
      {"orthographic, off to the side", true, {20, 0, 0}, {1, 1, 1}, {}, 0},
      {"orthographic, across the edge", true, {5.5f, 0, 0}, {1, 1, 1}, {}, 1},
  };
  for (const Case& c : cases) {
    cam->orthographic = c.orthographic;
    cube->transform()->setPosition(c.position);
    cube->transform()->setLocalScale(c.scale);
    cube->transform()->setEulerAngles(c.euler);
    Image img = frame();
    EXPECT_EQ(render_->drawCallsLastFrame(), c.draws) << c.what;
    // Whatever is kept shows on the right edge or in the middle.
    if (c.draws)
      EXPECT_TRUE(near(px(img, c.position.x > 0 ? kSize - 1 : kMid, kMid), {255, 255, 255, 255})) << c.what;
  }
}

// A hilly, many-coloured ground of n x n cells over [-4, 4] in x and z, rows of cells in order.
std::shared_ptr<Mesh> groundMesh(int n) {
  std::vector<glm::vec3> vertices;
  std::vector<Color32> colors;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      const float x = -4.0f + 8.0f * static_cast<float>(i) / static_cast<float>(n);
      const float z = -4.0f + 8.0f * static_cast<float>(j) / static_cast<float>(n);
      vertices.push_back({x, 0.4f * std::sin(1.7f * x) * std::cos(1.3f * z), z});
      colors.push_back(Color32(static_cast<uint8_t>(i * 37), static_cast<uint8_t>(j * 53), 200, 255));
    }
  std::vector<uint32_t> triangles;
  const auto at = [n](int i, int j) { return static_cast<uint32_t>(j * (n + 1) + i); };
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
      triangles.insert(triangles.end(),
                       {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i + 1, j)});
  auto mesh = std::make_shared<Mesh>();
  mesh->setVertices(std::move(vertices));
  mesh->setColors(std::move(colors));
  mesh->setTriangles(std::move(triangles));
  mesh->recalculateNormals();
  return mesh;
}

TEST_F(MeshRender, CullRunsDrawTheSamePictureFromFewerTriangles) {
  Camera* cam = makeCamera();
  lightFrom({0.3f, -1, 0.5f});
  auto* go = GameObject::create("Ground");
  auto* ground = go->addComponent<MeshRenderer>();
  std::shared_ptr<Mesh> mesh = groundMesh(16);  // 512 triangles
  ground->setMesh(mesh);
  ground->setMaterial(Material::create("Lit/VertexColor"));
  GLuint query = 0;
  glGenQueries(1, &query);
  // The picture and the triangles sent to the GPU, with the mesh cut in runs of `run` or not.
  auto draw = [&](int run, GLuint* sent) {
    mesh->setCullRun(run);
    glBeginQuery(GL_PRIMITIVES_GENERATED, query);
    Image img = frame();
    glEndQuery(GL_PRIMITIVES_GENERATED);
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, sent);
    return img;
  };
  struct View {
    const char* what;
    glm::vec3 position, euler;
    bool whole;  // every triangle in view
  } views[] = {
      {"all of it from above", {0, 9, 0}, {90, 0, 0}, true},
      {"low over one corner, looking across", {-4.5f, 0.6f, -4.5f}, {10, 45, 0}, false},
      {"close over the middle", {0, 1.5f, 0}, {60, 20, 0}, false},
      {"on the west edge, looking north", {-4, 1, 0}, {25, 0, 0}, false},
  };
  for (const View& v : views) {
    cam->transform()->setPosition(v.position);
    cam->transform()->setEulerAngles(v.euler);
    GLuint all = 0, culled = 0;
    const Image want = draw(0, &all), got = draw(16, &culled);
    EXPECT_EQ(all, 512u) << v.what;
    EXPECT_EQ(got.pixels, want.pixels) << v.what;
    if (v.whole)
      EXPECT_EQ(culled, all) << v.what;
    else
      EXPECT_LT(culled, all) << v.what;
  }
  // A vertex of a run out of view raised into view: that run's box follows the edit.
  cam->transform()->setPosition({0, 1.5f, -6});
  cam->transform()->setEulerAngles({-40, 0, 0});  // looking up, the ground below the view
  GLuint sent = 0;
  const Image before = draw(16, &sent);
  EXPECT_EQ(sent, 0u);
  std::vector<glm::vec3> raised = mesh->vertices();
  raised[static_cast<size_t>(8 * 17 + 8)].y = 6.0f;  // a spike in the middle
  mesh->setVertices(std::move(raised));
  const Image spiked = draw(16, &sent);
  GLuint all = 0;
  EXPECT_GT(sent, 0u);
  EXPECT_EQ(spiked.pixels, draw(0, &all).pixels);
  EXPECT_NE(spiked.pixels, before.pixels);
  glDeleteQueries(1, &query);
}

TEST_F(MeshRender, ProjectedCornerLandsOnItsPixel) {
  Camera* cam = makeCamera();
  auto m = Material::create("Unlit/Color");
  auto* cube = addCube(m);
  cube->transform()->setPosition({1.0f, 0.5f, 0.0f});
  // The front face's lower-left corner: just inside it is white, just outside is background.
  glm::vec3 s = cam->worldToScreenPoint({0.0f, -0.5f, -1.0f});
  Image img = frame();
  EXPECT_TRUE(near(px(img, static_cast<int>(s.x) + 2, static_cast<int>(s.y) + 2), {255, 255, 255, 255}));
  EXPECT_TRUE(near(px(img, static_cast<int>(s.x) - 2, static_cast<int>(s.y) - 2), {0, 0, 0, 255}));
}

}  // namespace
