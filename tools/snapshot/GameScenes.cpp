#include "GameScenes.h"

#include <cmath>
#include <filesystem>
#include <glm/trigonometric.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/SceneBuilders.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Assembler/Assembler.h"
#include "game/Assembler/AssemblerAddCustomBox.h"
#include "game/Assembler/AssemblerHierarchy.h"
#include "game/Assembler/AssemblerLoader.h"
#include "game/Assembler/Attribute/AttributeColor.h"
#include "game/Assembler/CustomDpartsSelector.h"
#include "game/Assembler/IRT.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/BlocksManager.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "game/Dparts/DpartsEngine.h"
#include "game/GameSetting.h"
#include "game/LoadingScene/AsyncLoadScene.h"
#include "game/Menu/MainMenu.h"
#include "game/Pooler/3D/AISubMono.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Career/ScienceAreas.h"
#include "game/Pooler/Career/Station.h"
#include "game/Pooler/Career/StationComponent.h"
#include "game/Pooler/Gui/PoolerCustomButton.h"
#include "game/Pooler/Gui/PoolerMenu.h"
#include "game/Pooler/Gui/PoolerSVSelector.h"
#include "game/Pooler/Gui/PoolerStationMenu.h"
#include "game/Pooler/Gui/PoolerTureFalseSelector.h"
#include "game/Pooler/Gui/ScientificSelector.h"
#include "game/Pooler/Gui/StationUpgrade.h"
#include "game/Pooler/Pooler.h"
#include "game/Pooler/PoolerInput.h"
#include "game/Pooler/PoolerServices.h"
#include "game/Pooler/PoolerUI.h"
#include "game/Research/Research.h"
#include "game/Stations/Stations.h"
#include "game/Utils/IUtils.h"
#include "game/World.h"

