// Material properties and global shader values, without a GL context.
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

// A getter answers only for a value stored under its own kind. A name that was never set, or was
// set as another kind, gives zero or null instead of failing.
TEST(Material, PropertiesReadBackByNameWithShaderDefaultsWhenUnset) {
  auto m = Material::create("Emission");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->color(), Color(1.0f)) << "the shader's default colour";
  m->setColor({0.1f, 0.2f, 0.3f, 1});
  m->setFloat("_Glow", 2.5f);
  m->setVector("_Open", {1, 0, 0, 0});
  auto tex = std::make_shared<Texture2D>(1, 1);
  m->setMainTexture(tex);
  EXPECT_EQ(m->color(), Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_FLOAT_EQ(m->getFloat("_Glow"), 2.5f);
  EXPECT_EQ(m->getVector("_Open"), glm::vec4(1, 0, 0, 0));
  EXPECT_EQ(m->mainTexture(), tex);
  // _Open holds the vector (1, 0, 0, 0), so a getter that fell back on the first component would
  // return 1 here.
  EXPECT_FLOAT_EQ(m->getFloat("_Open"), 0.0f) << "a property of another kind reads as zero";
  EXPECT_EQ(m->getTexture("_Missing"), nullptr);
}

TEST(Material, ClonesAreIndependent) {
  auto a = Material::create("Sprite");
  // The clone keeps the same shader object but has its own property values, so tinting b red must
  // leave a at the default white.
  auto b = a->clone();
  b->setColor({1, 0, 0, 1});
  EXPECT_EQ(a->color(), Color(1.0f));
  EXPECT_EQ(b->shader(), a->shader());
}

TEST(Material, QueueComesFromTheShaderUnlessSet) {
  EXPECT_EQ(Material::create("Lit/VertexColor")->renderQueue(), 2000);
  auto t = Material::create("Transparent");
  EXPECT_EQ(t->renderQueue(), 3000);
  t->setRenderQueue(3100);
  EXPECT_EQ(t->renderQueue(), 3100);
}

TEST(Material, UnknownShaderIsNullWithALogLine) {
  // The capture has to exist before create runs, or the log line is missed.
  testing_support::LogCapture log;
  EXPECT_EQ(Material::create("No/Such"), nullptr);
  EXPECT_TRUE(log.contains("no shader named 'No/Such'"));
}

// Globals outlive a single call and are shared by name and id: a write through either is seen by
// the other. The test ends with clearGlobals, which also keeps its values from reaching later
// tests in the same process.
TEST(ShaderGlobals, IdsAreStableAndValuesShared) {
  const int id = Shader::propertyToId("_OpenSonar");
  EXPECT_EQ(Shader::propertyToId("_OpenSonar"), id);
  EXPECT_EQ(Shader::propertyName(id), "_OpenSonar");
  Shader::setGlobalVector("_OpenSonar", {1, 0, 0, 0});
  EXPECT_EQ(Shader::getGlobalVector("_OpenSonar"), glm::vec4(1, 0, 0, 0));
  Shader::setGlobal(id, glm::vec4(0));
  EXPECT_EQ(Shader::getGlobalVector("_OpenSonar"), glm::vec4(0));
  Shader::setGlobalFloat("_Open", 1.0f);
  EXPECT_FLOAT_EQ(Shader::getGlobalFloat("_Open"), 1.0f);
  Shader::clearGlobals();
  EXPECT_FLOAT_EQ(Shader::getGlobalFloat("_Open"), 0.0f);
}

TEST(SpriteSheet, TilesAreNumberedRowByRowFromTheTopLeft) {
  auto tex = std::make_shared<Texture2D>(30, 20);  // 3 x 2 tiles of 10, a 0-pixel remainder
  // With 10 as the last argument, a 10-pixel tile measures 1 x 1 units.
  auto tiles = cutSpriteSheet(tex, 10, 10, 10);
  ASSERT_EQ(tiles.size(), 6u);
  // Rectangles count y up from the bottom of the texture, while tiles are numbered from the top.
  // In a texture 20 high the top row therefore starts at y = 10 and the second row, tiles 3 to 5,
  // at y = 0.
  EXPECT_EQ(tiles[0].rect.x, 0);
  EXPECT_EQ(tiles[0].rect.y, 10) << "tile 0 is the top-left one";
  EXPECT_EQ(tiles[2].rect.x, 20);
  EXPECT_EQ(tiles[3].rect.y, 0);
  // uvRect is the lower-left corner followed by the upper-right one, not a corner and a size:
  // pixels (20, 0) to (30, 10) of 30 x 20 give 20/30, 0, 1, 0.5.
  EXPECT_EQ(tiles[5].uvRect(), glm::vec4(20.0f / 30, 0, 1, 0.5f));
  EXPECT_EQ(tiles[0].size(), glm::vec2(1, 1));
  EXPECT_EQ(cutSpriteSheet(std::make_shared<Texture2D>(25, 10), 10, 10).size(), 2u)
      << "partial tiles left out";
  testing_support::LogCapture log;
  // A zero tile size or a null texture yields an empty list.
  EXPECT_TRUE(cutSpriteSheet(tex, 0, 10).empty());
  EXPECT_TRUE(cutSpriteSheet(nullptr, 10, 10).empty());
}

}  // namespace
