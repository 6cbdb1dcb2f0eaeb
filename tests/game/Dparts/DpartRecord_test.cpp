/*
 * Checks how parts are written to JSON records and built from them again, singly, in nested groups
 * and as a whole assembly. One part goes through onBuilderModeSave and onBuilderModeLoad,
 * createDpartFromRecord builds whatever part a record names, and writeDparts and readDparts handle
 * the "dparts" object and its count. Parts live in a PartScene, whose container the readers fill.
 * Fresh uids come from the static counter Dpart::gUid, which the tests share. Bad records are
 * expected to cost a warning and the part concerned, not the rest of the load.
 */
#include "game/Dparts/DpartRecord.h"

#include <gtest/gtest.h>

#include <climits>

#include "game/Dparts/GroupDpart.h"
#include "game/Utils/IUtils.h"
#include "tests/game/Dparts/DpartTestSupport.h"
#include "tests/support/LogCapture.h"

using namespace game;
using dpart_test::expectVec;
using dpart_test::PartScene;
using Json = engine::Json;

namespace {

// The parse result is used without a check, so the text given here must be valid JSON.
Json parse(const char* text) { return *IUtils::parseJson(text); }

TEST(DpartRecord, WritesThePartRecordKeysInOrder) {
  PartScene scene;
  Dpart* part = scene.make("cube");
  part->setUid(7);
  part->getDpartTrans()->setLocalPosition({1, 0.5f, -2});
  part->setColor({1, 1, 1, 1}, 1);
  part->setColor({1, 0, 0, 1}, 2);
  Json record = Json::object();
  std::vector<std::string> meshes;
  part->onBuilderModeSave(record, meshes);
  // Vectors are joined with ^ and colours lose their alpha. A part without links still writes
  // "start", the head of the link list, and one without an imported mesh writes "null" and adds
  // nothing to meshes.
  EXPECT_EQ(IUtils::toJsonText(record),
            R"({"id":0,"uid":7,"mat":"normal","pos":"1^0.5^-2","rot":"0^0^0","sca":"1^1^1","m":0,)"
            R"("col1":"FFFFFF","col2":"FF0000","linked":"start","meshPoint":"null"})");
  EXPECT_TRUE(meshes.empty());
}

TEST(DpartRecord, ColoursAreClampedAndRounded) {
  // Red 2.0 is cut to 1 and gives FF, green -1 is cut to 0 and gives 00, and blue 0.5 x 255 =
  // 127.5 is rounded to 128, which is 80 in hex. The alpha is not written.
  EXPECT_EQ(DpartRecord::colorToHex({2.0f, -1.0f, 0.5f, 0.2f}), "FF0080");
}

TEST(DpartRecord, UidRules) {
  struct Case {
    const char* name;
    const char* record;
    int gUidBefore;
    int uid;  // -1: the fresh uid (gUidBefore)
    int gUidAfter;
  };
  // Loading uses up a fresh uid even when the record brings its own, so uid 3 with the counter at
  // 10 still leaves 11. A stored 500 lifts the counter to 501. The largest int is refused because
  // the counter could not go one past it.
  const Case cases[] = {
      {"a stored uid above gUid raises it", R"({"id":0,"uid":500})", 10, 500, 501},
      {"no uid takes the fresh one", R"({"id":0})", 10, 10, 11},
      {"an unreadable uid takes the fresh one", R"({"id":0,"uid":"abc"})", 10, 10, 11},
      {"a uid below gUid leaves it past the fresh one", R"({"id":0,"uid":3})", 10, 3, 11},
      {"a uid at the int limit is replaced", R"({"id":0,"uid":2147483647})", 10, 10, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture log;
    PartScene scene;
    Dpart* part = scene.make("cube");
    // Set after the part is made, so that creating the part cannot move the counter away from the
    // value the case starts with.
    Dpart::gUid = c.gUidBefore;
    part->onBuilderModeLoad(parse(c.record), *scene.container);
    EXPECT_EQ(part->uid, c.uid);
    EXPECT_EQ(Dpart::gUid, c.gUidAfter);
  }
  // The counter is static, so it is left at a high value, well clear of the small uids that the
  // records in these tests use.
  Dpart::gUid = 100000;
}

TEST(DpartRecord, AUidInUseGetsAFreshOneAndLinksFollowIt) {
  testing_support::LogCapture log;
  PartScene scene;
  Dpart* existing = scene.make("cube");
  existing->setUid(42);
  // Record 0 claims uid 42, which the existing part holds, and record 1 links to 42.
  Json assembly = parse(R"({"dparts":{
      "0":{"id":0,"uid":42,"pos":"0^0^0","rot":"0^0^0","sca":"1^1^1","linked":"start"},
      "1":{"id":0,"uid":43,"pos":"0^0^0","rot":"0^0^0","sca":"1^1^1","linked":"start,42"}},"count":2})");
  auto parts = DpartRecord::readDparts(assembly, scene.root, *scene.container);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_NE(parts[0]->uid, 42);
  EXPECT_EQ(existing->uid, 42);
  // The link is meant for the part in the same assembly, so it must follow that part to its new
  // uid and not point at the older part that kept 42.
  EXPECT_EQ(parts[1]->linkedUid, std::vector<int>{parts[0]->uid});
  EXPECT_TRUE(log.contains("already in use", engine::LogLevel::Warning));
}