namespace snapshot {
namespace {

// Lets the sea run a few ticks (the ring floods, the ship settles) before the menu pauses it.
struct PauseLater : engine::Component {
  int frames = 10;
  void update() override {
    if (--frames != 0) return;
    if (game::PoolerMenu* menu = game::PoolerMenu::instance) menu->show(true);
  }
};

void pausedSea(engine::Runtime& runtime) {
  if (!engine::SceneManager::of(runtime).loadScene("Pooler")) return;
  engine::GameObject::create("pause later")->addComponent<PauseLater>();
}

// An area to show the science panel's texts with.
struct ShownArea : engine::Component, game::IScienceArea {
  std::string getAreaName() const override { return "area 3"; }
  std::string getLangName() const override { return "Coral shelf"; }
  std::string getLayeredName() const override { return "Layer 2"; }
  float getLayeredScientific() const override { return 40.5f; }
  int getStayLayered() const override { return 2; }
  bool getIsCollectedScientific(int) const override { return false; }
  void addCollectedScientificLayered(int) override {}
};

// Selects a heater (the value panel) and the radio (the science panel) in the 2D view and
// lends out the yes/no bar and the context button, as a station tool and a parked ship would.
struct ShowPanels : engine::Component {
  int frames = 10;
  void update() override {
    if (--frames != 0) return;
    game::PoolerInput* input = game::PoolerInput::instance.get();
    game::Pooler* pooler = game::Pooler::instance.get();
    game::BlocksEngine* grid = pooler ? pooler->blocksEngine : nullptr;
    if (!input || !grid || !pooler) return;
    const game::IRect r = pooler->shipRect2;
    std::optional<game::IPoint> air, radio;
    for (int x = r.getMinX(); x < r.getMaxX(); ++x)
      for (int y = r.getMinY(); y < r.getMaxY(); ++y) {
        const game::Block* b = grid->getBlock(x, y);
        if (!b) continue;
        if (b->getName() == "wireless") radio = game::IPoint(x, y);
        if (!air && b->isAir() && game::Pooler::run().outsideArea.get(x, y, -1) == game::Inside)
          air = game::IPoint(x, y);
      }
    if (!air || !radio) return;
    if (const game::Block* heater = grid->getBlocksManager().getBlockByName("electorHeater"))
      grid->createBlock(*air, *heater, false);
    input->selectCell(*air, true);
    if (game::ScientificSelector* science = game::ScientificSelector::instance.get()) {
      science->OnAreaEnter(*gameObject()->addComponent<ShownArea>());
      science->show(true, std::dynamic_pointer_cast<game::SolidBlock>(grid->getBlockRef(*radio)));
    }
    if (game::PoolerTureFalseSelector* yesNo = game::PoolerTureFalseSelector::instance.get())
      yesNo->show(
          true, [] {}, [] {}, [] {}, [] {}, [] {}, true);
    if (game::PoolerCustomButton* context = game::PoolerCustomButton::instance.get()) {
      context->initialized(
          *this, "Drive", [] {}, [] {}, [] {});
      context->show(true);
    }
  }
};

// The 3D view leads; once the first wave is out, its boats are brought in front of the camera,
// which looks from under the sea line at them, the submarine and the seabed.
struct BattleView : engine::Component {
  int frames = 0;
  bool placed = false;
  float depth = 0;  // below 0: the submarine and the boats are held at this height, icons on
  void update() override {
    if (++frames == 2)
      if (game::PoolerUI* ui = game::PoolerUI::instance) ui->changeActivieCamera(3);
    const auto& boats = game::AISubMono::run().aiList;
    game::MainSubmarine* sub = game::MainSubmarine::instance.get();
    if (depth < 0 && sub) holdAtDepth(*sub, boats);
    if (placed || boats.empty() || !sub) return;
    placed = true;
    const glm::vec3 at = sub->transform()->position();
    for (size_t i = 0; i < boats.size(); ++i)
      if (game::AISubMono* boat = boats[i].get()) {
        boat->transform()->setPosition(at + glm::vec3(6.0f + 9.0f * static_cast<float>(i), 0, 22));
        boat->setAngle(250);
      }
    if (game::SubCamera* camera = game::SubCamera::instance.get()) {
      camera->transform()->setLocalPosition({-4, -3, -10});
      camera->transform()->setLocalEulerAngles({-4, 22, 0});
    }
  }
  void holdAtDepth(game::MainSubmarine& sub, const std::vector<engine::Handle<game::AISubMono>>& boats) {
    if (game::PoolerServices* services = game::SeaRun::current().services.get()) services->setIconShowMode(1);
    auto hold = [this](engine::Component& c) {
      glm::vec3 p = c.transform()->position();
      p.y = depth;
      c.transform()->setPosition(p);
      if (auto* body = c.gameObject()->getComponent<engine::Rigidbody>()) body->setVelocity(glm::vec3(0.0f));
    };
    hold(sub);
    for (const auto& b : boats)
      if (game::AISubMono* boat = b.get()) hold(*boat);
  }
};

void seaPanels(engine::Runtime& runtime) {
  if (!engine::SceneManager::of(runtime).loadScene("Pooler")) return;
  engine::GameObject::create("show panels")->addComponent<ShowPanels>();
}

// The first wave's boat waits broadside off the bow; the submarine fires a torpedo straight
// ahead, seen from under the sea line off to the side. A moment after the hit the world stands
// still, so the picture holds the explosion at the boat whatever the frame count beyond it.
struct TorpedoRun : engine::Component {
  int frames = 0;
  bool fired = false, hit = false;
  float afterHit = 0;
  engine::Handle<game::AISubMono> boat;
  void update() override {
    if (++frames == 2)
      if (game::PoolerUI* ui = game::PoolerUI::instance) ui->changeActivieCamera(3);
    game::MainSubmarine* sub = game::MainSubmarine::instance.get();
    game::SubCamera* camera = game::SubCamera::instance.get();
    const auto& boats = game::AISubMono::run().aiList;
    if (!fired && !boats.empty() && sub && camera) {
      fired = true;
      boat = boats.front();
      const glm::vec3 at = sub->transform()->position() * glm::vec3(1, 0, 1);
      const glm::vec3 nose = -sub->transform()->right();
      const glm::vec3 side = glm::cross(nose, glm::vec3(0, 1, 0));
      boat->rigidbody->setKinematic(true);
      boat->transform()->setPosition(at + nose * 18.0f);
      boat->setAngle(glm::degrees(std::atan2(nose.z, -nose.x)));
      camera->transform()->setPosition(at + nose * 10.0f + side * 15.0f + glm::vec3(0, -1.5f, 0));
      camera->transform()->lookAt(at + nose * 11.0f + glm::vec3(0, 0.5f, 0));
      game::MainSubmarine::addTorpedp(0.001f, 0);  // along the bow, not the view
      return;
    }
    if (!hit && boat && boat->damage > 0) hit = true;
    if (hit && afterHit < 0.35f && (afterHit += engine::Time::deltaTime()) >= 0.35f)
      engine::Time::setTimeScale(0);
  }
};

void torpedoSea(engine::Runtime& runtime) {
  game::GameSetting::isCreateAi = true;
  if (!engine::SceneManager::of(runtime).loadScene("Pooler")) return;
  engine::GameObject::create("torpedo run")->addComponent<TorpedoRun>();
}

void battleSea(engine::Runtime& runtime) {
  game::GameSetting::isCreateAi = true;
  if (!engine::SceneManager::of(runtime).loadScene("Pooler")) return;
  engine::GameObject::create("battle view")->addComponent<BattleView>();
}

// The battle at 200 m below the sea line, the advanced sonar's icons on: the boat's icon and
// distance over the dark water.
void deepBattleSea(engine::Runtime& runtime) {
  game::GameSetting::isCreateAi = true;
  if (!engine::SceneManager::of(runtime).loadScene("Pooler")) return;
  engine::GameObject::create("battle view")->addComponent<BattleView>()->depth = -20;
}

// The 3D view 300 m down beside the kelp garden: the props of the depth bands and the garden
// on the floor, the camera behind the submarine looking down the slope.
struct SeabedView : engine::Component {
  int frames = 0;
  void update() override {
    if (++frames == 2)
      if (game::PoolerUI* ui = game::PoolerUI::instance) ui->changeActivieCamera(3);
    game::MainSubmarine* sub = game::MainSubmarine::instance.get();
    if (!sub) return;
    sub->transform()->setPosition({12, -28, 10});
    if (auto* body = sub->gameObject()->getComponent<engine::Rigidbody>()) body->setVelocity(glm::vec3(0.0f));
    if (game::SubCamera* camera = game::SubCamera::instance.get()) {
      camera->transform()->setPosition({4, -24, -4});
      camera->transform()->lookAt({22, -36, 30});
    }
  }
};

void seabedSea(engine::Runtime& runtime) {
  if (!engine::SceneManager::of(runtime).loadScene("Pooler")) return;
  engine::GameObject::create("seabed view")->addComponent<SeabedView>();
}

// The assembler with the built-in default submarine loaded as the player's assembly would be.
void assemblerSubmarine(engine::Runtime& runtime) {
  if (!engine::SceneManager::of(runtime).loadScene("Assembler")) return;
  game::Assembler* assembler = game::Assembler::instance.get();
  const std::filesystem::path file =
      engine::Resources::fileFor("Pooler/submarine", engine::ResourceKind::Json);
  const std::optional<std::string> text =
      file.empty() ? std::nullopt : game::IUtils::readFromTxt(file.string());
  game::ShipFileResult<game::AssemblyFile> parsed =
      text ? game::AssemblyFile::parse(*text)
           : game::ShipFileResult<game::AssemblyFile>::fail(game::ShipFileStatus::Missing, "no default");
  if (assembler && parsed) assembler->loadAssembly(*parsed.value, "submarine");
}

// The default submarine with its highest part selected (the move handles over it) and the
// hierarchy list open.
void assemblerHandles(engine::Runtime& runtime) {
  assemblerSubmarine(runtime);
  game::Assembler* assembler = game::Assembler::instance.get();
  if (!assembler || !assembler->dpartsEngine || !game::IRT::Selection) return;
  game::Dpart* highest = nullptr;
  for (int i = 0; i < assembler->dpartsEngine->storedCount(); ++i)
    if (game::Dpart* p = assembler->dpartsEngine->getSlot(i);
        p && (!highest || p->getDpartTrans()->position().y > highest->getDpartTrans()->position().y))
      highest = p;
  if (highest) game::IRT::Selection->setActiveObject(highest->getDpartObject());
  if (game::AssemblerHierarchy* list = game::AssemblerHierarchy::instance.get()) list->setShow(true);
}

// The highest part selected with the part panel's colour wheel open.
void assemblerColour(engine::Runtime& runtime) {
  assemblerHandles(runtime);
  if (game::AssemblerHierarchy* list = game::AssemblerHierarchy::instance.get()) list->setShow(false);
  if (game::AttributeColor* colour = game::AttributeColor::instance.get())
    colour->onOpenColorSelectorButtonClick();
}

// The default submarine saved as a custom part into the card "submarine", shown in the custom
// palette with its thumbnail.
void assemblerCustom(engine::Runtime& runtime) {
  assemblerSubmarine(runtime);
  game::Assembler* assembler = game::Assembler::instance.get();
  if (!assembler || !assembler->dpartsEngine || !game::IRT::Selection || !assembler->assemblerAddCustomBox)
    return;
  engine::handles::Selection::Objects all;
  for (int i = 0; i < game::DpartsEngine::Max_Dpart_Count; ++i)
    if (game::Dpart* p = assembler->dpartsEngine->getSlot(i)) all.emplace_back(p->getDpartObject());
  game::IRT::Selection->setObjects(std::move(all));
  game::AssemblerAddCustomBox& box = *assembler->assemblerAddCustomBox;
  if (box.inputField) box.inputField->setText("my submarine");
  if (box.dropdown) box.dropdown->setValue(1);
  box.onConfirmButtonClick();
  game::IRT::Selection->clear();
  assembler->onPaletteTabClick(game::Assembler::GROUP_MODE_CUSTOM);
  if (assembler->customDpartsSelector) assembler->customDpartsSelector->setCardActivited(1);
}

// The assembler's load dialog over the data folder's assemblies, the first one highlighted; the
// thumbnails it lacks are rendered over the first frames.
void assemblerLoad(engine::Runtime& runtime) {
  if (!engine::SceneManager::of(runtime).loadScene("Assembler")) return;
  game::Assembler* assembler = game::Assembler::instance.get();
  if (!assembler || !assembler->loadSelector) return;
  assembler->onLoadButtonClick();
  assembler->loadSelector->onDrawerClick(0);
}

// The loading scene in front of a load of the map (snapshot it at frame 1: it leaves at 2).
void loadingScene(engine::Runtime&) {
  game::AsyncLoadScene::sprite = engine::ui::Image::loadSprite("Menu/Loading/n2");
  game::AsyncLoadScene::asyncloadScene("GameMap");
}

// Presses the menu's "Start game" once it has started.
struct StartGame : engine::Component {
  void update() override {
    if (engine::GameObject* o = engine::Runtime::current().findObject("Main Menu"))
      if (auto* menu = o->getComponent<game::MainMenu>()) menu->onStartGameButtonClick();
  }
};

// The main menu slid to its second group, the game's screens (after about 15 frames).
void menuGameButtons(engine::Runtime& runtime) {
  if (!engine::SceneManager::of(runtime).loadScene("Menu")) return;
  engine::GameObject::create("start game")->addComponent<StartGame>();
}

// The main station's thumbnail, shot by the sea's thumbnail camera at frame 3 as a save shoots
// it, shown over the whole screen.
struct StationThumbnail : engine::Component {
  int frame = 0;
  void update() override {
    if (++frame != 3) return;
    game::Station* station = game::Station::run().mainStation.get();
    engine::GameObject* canvas = engine::Runtime::current().findObject("Canvas");
    if (!station || !canvas) return;
    station->updateThumbnailImage();
    engine::GameObject* picture = engine::GameObject::create("station thumbnail", canvas);
    engine::ui::RectTransform* rect = engine::ui::ensureRectTransform(picture);
    rect->setAnchors({0, 0}, {1, 1});
    rect->setSizeDelta({0, 0});
    picture->addComponent<engine::ui::Image>()->setSprite(station->thumbnailSprite);
  }
};

void stationThumbnail(engine::Runtime& runtime) {
  if (!engine::SceneManager::of(runtime).loadScene("Pooler")) return;
  engine::GameObject::create("station thumbnail")->addComponent<StationThumbnail>();
}

// Docked at the start: the station menu opens, or the station panel with its crafting area.
struct OpenStationLater : engine::Component {
  int frames = 10;
  bool panel = false;
  void update() override {
    if (--frames != 0) return;
    game::PoolerStationMenu* menu = game::PoolerStationMenu::instance;
    if (!menu) return;
    if (!panel) return menu->show(true);
    menu->onUpgradeStationButtonClick();
    if (game::StationUpgrade* upgrade = game::StationUpgrade::instance) upgrade->setShowSync(true);
  }
};

void stationMenu(engine::Runtime& runtime, bool panel) {
  if (!engine::SceneManager::of(runtime).loadScene("Pooler")) return;
  engine::GameObject::create("open station")->addComponent<OpenStationLater>()->panel = panel;
}

// The default wharf tapped at frame 10 (outline and context button), seen from the south.
struct TapWharfLater : engine::Component {
  int frames = 10;
  void update() override {
    if (--frames != 0) return;
    game::Station* station = game::Station::run().mainStation.get();
    if (!station || station->stationComponents.empty() || !game::MainSubmarine::instance) return;
    game::MainSubmarine::instance->placeAt({4, 0.3f, -42}, {0, 0, 0});
    if (game::PoolerUI* hud = game::PoolerUI::instance) hud->changeActivieCamera(2);
    if (game::StationComponent* wharf = station->stationComponents.front().get()) wharf->onPoolerClick();
  }
};

void stationTap(engine::Runtime& runtime) {
  if (!engine::SceneManager::of(runtime).loadScene("Pooler")) return;
  engine::GameObject::create("tap wharf")->addComponent<TapWharfLater>();
}

// The research screen with science to spend: two nodes bought through the screen's own button,
// then a node that can be bought selected and its first block's information shown.
struct ResearchLater : engine::Component {
  int frames = 2;
  void update() override {
    if (--frames != 0) return;
    game::Research* research = game::Research::instance.get();
    if (!research) return;
    for (const char* node : {"miningTechnology", "primarySubmersible"}) {
      research->onResearchPointCellClick(research->findPoint(node));
      research->onResearchButtonClick();
    }
    research->onResearchPointCellClick(research->findPoint("shipFoundation"));
    if (!research->drawersArray.empty()) research->drawersArray.front()->onDrawerClick();
  }
};

// Run it with --demo-ship: it spends science in the data folder.
void researchScreen(engine::Runtime& runtime) {
  game::ISecretLoad::init();
  game::ISecretLoad::setScientific(130.0f);
  if (!engine::SceneManager::of(runtime).loadScene("Research")) return;
  engine::GameObject::create("research later")->addComponent<ResearchLater>();
}

// The Stations screen over three stations (the second main, with a picture), the second selected;
// with `synt` the crafting area is open on the first class.
struct StationsLater : engine::Component {
  int frames = 3;
  bool synt = false;
  void update() override {
    if (--frames != 0) return;
    game::Vornak::Stations* screen = game::Vornak::Stations::instance.get();
    if (!screen || !screen->stationsScrollView) return;
    screen->stationsScrollView->setCellActivity(1);
    if (!synt) return;
    screen->setShowSync(true);
    if (screen->syntClassScrollView) screen->syntClassScrollView->setCellActivity(0);
    if (screen->syntScrollView) screen->syntScrollView->setCellActivity(0);
  }
};

void stationsScreen(engine::Runtime& runtime, bool synt) {
  game::ISecretLoad::init();
  game::BlocksManager& registry = game::BlocksManager::get();
  const auto count = [&](const char* name) {
    const game::Block* b = registry.getBlockByName(name);
    return b ? b->getId() : 0;
  };
  const char* names[] = {"North Dock", "Coral Base", "Deep Ridge"};
  std::vector<game::StationRecord> records;
  for (int id = 0; id < 3; ++id) {
    game::StationRecord s;
    s.id = id;
    s.name = names[id];
    s.isMainStation = id == 1;
    s.cargo.powerCount = 120.0f * static_cast<float>(id + 1);
    s.cargo.cargoCounts.assign(static_cast<size_t>(registry.getIdStack()), 0);
    s.components.push_back({.componentId = 13});  // a small battery house: power has a capacity
    const std::pair<const char*, int> stock[] = {
        {"steel", 80 + 40 * id}, {"wood", 30}, {"copper", 25}, {"coal", 12 * (id + 1)}};
    for (const auto& [name, n] : stock)
      if (const int b = count(name); b > 0) s.cargo.cargoCounts[static_cast<size_t>(b)] = n;
    for (int b = 1, liquids = 0; b < registry.getIdStack() && liquids < 2; ++b)
      if (registry.getBlockById(b) && registry.getCanStoreInLiquid(b))
        s.cargo.cargoCounts[b] = 4 + 3 * liquids++;
    records.push_back(std::move(s));
  }
  game::ISecretLoad::saveStationsEntityInfo(records);
  engine::Image picture{.width = 64, .height = 48, .channels = 4};
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const bool sea = y < 30;
      picture.pixels.insert(picture.pixels.end(), {static_cast<uint8_t>(sea ? 20 : 150),
                                                   static_cast<uint8_t>(sea ? 70 + y * 3 : 170),
                                                   static_cast<uint8_t>(sea ? 140 + y * 2 : 190), 255});
    }
  engine::writePngFile(game::StationInfo::thumbnailPathOf(1), picture);
  if (!engine::SceneManager::of(runtime).loadScene("Stations")) return;
  engine::GameObject::create("stations later")->addComponent<StationsLater>()->synt = synt;
}

}  // namespace

