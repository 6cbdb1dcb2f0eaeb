/*
 * Tests loading resources by path without extension: text, JSON and images each come back as
 * shared pointers, and a failure gives null and a log line. The cache behind the calls is shared
 * by all of them but keeps nothing alive itself. The fixture object at the top of each test
 * supplies the resource folder, so it has to be created before the first load.
 */
#include "engine/platform/Resources.h"

#include <gtest/gtest.h>

#include "tests/engine/scene/SceneTestTypes.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

TEST(Resources, EachKindLoadsThroughItsLoader) {
  scene_test::FixtureResources res;
  auto text = Resources::text("Text/greeting");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "ahoy\n");
  auto json = Resources::json("Prefabs/Harbour/lid");
  ASSERT_TRUE(json);
  EXPECT_EQ(json->json["objects"][0]["name"], "lid");
  auto image = Resources::image("Images/pixels");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->height, 1);
  // Two pixels of four bytes: opaque red, then blue with alpha 128, which shows that the alpha is
  // kept as stored.
  EXPECT_EQ(image->rgba, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
}

TEST(Resources, TheCacheSharesLiveResourcesWithoutOwningThem) {
  scene_test::FixtureResources res;
  auto a = Resources::text("Text/greeting");
  // This compares pointers: a leading slash is ignored, and both spellings reach the same live
  // object.
  EXPECT_EQ(Resources::text("/Text/greeting"), a);
  // A weak pointer does not keep the text alive, so once a is reset it expires only if the cache
  // holds no owning pointer either.
  std::weak_ptr<const TextAsset> weak = a;
  a.reset();
  EXPECT_TRUE(weak.expired()) << "nobody holds it: the cache let it go";
  EXPECT_TRUE(Resources::text("Text/greeting"));
}

TEST(Resources, FailuresAndDuplicatePathsAreReported) {
  scene_test::FixtureResources res;
  testing_support::LogCapture log;
  EXPECT_FALSE(Resources::text("Text/none"));
  EXPECT_TRUE(log.contains("resource 'Text/none' not found"));
  EXPECT_FALSE(Resources::image("Images/notpng"));
  EXPECT_TRUE(log.contains("notpng.png: not a readable PNG"));
  // A path that climbs out with ".." is refused, although "Text/greeting" itself loads.
  EXPECT_FALSE(Resources::text("../resources/Text/greeting"));

  auto both = Resources::text("Text/twice");
  ASSERT_TRUE(both);
  EXPECT_EQ(both->text, "one");
  EXPECT_TRUE(log.contains("duplicate resource path 'Text/twice'", LogLevel::Warning));

  // An object made in code is served under its path like a loaded one, as the same pointer. A
  // second one under that path is turned away and the first stays.
  auto made = std::make_shared<const ImageAsset>(ImageAsset{1, 1, {1, 2, 3, 4}});
  EXPECT_TRUE(Resources::add("Generated/dot", made));
  EXPECT_EQ(Resources::image("Generated/dot"), made);
  auto other = std::make_shared<const ImageAsset>();
  EXPECT_FALSE(Resources::add("Generated/dot", other));
  EXPECT_TRUE(log.contains("duplicate resource path 'Generated/dot'"));
}

}  // namespace