TEST(DpartRecord, ReadsColoursLinksAndTheMirrorFlag) {
  struct Case {
    const char* record;
    std::vector<int> links;
    bool mirrored;
  };
  // A link that is not a number is dropped. The mirror flag counts only as the number 1 or the
  // text "1"; true and 2 leave the part without a partner.
  const Case cases[] = {
      {R"({"id":0,"linked":"start,3,7","m":1})", {3, 7}, true},
      {R"({"id":0,"linked":"start,x","m":"1"})", {}, true},
      {R"({"id":0,"m":true})", {}, false},
      {R"({"id":0,"m":2})", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    PartScene scene;
    Dpart* part = scene.make("cube");
    // A colour other than the usual one is set first, so a load that reset the slot would be
    // noticed.
    part->setColor({0, 1, 0, 1}, 1);
    part->onBuilderModeLoad(parse(c.record), *scene.container);
    EXPECT_EQ(part->linkedUid, c.links);
    EXPECT_EQ(part->getMirrorDpart() != nullptr, c.mirrored);
    EXPECT_EQ(part->getColor(1), glm::vec4(0, 1, 0, 1)) << "a missing colour leaves the slot";
  }
  PartScene scene;
  Dpart* part = scene.make("cube");
  part->setColor({0, 1, 0, 1}, 1);
  // The text "null" for a colour acts like a missing one and leaves slot 1 as it was, while slot 2
  // takes the stored blue.
  part->onBuilderModeLoad(parse(R"({"id":0,"col1":"null","col2":"0000FF","mat":"emission"})"),
                          *scene.container);
  EXPECT_EQ(part->getColor(1), glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(part->getColor(2), glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(part->getMaterialName(), "emission");
}

TEST(DpartRecord, TransformsReadBackAndAMissingScaleIsOne) {
  testing_support::LogCapture log;
  PartScene scene;
  Dpart* part = scene.make("cube");
  part->onBuilderModeLoad(parse(R"({"id":0,"pos":"1^2^3","rot":"0^90^0"})"), *scene.container);
  expectVec(part->getDpartTrans()->localPosition(), {1, 2, 3});
  expectVec(part->getDpartTrans()->localEulerAngles(), {0, 90, 0});
  expectVec(part->getDpartTrans()->localScale(), {1, 1, 1});
  EXPECT_TRUE(log.contains("has no \"sca\"", engine::LogLevel::Warning));
}

TEST(DpartRecord, AMirrorPairIsWrittenOnceAndRebuiltAsTwo) {
  PartScene scene;
  Dpart* part = scene.make("cube");
  part->getDpartTrans()->setLocalPosition({1, 0, 2});
  // The partner needs the same onBuilderModeCreate call that PartScene::make gives the first part.
  scene.container->createMirrorDPart(*part)->onBuilderModeCreate();
  Json assembly = Json::object();
  std::vector<std::string> meshes;
  DpartRecord::writeDparts(*scene.container, assembly, meshes);
  // The container holds two parts but one record is written; its "m" of 1 stands for the partner.
  EXPECT_EQ(assembly["count"], 1);
  EXPECT_EQ(assembly["dparts"]["0"]["m"], 1);

  scene.container->removeAllDpart();
  auto parts = DpartRecord::readDparts(assembly, scene.root, *scene.container);
  // Only the part that has a record is returned, while the container stores the rebuilt partner
  // too, which makes two. The partner is mirrored across z: (1, 0, 2) becomes (1, 0, -2).
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(scene.container->storedCount(), 2);
  Dpart* partner = parts[0]->getMirrorDpart();
  ASSERT_NE(partner, nullptr);
  EXPECT_EQ(partner->getMirrorDpart(), parts[0]);
  expectVec(partner->getDpartTrans()->localPosition(), {1, 0, -2});
}

TEST(DpartRecord, GroupRecordsNestAndReadTheirChildrenByPosition) {
  PartScene scene;
  // The children sit under the keys "5" and "9" on purpose: a reader that looked up "0" and "1"
  // would find none, so this shows that they are taken in stored order.
  Json record = parse(R"({"id":-1,"uid":5,"pos":"0^0^0","rot":"0^0^0","sca":"1^1^1","m":0,"count":2,"group":{
      "5":{"id":0,"pos":"1^0^0","sca":"1^1^1"},
      "9":{"id":-1,"sca":"1^1^1","count":1,"group":{"0":{"id":37,"sca":"1^1^1"}}}}})");
  Dpart* part = DpartRecord::createDpartFromRecord(record, 3, scene.root, *scene.container);
  auto* group = dynamic_cast<GroupDpart*>(part);
  ASSERT_NE(group, nullptr);
  // The 3 is the index passed to createDpartFromRecord, not the uid 5 of the record.
  EXPECT_EQ(group->getName(), "group_3");
  ASSERT_EQ(group->getChildCount(), 2);
  EXPECT_EQ(group->getChild(0)->getId(), 0);
  EXPECT_EQ(group->getChild(0)->getGroupDpart(), group);
  expectVec(group->getChild(0)->getDpartTrans()->localPosition(), {1, 0, 0});
  auto* inner = dynamic_cast<GroupDpart*>(group->getChild(1));
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->getChild(0)->getName(), "propeller_1");
  EXPECT_EQ(scene.container->storedCount(), 1) << "children are not stored";

  Json written = Json::object();
  std::vector<std::string> meshes;
  group->onBuilderModeSave(written, meshes);
  std::vector<std::string> keys;
  for (auto& [k, v] : written.items()) keys.push_back(k);
  // A group record has no material, colours, links or mesh of its own; count and group come last.
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "uid", "pos", "rot", "sca", "m", "count", "group"}));
  // Writing numbers the children afresh from 0, so the inner group that was read from "9" is now
  // under "1".
  EXPECT_EQ(written["group"]["1"]["group"]["0"]["id"], 37);
}

