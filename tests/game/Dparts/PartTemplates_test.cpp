// The built-in part templates under resources/: every catalogue part builds a model with meshes,
// colliders and colour slots, has an icon and texts, and the default assembly loads.
#include <gtest/gtest.h>

#include <map>

#include "engine/physics/Collider.h"
#include "game/Dparts/DpartParent.h"
#include "game/Dparts/DpartRecord.h"
#include "game/Utils/IUtils.h"
#include "tests/game/Dparts/DpartTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestPaths.h"

using namespace game;

namespace {

// Built from the source directory, so the tests read the same files whatever the working directory
// is.
const std::string kResources = std::string(testing_support::sourceDir()) + "/resources";

// The part scene, reading the game's own resources instead of the fixtures.
class BuiltinParts : public ::testing::Test {
 protected:
  // Runs after scene_ has been constructed, so this path replaces whatever the scene set up. The
  // cache is cleared as well, or assets already loaded from the earlier path could be served
  // again.
  void SetUp() override {
    engine::platform::setResourcesPath(kResources);
    engine::Resources::clearCache();
  }
  dpart_test::PartScene scene_{};
};

// Collects the children through the part's own visitor. A part without a root gives an empty list,
// so callers that need children must check for that.
std::vector<DpartChild*> childrenOf(const Dpart& part) {
  std::vector<DpartChild*> out;
  if (DpartParent* root = part.getDpartParent())
    root->changeDpartChindrens([&](DpartChild& c) { out.push_back(&c); });
  return out;
}

// Builds each built-in id in turn, checks its children, paints both colour slots and deletes it
// again. An ASSERT that fails ends the whole test, so later templates are then not checked.
TEST_F(BuiltinParts, EveryTemplateBuildsWithMeshesCollidersAndColourSlots) {
  testing_support::LogCapture log;
  const glm::vec4 red(1, 0, 0, 1), blue(0, 0, 1, 1);
  for (int id = 0; id < DpartsManager::BUILTIN_DPART_COUNT; ++id) {
    const Dpart* t = DpartsManager::get().getDPartById(id);
    ASSERT_NE(t, nullptr);
    SCOPED_TRACE(t->getName());
    Dpart* part = scene_.container->createDPart(*t);
    ASSERT_NE(part->getDpartObject(), nullptr);
    part->onBuilderModeCreate();
    std::vector<DpartChild*> children = childrenOf(*part);
    ASSERT_FALSE(children.empty());
    int colliders = 0, slot1 = 0;
    // Copies of the vertex colours taken before painting, needed to show that children with slot 0
    // are left untouched.
    std::map<DpartChild*, std::vector<engine::Color32>> before;
    for (DpartChild* c : children) {
      engine::MeshRenderer* r = c->childRenderer.get();
      ASSERT_NE(r, nullptr) << c->gameObject()->name();
      ASSERT_TRUE(r->mesh() && r->mesh()->vertexCount() > 0) << c->gameObject()->name();
      EXPECT_GT(glm::length(r->bounds().size()), 0.0f);
      if (c->isContainCollider) {
        ASSERT_NE(c->childCollider.get(), nullptr) << c->gameObject()->name();
        EXPECT_GT(glm::length(c->colliderBounds.size()), 0.0f);
        ++colliders;
      }
      // Adds 1 for each child on slot 1. A template with none would ignore its first colour, which
      // the check below reports.
      slot1 += c->changeColorPart == 1;
      before[c] = r->mesh()->colors();
    }
    EXPECT_GT(colliders, 0);
    EXPECT_GT(slot1, 0) << "nothing takes colour slot 1";
    part->setColor(red, 1);
    part->setColor(blue, 2);
    for (DpartChild* c : children) {
      const auto& colors = c->childRenderer->mesh()->colors();
      ASSERT_FALSE(colors.empty());
      // Slot 1 expects red and any other painted slot blue. For slot 0 this value is not used; the
      // saved colours are compared instead.
      const engine::Color32 want = c->changeColorPart == 1 ? engine::toColor32(red) : engine::toColor32(blue);
      if (c->changeColorPart == 0) {
        EXPECT_EQ(colors, before[c]) << c->gameObject()->name();
      } else {
        EXPECT_EQ(colors[0], want) << c->gameObject()->name();
      }
    }
    EXPECT_FALSE(engine::Resources::fileFor(t->iconTexturePath, engine::ResourceKind::Image).empty())
        << "no icon";
    // Removed before the next template, so parts do not pile up in the shared container.
    scene_.container->deleteDpart(*part);
  }
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0) << (log.lines().empty() ? "" : log.lines()[0].text);
}

