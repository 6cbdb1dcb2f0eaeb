// The career regions: depth layers and their science, the ore mix and its depletion, the current
// area, science spots, giving samples back, and the three records across a save and a new sea.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "game/Pooler/Career/SmallArea.h"
#include "game/Pooler/Gui/ScientificSelector.h"
#include "game/Utils/IUtils.h"
#include "tests/game/Pooler/Career/CareerKit.h"

namespace {

using career_test::CareerSea;
using game::Area;
using game::AreaManager;
using game::SciArea;
using game::SmallArea;

TEST(Areas, DepthLayersAndTheirScience) {
  struct Case {
    float deep;
    int layer;
    float factor;  // of (scientific + 1)
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {{4.99f, 0, 0.5f}, {5, 1, 2},      {699, 1, 2},    {700, 2, 4.5f}, {8400, 13, 98},
                        {1e7f, 13, 98},   {-30, 0, 0.5f}, {inf, 0, 0.5f}, {NAN, 0, 0.5f}};
  for (const Case& c : cases) {
    EXPECT_EQ(Area::layeredOf(c.deep), c.layer) << c.deep;
    EXPECT_FLOAT_EQ(Area::layeredScientificOf(3, Area::layeredOf(c.deep)), 4 * c.factor) << c.deep;
  }
}

// Weights stone 10, soil 10, iron 20: sum 40, sections 10, 20, 40, 40 ...; one iron pick costs
// 0.05 of the richness and the iron weight follows it.
TEST(Areas, OrePicksDepleteTheOreRowsOnly) {
  CareerSea s;
  SmallArea* a = s.region<SmallArea>("field", {500, 0, 500}, 10);
  a->stone = 10;
  a->soil = 10;
  a->ironOre = 20;
  s.frames(1);
  EXPECT_FLOAT_EQ(a->sumProbabilitie, 40);
  EXPECT_FLOAT_EQ(a->soilSelection, 20);
  EXPECT_FLOAT_EQ(a->ironOreSelection, 40);
  EXPECT_FLOAT_EQ(a->gasHydrateSelection, 40);
  EXPECT_FLOAT_EQ(a->oreRatio, 0.5f);
  EXPECT_FLOAT_EQ(a->enrichment, 0.5f);

  sea_world::ScriptedRandom draws;
  draws.values = {0.75f};  // target 30: the iron row
  EXPECT_EQ(a->randomOreBlock(draws)->getName(), "ironOre");
  EXPECT_FLOAT_EQ(a->poor, 499.95f);
  EXPECT_FLOAT_EQ(a->poorRatio, 0.9999f);
  EXPECT_FLOAT_EQ(a->ironOre, 20 * 0.9999f);
  EXPECT_FLOAT_EQ(a->sumProbabilitie, 20 + 20 * 0.9999f);
  EXPECT_FLOAT_EQ(a->enrichment, 20 * 0.9999f / (20 + 20 * 0.9999f) * 0.9999f);

  struct Pick {
    float r;
    const char* block;
  };
  for (const Pick& p : {Pick{0.1f, "stone"}, Pick{0.4f, "soil"}, Pick{1.0f, "stone"}}) {
    draws.values = {p.r};
    EXPECT_EQ(a->randomOreBlock(draws)->getName(), p.block) << p.r;
    EXPECT_FLOAT_EQ(a->poor, 499.95f) << p.r;  // stone, soil and the draw of 1 cost nothing
  }
}

// A field with no weight at all holds no ore (not 0 / 0) and yields stone.
TEST(Areas, AFieldOfNoWeightHasNoOre) {
  CareerSea s;
  SmallArea* a = s.region<SmallArea>("empty", {500, 0, 500}, 10);
  s.frames(1);
  EXPECT_EQ(a->oreRatio, 0.0f);
  EXPECT_EQ(a->enrichment, 0.0f);
  sea_world::ScriptedRandom draws;
  EXPECT_EQ(a->randomOreBlock(draws)->getName(), "stone");
  EXPECT_EQ(a->poor, SmallArea::kFullPoor);
}

TEST(Areas, TheCurrentAreaIsTheOneEnteredLastUntilAnyIsLeft) {
  CareerSea s;
  Area* wide = s.region<Area>("wide", {0, 0, 0}, 100);
  Area* inner = s.region<Area>("inner", {50, 0, 0}, 20);
  wide->ironOre = 1;
  s.frames(1);  // the submarine starts inside "wide": it enters on the first frame
  EXPECT_EQ(AreaManager::stayArea(), wide);
  EXPECT_EQ(AreaManager::staySmallArea(), wide);
  EXPECT_FLOAT_EQ(AreaManager::run().stayArea()->enrichment(), 1.0f);

  s.sea.placeSub({50, -80, 0});  // 800 m down, inside both
  s.frames(1);
  EXPECT_EQ(AreaManager::stayArea(), inner);
  EXPECT_EQ(inner->stayLayered, 2);
  s.sea.placeSub({90, -80, 0});  // out of "inner", still inside "wide"
  s.frames(2);
  EXPECT_EQ(AreaManager::stayArea(), nullptr);
  EXPECT_EQ(AreaManager::run().staySmallArea(), nullptr);
  EXPECT_TRUE(wide->isInside);
}

TEST(Areas, ASpotWinsOverAnAreaOfTheSameNameWhenASampleIsGivenBack) {
  CareerSea s;
  Area* area = s.region<Area>("site", {0, 0, 0}, 100);
  SciArea* spot = s.region<SciArea>("site", {0, 0, 0}, 10);
  Area* other = s.region<Area>("other", {500, 0, 0}, 10);
  s.frames(2);
  ASSERT_GT(area->collectedScientificLayered.size(), 1u);
  area->addCollectedScientificLayered(3, 1);
  spot->addCollectedScientificLayered(1, 0);
  other->addCollectedScientificLayered(3, 1);
  EXPECT_TRUE(spot->collected);

  AreaManager::DecCollectedScientificLayeredByName("site", 0, 1);
  EXPECT_FALSE(spot->getIsCollectedScientific(1));
  EXPECT_TRUE(area->getIsCollectedScientific(3, 1));
  AreaManager::DecCollectedScientificLayeredByName("other", 3, 1);
  EXPECT_FALSE(other->getIsCollectedScientific(3, 1));
  AreaManager::DecCollectedScientificLayeredByName("nowhere", 3, 1);  // nothing to give back to
  EXPECT_TRUE(area->getIsCollectedScientific(3, 1));
}

// What a career save writes comes back in the next sea: richness and collected flags per area,
// richness per small area, flags of collected spots only; a spot with a fresh suffix starts anew.
TEST(Areas, TheRecordsComeBackInTheNextSea) {
  std::string areas, small, spots;
  {
    CareerSea s;
    Area* a = s.region<Area>("reef", {500, 0, 0}, 10);
    SmallArea* f = s.region<SmallArea>("pocket", {600, 0, 0}, 10);
    SciArea* kept = s.region<SciArea>("wreck", {700, 0, 0}, 10);
    SciArea* fresh = s.region<SciArea>("buoy", {800, 0, 0}, 10);
    s.region<SciArea>("untouched", {900, 0, 0}, 10);
    fresh->randomNameSuffix = true;
    a->ironOre = f->ironOre = 10;
    s.frames(2);
    sea_world::ScriptedRandom draws;
    draws.fallback = 0.9f;
    for (int i = 0; i < 4; ++i) a->randomOreBlock(draws);
    f->randomOreBlock(draws);
    a->addCollectedScientificLayered(2, 0);
    kept->addCollectedScientificLayered(1, 0);
    fresh->addCollectedScientificLayered(1, 0);
    areas = AreaManager::saveAreas();
    small = AreaManager::saveSmallAreas();
    spots = AreaManager::saveSciAreas();
    AreaManager::saveWorldAreaInfo();
    AreaManager::reset();
    AreaManager::loadWorldAreaInfo();  // as the next sea's set-up does
    ASSERT_TRUE(AreaManager::areasDatas && AreaManager::smallAreaDatas && AreaManager::sciAreaDatas);
    EXPECT_TRUE(AreaManager::areasDatas->contains("reef"));
  }
  EXPECT_EQ(areas.rfind(R"({"count":1,"areas":{"reef":{"poor":499.)", 0), 0u) << areas;
  EXPECT_NE(areas.find(R"("csData":"start,4,)"), std::string::npos) << areas;
  EXPECT_EQ(small, R"({"count":1,"areas":{"pocket":{"poor":499.95}}})");
  EXPECT_NE(spots.find(R"({"count":3,"areas":{"wreck":{"csData":"start,0,1,)"), std::string::npos) << spots;
  EXPECT_NE(spots.find(R"("buoy_)"), std::string::npos) << spots;
  EXPECT_EQ(spots.find("untouched"), std::string::npos) << spots;

  CareerSea s;  // in a new data folder: the records as the set-up would read them
  AreaManager::areasDatas = nlohmann::ordered_json::parse(areas)["areas"];
  AreaManager::smallAreaDatas = nlohmann::ordered_json::parse(small)["areas"];
  AreaManager::sciAreaDatas = nlohmann::ordered_json::parse(spots)["areas"];
  s.sea.random->values = {0.25f, 0.25f};  // every spot draws its suffix: another one than the last sea's
  Area* a = s.region<Area>("reef", {500, 0, 0}, 10);
  SmallArea* f = s.region<SmallArea>("pocket", {600, 0, 0}, 10);
  SciArea* kept = s.region<SciArea>("wreck", {700, 0, 0}, 10);
  SciArea* fresh = s.region<SciArea>("buoy", {800, 0, 0}, 10);
  fresh->randomNameSuffix = true;
  a->ironOre = f->ironOre = 10;
  s.frames(1);
  EXPECT_FLOAT_EQ(a->poor, 499.8f);
  EXPECT_TRUE(a->getIsCollectedScientific(2, 0));
  EXPECT_FLOAT_EQ(f->poor, 499.95f);
  EXPECT_FLOAT_EQ(a->enrichment, 499.8f / 500);
  EXPECT_FALSE(kept->getIsCollectedScientific(1));  // a spot reads its record one frame late
  s.frames(1);
  EXPECT_TRUE(kept->getIsCollectedScientific(1));
  EXPECT_TRUE(kept->collected);
  EXPECT_FALSE(fresh->getIsCollectedScientific(1));
  EXPECT_FALSE(fresh->collected);
}

TEST(Areas, RecordsThatDoNotFitKeepTheDefaults) {
  CareerSea s;
  AreaManager::areasDatas = nlohmann::ordered_json::parse(
      R"({"long":{"poor":"much","csData":"start,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50"},)"
      R"("short":{"poor":12.5,"csData":"start,7"},"bad":{"csData":"start,x"}})");
  Area* longer = s.region<Area>("long", {500, 0, 0}, 10);
  Area* shorter = s.region<Area>("short", {600, 0, 0}, 10);
  Area* bad = s.region<Area>("bad", {700, 0, 0}, 10);
  Area* none = s.region<Area>("none", {800, 0, 0}, 10);
  s.frames(1);
  const size_t n = longer->collectedScientificLayered.size();
  ASSERT_GT(n, 1u);
  ASSERT_LT(n, 50u);
  EXPECT_EQ(longer->poor, SmallArea::kFullPoor);
  EXPECT_EQ(longer->collectedScientificLayered.back(), static_cast<int>(n));  // the extra ones dropped
  EXPECT_EQ(shorter->poor, 12.5f);
  EXPECT_EQ(shorter->collectedScientificLayered[0], 7);
  EXPECT_EQ(shorter->collectedScientificLayered[1], 0);
  EXPECT_EQ(bad->collectedScientificLayered[0], 0);
  EXPECT_EQ(none->poor, SmallArea::kFullPoor);
}

// The records read earlier go with a deleted career, so the next save cannot write them back.
TEST(Areas, ACareerResetForgetsTheRecordsReadEarlier) {
  CareerSea s;
  AreaManager::areasDatas = nlohmann::ordered_json::parse(R"({"reef":{"poor":3}})");
  AreaManager::sciAreaDatas = nlohmann::ordered_json::object();
  game::ISecretLoad::clearCareer();
  EXPECT_FALSE(AreaManager::areasDatas);
  EXPECT_FALSE(AreaManager::sciAreaDatas);
}

}  // namespace