void registerGameScenes() {
  engine::SceneBuilders::add("Pooler/station tap", stationTap);
  engine::SceneBuilders::add("Research", researchScreen);
  engine::SceneBuilders::add("Stations", [](engine::Runtime& r) { stationsScreen(r, false); });
  engine::SceneBuilders::add("Stations/synt", [](engine::Runtime& r) { stationsScreen(r, true); });
  engine::SceneBuilders::add("Pooler/station menu", [](engine::Runtime& r) { stationMenu(r, false); });
  engine::SceneBuilders::add("Pooler/station panel", [](engine::Runtime& r) { stationMenu(r, true); });
  engine::SceneBuilders::add("Menu/loading", loadingScene);
  engine::SceneBuilders::add("Menu/game", menuGameButtons);
  engine::SceneBuilders::add("Assembler/load", assemblerLoad);
  engine::SceneBuilders::add("Pooler/paused", pausedSea);
  engine::SceneBuilders::add("Pooler/station", stationThumbnail);
  engine::SceneBuilders::add("Pooler/panels", seaPanels);
  engine::SceneBuilders::add("Pooler/battle", battleSea);
  engine::SceneBuilders::add("Pooler/deep", deepBattleSea);
  engine::SceneBuilders::add("Pooler/seabed", seabedSea);
  engine::SceneBuilders::add("Pooler/torpedo", torpedoSea);
  engine::SceneBuilders::add("Assembler/submarine", assemblerSubmarine);
  engine::SceneBuilders::add("Assembler/handles", assemblerHandles);
  engine::SceneBuilders::add("Assembler/colour", assemblerColour);
  engine::SceneBuilders::add("Assembler/custom", assemblerCustom);
}

}  // namespace snapshot