TEST_F(BuiltinParts, LampLensesAndBeamsKeepTheirOwnLook) {
  Dpart* lamp = scene_.make("light_spot_1");
  // Remembers that a beam was found. Without it the loop would pass on a lamp that has no child of
  // that name.
  bool beam = false;
  for (DpartChild* c : childrenOf(*lamp)) {
    if (c->gameObject()->name() != "beam") continue;
    beam = true;
    EXPECT_FALSE(c->CanChangeMaterial);
    EXPECT_FALSE(c->isContainCollider);
    // Slot 0 keeps the part's paint off the beam, just as the flag above keeps its material from
    // being swapped.
    EXPECT_EQ(c->changeColorPart, 0);
    EXPECT_NE(c->childRenderer->material(), scene_.material("normal")) << "the beam stays transparent";
  }
  EXPECT_TRUE(beam);
}

TEST_F(BuiltinParts, EveryPartHasANameAndDescriptionInEveryLanguage) {
  // Three languages times two tables gives six files, and each must hold a non-empty string under
  // every template's name.
  for (const char* lang : {"ENG", "de", "zh_CHS"})
    for (const char* table : {"dpart", "dpart-information"}) {
      SCOPED_TRACE(std::string(lang) + "/" + table);
      auto text = IUtils::readFromTxt(kResources + "/Lang/" + lang + "/" + table + ".txt");
      ASSERT_TRUE(text);
      auto json = IUtils::parseJson(*text);
      ASSERT_TRUE(json && json->is_object());
      for (int id = 0; id < DpartsManager::BUILTIN_DPART_COUNT; ++id) {
        const std::string& name = DpartsManager::get().getDPartById(id)->getName();
        // The contains check has to come first: indexing a non-const JSON object with a missing
        // key would insert a null entry.
        ASSERT_TRUE(json->contains(name) && (*json)[name].is_string() &&
                    !(*json)[name].get<std::string>().empty())
            << name;
      }
    }
}

TEST_F(BuiltinParts, TheDefaultAssemblyLoadsAsARecordSet) {
  testing_support::LogCapture log;
  auto asset = engine::Resources::json("Pooler/submarine");
  ASSERT_TRUE(asset);
  int count = 0;
  // The file states its own number of parts. Comparing it with the parts really built reveals a
  // record that was dropped on loading.
  ASSERT_TRUE(asset->json.contains("count") && asset->json["count"].is_number_integer());
  count = asset->json["count"].get<int>();
  std::vector<Dpart*> parts = DpartRecord::readDparts(asset->json, scene_.root, *scene_.container);
  ASSERT_EQ(static_cast<int>(parts.size()), count);
  std::map<std::string, int> kinds;
  int mirrored = 0;
  for (Dpart* p : parts) {
    ASSERT_NE(p->getDpartObject(), nullptr);
    ++kinds[p->getName()];
    // Counts parts that have a partner, not pairs.
    mirrored += p->getMirrorDpart() != nullptr;
  }
  for (const char* needed :
       {"sub_deck_3_1", "sub_deck_3_2_down", "cube_sub_bridge_1", "propeller_2", "sub_rudder_1"})
    EXPECT_GT(kinds[needed], 0) << needed;
  EXPECT_GT(mirrored, 0) << "the planes come in mirrored pairs";
  // The hull pieces carry the stored colours: the lower halves in anti-fouling red.
  for (Dpart* p : parts) {
    if (p->getName() == "sub_deck_3_2_down") {
      // Tests only that red outweighs blue, so the exact shade stored in the assembly can change.
      EXPECT_GT(p->getColor(1).r, p->getColor(1).b);
    }
  }
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

}  // namespace