TEST(DpartRecord, BadRecordsAreSkippedWithALogLine) {
  struct Case {
    const char* name;
    const char* record;
    int children;  // -1: no part at all
    const char* log;
  };
  // A part that cannot be built gives null and leaves nothing in the container. A group survives
  // its faults: it keeps the children that could be read, whatever its count claims, so a count of
  // 5 over two records gives two children.
  const Case cases[] = {
      {"catalogue id outside the catalogue", R"({"id":250})", -1, "names no part"},
      {"empty catalogue slot", R"({"id":99})", -1, "names no part"},
      {"imported mesh without a mesh", R"({"id":-2,"meshPoint":"gone"})", -1, "not in the mesh dictionary"},
      {"count above the stored children", R"({"id":-1,"count":5,"group":{"0":{"id":0},"1":{"id":0}}})", 2,
       "counts 5 children but holds 2"},
      {"missing group member", R"({"id":-1,"count":2})", 0, "counts 2 children but holds 0"},
      {"bad child among good ones", R"({"id":-1,"count":2,"group":{"0":{"id":-7},"1":{"id":0}}})", 1,
       "names no part"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture log;
    PartScene scene;
    Dpart* part = DpartRecord::createDpartFromRecord(parse(c.record), 0, scene.root, *scene.container);
    if (c.children < 0) {
      EXPECT_EQ(part, nullptr);
      EXPECT_EQ(scene.container->storedCount(), 0);
    } else {
      ASSERT_NE(part, nullptr);
      EXPECT_EQ(static_cast<GroupDpart*>(part)->getChildCount(), c.children);
    }
    EXPECT_TRUE(log.contains(c.log, engine::LogLevel::Warning));
  }
}

TEST(DpartRecord, GroupNestingPastTheLimitIsRefused) {
  testing_support::LogCapture log;
  PartScene scene;
  Json record = parse(R"({"id":0})");
  // Each pass wraps the record so far in one more group, which ends as 200 groups around a single
  // cube. A brace list of pairs that begin with a text becomes a JSON object.
  for (int i = 0; i < 200; ++i) record = Json{{"id", -1}, {"count", 1}, {"group", Json{{"0", record}}}};
  Dpart* part = DpartRecord::createDpartFromRecord(record, 0, scene.root, *scene.container);
  ASSERT_NE(part, nullptr);
  int depth = 0;
  // Walks down the first children and counts groups until it meets a plain part or an empty group.
  // The outer groups up to the limit are kept, so the load still returns a part.
  for (Dpart* p = part; auto* g = dynamic_cast<GroupDpart*>(p);
       p = g->getChildCount() ? g->getChild(0) : nullptr)
    ++depth;
  EXPECT_EQ(depth, DpartRecord::MAX_GROUP_DEPTH);
  EXPECT_TRUE(log.contains("nested deeper than", engine::LogLevel::Warning));
}

}  // namespace
