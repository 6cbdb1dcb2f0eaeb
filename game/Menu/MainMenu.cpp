/*
 * Runs the main menu: two groups of buttons on one panel that slides between them. awake readies
 * settings, career files and language; start ties each button to its handler, hides those that
 * lead nowhere and closes the gaps. From then on update moves the panel towards buttonsRectTarget,
 * the static position that says which group is in view. The handlers shown here reset the editors'
 * static flags or check a career file before they change the scene through go.
 */
#include "game/Menu/MainMenu.h"

#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/Assembler/Assembler.h"
#include "game/Assembler/SlidePanel.h"
#include "game/Builder/Builder.h"
#include "game/GameSetting.h"
#include "game/Pooler/Career/ISecretLoad.h"
#include "game/Pooler/Pooler.h"
#include "game/Utils/AlertBox.h"
#include "game/Utils/ButtonColumn.h"
#include "game/Utils/Lang/ILang.h"

namespace game {

glm::vec2 MainMenu::buttonsRectTarget = MainMenu::kMainGroup;

// Moves at most maxStep along the straight line: from (0, 0) to (30, 40) with a step of 10 the
// length is 50, so the result is (6, 8). The last step returns target itself, so update's exact
// comparison comes out equal and the movement stops.
glm::vec2 MainMenu::slide(glm::vec2 from, glm::vec2 target, float maxStep) {
  const glm::vec2 way = target - from;
  const float length = glm::length(way);
  if (length <= maxStep || length == 0.0f) return target;
  return from + way * (maxStep / length);
}

void MainMenu::awake() {
  // A time scale left behind by another scene must not carry over into the menu.
  engine::Time::setTimeScale(1.0f);
  GameSetting::init();
  ISecretLoad::init();
  if (!ILang::isLoaded) ILang::loadLangData();
}

void MainMenu::start() {
  // A toast already set on the component wins over the shared instance.
  if (!toast) toast = Vornak::IToast::instance;
  // Looked up once for the layout; the click handlers check the files again.
  const bool ships = ISecretLoad::isFileExit(ISecretLoad::shipsInfoNamePath);
  const bool stations = ISecretLoad::isFileExit(ISecretLoad::stationInfoNamePath);
  struct Row {
    engine::Handle<engine::ui::Button>* button;
    void (MainMenu::*handler)();
    bool shown;  // a screen without a document, or a career screen without its file, hides it
  };
  const Row mainGroup[] = {
      {&startGameButton, &MainMenu::onStartGameButtonClick, true},
      {&settingButton, &MainMenu::onSettingButtonClick, Pooler::hasScene("Setting")},
      {&tutorialButton, &MainMenu::onTutorialButtonClick, Pooler::hasScene("Tutorial")},
      {&achievementButton, &MainMenu::onAchievementButtonClick, Pooler::hasScene("Achievement")},
      {&modButton, &MainMenu::onModButtonClick, Pooler::hasScene("Mod")},
      {&shipsDownloadButton, &MainMenu::onShipsDownloadButtonClick, Pooler::hasScene("ShipDownload")},
      {&exitGameButton, &MainMenu::onExitGameButtonClick, true},
  };
  // The shop depends on the stations file alone, as its handler opens a message and no scene.
  const Row gameGroup[] = {
      {&blueprintButton, &MainMenu::onBlueprintButtonClick, Pooler::hasScene(Builder::curScenceName)},
      {&assemblerButton, &MainMenu::onAssemblerButtonClick, Pooler::hasScene(Assembler::curScenceName)},
      {&researchButton, &MainMenu::onResearchButtonClick, Pooler::hasScene("Research")},
      {&craftsButton, &MainMenu::onCraftsButtonClick, ships && Pooler::hasScene("Crafts")},
      {&stationsButton, &MainMenu::onStationsButtonClick, stations && Pooler::hasScene("Stations")},
      {&shopButton, &MainMenu::onShopButtonClick, stations},
      {&mapButton, &MainMenu::onMapButtonClick, Pooler::hasScene("GameMap")},
      {&BackButton, &MainMenu::onBackButtonClick, true},
  };
  // A group's buttons stand in columns (one x each); each column closes up over its hidden ones.
  auto hook = [this](std::span<const Row> rows) {
    // Local to each call, so the two groups never share a column even where their x values match.
    // A vector keeps the columns and their buttons in row order.
    std::vector<std::pair<float, std::vector<std::pair<engine::GameObject*, bool>>>> columns;
    for (const Row& row : rows) {
      engine::ui::Button* b = row.button->get();
      // A button the scene does not have is skipped and takes no place in a column.
      if (!b) continue;
      // The handler is copied into the listener because the rows are locals of start and are gone
      // by the time of a click.
      b->onClick.addListener([this, handler = row.handler] { (this->*handler)(); });
      const float x = engine::ui::ensureRectTransform(b->gameObject())->anchoredPosition().x;
      // Exact float comparison: buttons at x 100, 100 and 300 give two columns, while 100 and
      // 100.5 would count as different ones.
      auto column = std::find_if(columns.begin(), columns.end(), [&](const auto& c) { return c.first == x; });
      if (column == columns.end()) column = columns.insert(columns.end(), {x, {}});
      column->second.emplace_back(b->gameObject(), row.shown);
    }
    // Only after all rows are gathered, since closing up a column needs its hidden buttons as well
    // as the shown ones.
    for (const auto& [x, column] : columns) closeUpButtonColumn(nullptr, column);
  };
  hook(mainGroup);
  hook(gameGroup);
  if (engine::ui::RectTransform* panel = buttonsRectTransform.get())
    if (engine::Transform* viewport = panel->parent()) {
      // The panel's parent is fitted first, then each direct child of the panel; deeper levels are
      // not visited from here.
      fitPanelSprites(viewport->gameObject());
      for (int i = 0; i < panel->gameObject()->childCount(); ++i)
        fitPanelSprites(panel->gameObject()->child(i));
    }
  // The target is static and outlives the scene, so without this a menu opened again could slide
  // away to the position last asked for.
  buttonsRectTarget = kMainGroup;
}

void MainMenu::update() {
  engine::ui::RectTransform* panel = buttonsRectTransform.get();
  // Without a panel there is nothing to slide, and the buttons still work.
  if (!panel) return;
  const glm::vec2 at = panel->anchoredPosition();
  if (at != buttonsRectTarget)
    panel->setAnchoredPosition(slide(at, buttonsRectTarget, speed * engine::Time::deltaTime()));
}

void MainMenu::go(const std::string& scene, bool loadingToast) {
  if (loadingToast)
    if (Vornak::IToast* t = toast.get()) t->show("Loading");
  engine::SceneManager::get().loadScene(scene);
}

void MainMenu::noAccess() {
  if (Vornak::IToast* t = toast.get()) t->show("No access", kNoAccessFrames);
}

void MainMenu::onExitGameButtonClick() { engine::platform::quit(); }

void MainMenu::onBlueprintButtonClick() {
  // Static flags keep their value between scenes, so they are cleared before the editor opens; the
  // assembler has two of them.
  Builder::IS_LOAD_LAST = false;
  go(Builder::curScenceName);
}

void MainMenu::onAssemblerButtonClick() {
  Assembler::IS_LOAD_LAST = false;
  Assembler::IS_FORM_POOLER = false;
  go(Assembler::curScenceName);
}

void MainMenu::onCraftsButtonClick() {
  // Checked again although start hides the button without the file, because the file can disappear
  // while the menu is open.
  if (!ISecretLoad::isFileExit(ISecretLoad::shipsInfoNamePath)) return noAccess();
  go("Crafts");
}

void MainMenu::onStationsButtonClick() {
  if (!ISecretLoad::isFileExit(ISecretLoad::stationInfoNamePath)) return noAccess();
  go("Stations");
}

void MainMenu::onShopButtonClick() {
  if (!ISecretLoad::isFileExit(ISecretLoad::stationInfoNamePath)) return noAccess();
  AlertBox::ShowNotImplemented();
}

}  // namespace game
