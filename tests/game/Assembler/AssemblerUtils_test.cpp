// The assembler's whole-file group loader, the one-group unwrapping and the thumbnail's rect.
#include "game/Assembler/AssemblerUtils.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "game/Dparts/GroupDpart.h"
#include "tests/game/Assembler/AssemblerSceneKit.h"

namespace {

using game::AssemblerUtils;
using game::GroupDpart;

// Writes small palette files as raw JSON into the groups folder, loads them into the running
// assembler scene and checks the group that comes back. The loader hands the group over as a
// unique_ptr, so each test owns what it loads. Every load made through the fixture reuses the one
// file g.ass, so a later call overwrites the records of an earlier one. The scene has to be open
// first, because the parts engine and the parent object both come from it.
class AssemblerUtilsScene : public assembler_test::AssemblerDesk {
 protected:
  // A palette file of the given records, loaded whole as one group under "PreShotParent".
  std::unique_ptr<GroupDpart> load(const std::string& records, int count) {
    const std::string path = game::GamePath::groupsFolder + "g.ass";
    game::IUtils::write2txt(path, "{\"dparts\":{" + records + "},\"count\":" + std::to_string(count) +
                                      ",\"import_mesh_dict\":{}}");
    return AssemblerUtils::loadGroupDpart(*assembler().dpartsEngine, game::Assembler::preShotParent.get(),
                                          path, "g");
  }
};

constexpr const char* kPart = R"({"id":0,"pos":"0^0^0","sca":"1^1^1"})";
// A record with id -1 carries its children under "group", keyed "0" and "1", and "count" agrees
// with them. Both children are the same cube record.
const std::string kGroupOfTwo =
    std::string(R"({"id":-1,"pos":"0^0^0","sca":"1^1^1","count":2,"group":{"0":)") + kPart + R"(,"1":)" +
    kPart + "}}";

TEST_F(AssemblerUtilsScene, AGroupHoldingOnlyAGroupGivesItUpAndAnythingElseStaysWhole) {
  open("Assembler");
  struct Case {
    const char* name;
    std::string records;
    int count;
    bool unwrapped;
  };
  const Case cases[] = {
      {"one group", "\"0\":" + kGroupOfTwo, 1, true},
      {"one part", std::string("\"0\":") + kPart, 1, false},
      {"a group and a part", "\"0\":" + kGroupOfTwo + ",\"1\":" + kPart, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<GroupDpart> outer = load(c.records, c.count);
    ASSERT_TRUE(outer);
    // The raw address is kept because the unwrapping takes ownership of outer. Getting the same
    // address back means the group stayed whole, a different one means its only child was returned
    // instead.
    GroupDpart* raw = outer.get();
    engine::GameObject* inner = outer->getChild(0)->getDpartObject();
    std::unique_ptr<GroupDpart> kept = AssemblerUtils::unGroupDpartIfItIsOneGroup(std::move(outer));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept.get() != raw, c.unwrapped);
    if (c.unwrapped) {
      EXPECT_EQ(kept->getDpartObject(), inner);
      // The freed group has no group above it any more and hangs directly under the parent the
      // outer one was loaded into.
      EXPECT_EQ(kept->getGroupDpart(), nullptr);
      EXPECT_EQ(kept->getChildCount(), 2);
      EXPECT_EQ(inner->parent(), game::Assembler::preShotParent.get());
    }
    kept->clear();
  }
  // A file without records still gives a group, only an empty one, while a path that cannot be
  // read gives null.
  EXPECT_EQ(load("", 0)->getChildCount(), 0);
  EXPECT_EQ(AssemblerUtils::loadGroupDpart(*assembler().dpartsEngine, nullptr, "/nowhere/x.ass", "x"),
            nullptr);
}

TEST_F(AssemblerUtilsScene, TheThumbnailIsTheRectsSizeAndWrittenWhereAsked) {
  open("Assembler", {{"ships3D/sub.ass", assembler_test::submarineText()}});
  assembler().onLoadAssemblerMap("sub");
  const std::string path = game::GamePath::customThumbnailFolder + "icon.thu";
  auto picture = AssemblerUtils::createGameObjectThumbnailImage(
      game::World::dpartParentObject.get(), assembler().shotCamera.get(), path, {0, 0, 500, 400});
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 500);
  EXPECT_EQ(picture->height(), 400);
  auto png = engine::Texture2D::fromFile(path);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width(), 500);
  // The shot camera must be left disabled once the picture is taken.
  EXPECT_FALSE(assembler().shotCamera->enabled());
}

}  // namespace
