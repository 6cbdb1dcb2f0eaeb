/*
 * Builds the sea scene's HUD once and then carries input one way and readings the other. The
 * constructor looks up each control, keeps a handle and attaches a handler; a handler reads the
 * control's current value and passes it to the blocks bound to that control, to the submarine's
 * run state or to the cameras. Controls may be absent, so handles are tested before use. init has
 * to follow construction, because the bound blocks, the grid scans and the air meter depend on the
 * ship rectangle it stores. From then on updata polls the stick, the automatic balance, the clock
 * and the hit labels on each frame.
 */
#include "game/Pooler/PoolerUI.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/Runtime.h"
#include "engine/ui/CanvasScaler.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/Machines/Power/Battery.h"
#include "game/Blocks/Machines/Signal/Searchlight.h"
#include "game/Blocks/SolidBlocks/SolidBlock.h"
#include "game/Pooler/3D/MainSubmarine.h"
#include "game/Pooler/3D/SubCamera.h"
#include "game/Pooler/Gui/AirMeter.h"
#include "game/Pooler/Gui/BarHorizontal.h"
#include "game/Pooler/Gui/BarVertical.h"
#include "game/Pooler/Gui/Console.h"
#include "game/Pooler/Gui/DeepGauge.h"
#include "game/Pooler/Gui/ElectricMeter.h"
#include "game/Pooler/Gui/Gyro.h"
#include "game/Pooler/Gui/HudSprites.h"
#include "game/Pooler/Gui/IPressButton.h"
#include "game/Pooler/Gui/InstrumentFeed.h"
#include "game/Pooler/Gui/PoolerGameOver.h"
#include "game/Pooler/Gui/PoolerMenu.h"
#include "game/Pooler/Gui/PoolerStationMenu.h"
#include "game/Pooler/Gui/Radar.h"
#include "game/Pooler/Pooler.h"
#include "game/Utils/IChangeImageButton.h"
#include "game/Utils/IJoystick.h"
#include "game/Utils/Lang/ILang.h"
#include "game/Utils/Log/Log.h"
#include "game/World.h"

namespace game {

using Vornak::IChangeImageButton;

PoolerUI* PoolerUI::instance = nullptr;

namespace {

// Off for a scene without a canvas at all: one line says so instead of one per control.
bool reportMissing = true;

// Returns null when the path is not in the scene, with a warning unless reports are switched off;
// callers carry on without the control.
engine::GameObject* find(const char* path) {
  engine::GameObject* g = engine::Runtime::current().findObject(path);
  if (!g && reportMissing) Log::input().warn(std::string("HUD: no \"") + path + "\" in the scene");
  return g;
}

template <class T>
engine::Handle<T> findComponent(const char* path) {
  engine::GameObject* g = find(path);
  T* c = g ? g->getComponent<T>() : nullptr;
  // A missing object was already reported by find, so this message is kept for an object that
  // exists but has no such component.
  if (g && !c && reportMissing) Log::input().warn(std::string("HUD: \"") + path + "\" lacks its control");
  return c;
}

std::string clockNow() {
  // localtime_r fills the caller's own struct, so no buffer is shared with other threads. "%H:%M"
  // needs five characters and the terminator, which fits in out.
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&t, &local);
  char out[8];
  std::strftime(out, sizeof out, "%H:%M", &local);
  return out;
}

}  // namespace

PoolerUI::PoolerUI() {
  instance = this;
  // Has to be settled before the first lookup below. The flag is shared by the whole file, so the
  // constructor turns it back on at its end.
  reportMissing = engine::Runtime::current().findObject("Canvas") != nullptr;
  if (!reportMissing) Log::input().info("HUD: the scene has no \"Canvas\"; the controls are inert");
  // Without a Pooler both pointers stay null, which is why the methods below test them before
  // touching the grid.
  if (Pooler* p = Pooler::instance.get()) {
    pooler = p;
    blocksEngine = p->blocksEngine;
  }
  // The handle is stored before the listener is attached, so a handler that reads its field finds
  // the control there. The member pointer lets one helper wire handlers of the same signature.
  auto wireToggle = [this](engine::Handle<IChangeImageButton>& field, const char* path,
                           void (PoolerUI::*handler)()) {
    field = findComponent<IChangeImageButton>(path);
    if (IChangeImageButton* b = field.get()) b->addListener([this, handler] { (this->*handler)(); });
  };
  auto wireHold = [this](engine::Handle<IPressButton>& field, const char* path, void (PoolerUI::*handler)()) {
    field = findComponent<IPressButton>(path);
    if (IPressButton* b = field.get()) b->setValueChangeListener([this, handler] { (this->*handler)(); });
  };
  wireHold(upButton, "Canvas/up", &PoolerUI::onUpButtonValueChanged);
  wireHold(downButton, "Canvas/down", &PoolerUI::onDownButtonValueChanged);
  dirController = findComponent<Vornak::IJoystick>("Canvas/dirController");
  powerBar = findComponent<BarVertical>("Canvas/power bar");
  if (BarVertical* b = powerBar.get()) b->addListener([this] { onPowerBarPush(); });
  rollBar = findComponent<BarHorizontal>("Canvas/h bar");
  if (BarHorizontal* b = rollBar.get()) b->addListener([this] { onRollBarPush(); });
  wireToggle(autoButton, "Canvas/auto", &PoolerUI::onAutoButtonClick);
  wireToggle(periscopeButton, "Canvas/periscope", &PoolerUI::onPeriscopeButtonClick);
  wireToggle(viewButton, "Canvas/view", &PoolerUI::onViewButtonClick);
  wireToggle(viewLockButton, "Canvas/view_lock", &PoolerUI::onViewLockButtonClick);
  timeText = findComponent<engine::ui::Text>("Canvas/radar rect/radar text rect/time");
  wireToggle(lightButton, "Canvas/searchlight", &PoolerUI::onlightButtonClick);
  wireHold(comButton1, "Canvas/comButton1", &PoolerUI::onComButton1ValueChanged);
  wireHold(comButton2, "Canvas/comButton2", &PoolerUI::onComButton2ValueChanged);
  wireToggle(radarButton, "Canvas/radarButton", &PoolerUI::onRadarButtonClick);
  wireToggle(directionButton, "Canvas/directionButton", &PoolerUI::onDirectionButtonClick);
  wireToggle(autoPitchButton, "Canvas/autoPitchButton", &PoolerUI::onAutoPitchButtonClick);
  wireToggle(heatViewButton, "Canvas/heat_view", &PoolerUI::onHeatViewButtonClick);
  wireToggle(view2DRotateButton, "Canvas/view2d_rotate", &PoolerUI::onView2DRotateButtonClick);
  fireButton = findComponent<engine::ui::Button>("Canvas/fire");
  if (engine::ui::Button* b = fireButton.get())
    fireButtonImage = b->gameObject()->getComponent<engine::ui::Image>();
  if (engine::ui::Button* b = fireButton.get()) b->onClick.addListener([this] { onfireButtonClick(); });
  // The canvas size in the run state is only overwritten when a scaler exists; otherwise the
  // earlier values stay.
  if (auto scaler = findComponent<engine::ui::CanvasScaler>("Canvas")) {
    run().canvasW = scaler->referenceResolution().x;
    run().canvasH = scaler->referenceResolution().y;
  }
  if (engine::GameObject* r = find("Canvas/radar rect")) radarRect = engine::ui::ensureRectTransform(r);
  if (engine::GameObject* r = find("Canvas/radar rect/radar text rect"))
    radarTextRect = engine::ui::ensureRectTransform(r);
  // Both cameras have to be known before changeActivieCamera(0) near the end, which applies the
  // first layout to the handles it finds.
  Camera2DWorld = findComponent<engine::Camera>(k2DCameraPath);
  if (SubCamera* sea = SubCamera::instance.get()) Camera3DWorld = sea->camera3D;
  followSubTrans = find("3D FollowSub");
  if (auto b = findComponent<engine::ui::Button>("Canvas/radar rect/radar text rect/menu btn"))
    b->onClick.addListener([this] { onMenuButtonClick(); });
  if (auto b = findComponent<engine::ui::Button>("Canvas/radar rect/radar text rect/wharf"))
    b->onClick.addListener([this] { onWharfButtonClick(); });
  HudSprites::install();
  for (int i = 0; i < HudSprites::kFireCount; ++i)
    fireButtonSprites.push_back(engine::ui::Image::loadSprite("Pooler/fire/" + std::to_string(i)));
  // Needs the button image and the sprite list, both filled above; with either missing it changes
  // nothing.
  changeFireImageWeapon(0);
  // Before the pause menu, which shows "Build station" only once stations can be placed.
  poolerStationMenu = std::make_unique<PoolerStationMenu>(pooler);
  poolerMenu = std::make_unique<PoolerMenu>(pooler);
  poolerGameOver = std::make_unique<PoolerGameOver>(pooler);
  radar = std::make_unique<Radar>();
  deepGauge = std::make_unique<DeepGauge>();
  gyro = std::make_unique<Gyro>();
  electricMeter = std::make_unique<ElectricMeter>();
  airMeter = std::make_unique<AirMeter>();
  // The feed takes the radar, gyro and depth gauge by reference, so they must exist first. They
  // must also outlive it, which the header's member order ensures: the feed is declared after them
  // and so is destroyed before them.
  instrumentFeed = std::make_unique<InstrumentFeed>(*radar, *gyro, *deepGauge);
  initHitText();
  changeActivieCamera(0);
  reportMissing = true;
}

PoolerUI::~PoolerUI() {
  // The check leaves the pointer alone if a newer HUD has already registered itself.
  if (instance == this) instance = nullptr;
}

// bindBlocks comes first because updateMaxAir returns at once until the ship rectangle is set.
// Without a Pooler only the electric meter is filled.
void PoolerUI::init() {
  if (pooler) bindBlocks(pooler->shipRect2);
  updateMaxElectric();
  updateMaxAir();
}

void PoolerUI::bindBlocks(const IRect& rect) {
  shipRect = rect;
  // Set even when there is no blocks engine, so code that scans the grid has to test both.
  hasShipRect = true;
  bindBlockArr.clear();
  if (!blocksEngine) return;
  for (int x = shipRect.getMinX(); x < shipRect.getMaxX(); ++x)
    for (int y = shipRect.getMinY(); y < shipRect.getMaxY(); ++y) {
      // The cast gives null for an empty cell or a block that is not solid. Holding a shared
      // reference keeps a listed block valid after the grid lets go of it.
      auto solid = std::dynamic_pointer_cast<SolidBlock>(blocksEngine->getBlockRef({x, y}));
      if (solid && solid->isCanBind() && solid->getCurrentBindId() != BindId::None)
        bindBlockArr.push_back(std::move(solid));
    }
}

// The meters are used without a null test because the constructor always makes them.
void PoolerUI::updata() {
  updateMainJoyController();
  electricMeter->updataPower();
  balanceVSpeed();
  updataTime();
  updateHitLabel();
  if (poolerStationMenu) poolerStationMenu->updata();
}

// Every bound block with this id is called, not just the first. The list is walked directly, so a
// callback must not rebuild it through bindBlocks.
void PoolerUI::dispatch(int bindId, const std::function<void(SolidBlock&)>& call) {
  for (const auto& b : bindBlockArr)
    if (b && !b->isNeedDelete() && b->getCurrentBindId() == bindId) call(*b);
}

void PoolerUI::pressBinding(const engine::Handle<IPressButton>& button, int bindId) {
  // A missing button counts as released, so its blocks are told false rather than left without a
  // call.
  const bool held = button ? button->value : false;
  dispatch(bindId, [held](SolidBlock& b) { b.onPreesButtonClick(held); });
}

void PoolerUI::onUpButtonValueChanged() { pressBinding(upButton, BindId::Up); }
void PoolerUI::onDownButtonValueChanged() { pressBinding(downButton, BindId::Down); }
void PoolerUI::onComButton1ValueChanged() { pressBinding(comButton1, BindId::Custom1); }
void PoolerUI::onComButton2ValueChanged() { pressBinding(comButton2, BindId::Custom2); }

void PoolerUI::onPowerBarPush() {
  const float v = powerBar ? powerBar->getValue() : 0.0f;
  dispatch(BindId::PowerBar, [v](SolidBlock& b) { b.onPowerBarPush(v); });
}

// The direction goes to the same blocks as the power bar: the bar supplies the amount and this
// button the sign, 1 when on and -1 when off or missing.
void PoolerUI::onDirectionButtonClick() {
  const int d = directionButton && directionButton->value ? 1 : -1;
  dispatch(BindId::PowerBar, [d](SolidBlock& b) { b.onDirectionBarPush(d); });
}

void PoolerUI::onRollBarPush() {
  // Centres the bar's value around zero: 0.5 gives no roll, 0.75 gives 0.5 and 0 gives -1.
  if (BarHorizontal* b = rollBar.get()) MainSubmarine::run().rollTorque = (b->getValue() - 0.5f) * 2.0f;
}

void PoolerUI::updateMainJoyController() {
  Vornak::IJoystick* j = dirController.get();
  // The demands are written only while the stick reports a change; otherwise the last rudder and
  // pitch values are left as they are.
  if (!j || !j->changing) return;
  // The gain reaches the full demand at a third of the stick's travel: 0.2 becomes 0.6, and 0.4
  // becomes 1.2, which is cut to 1.
  MainSubmarine::run().rudderTorque = std::clamp(j->x * kStickGain, -1.0f, 1.0f);
  MainSubmarine::run().pitchTorque = std::clamp(j->y * kStickGain, -1.0f, 1.0f);
}

// While the auto button is on, works the up and down buttons each frame against the vertical
// speed. At -0.6 it holds up and frees down; once the speed is within 0.4 either way it frees both
// and switches itself off.
void PoolerUI::balanceVSpeed() {
  IChangeImageButton* autoOn = autoButton.get();
  if (!autoOn || !autoOn->value) return;
  const float v = MainSubmarine::run().verticalSpeed;
  auto set = [this](engine::Handle<IPressButton>& button, bool on) {
    if (IPressButton* b = button.get()) b->setValue(on);
  };
  if (std::abs(v) > kAutoBalanceSpeed) {
    // Sinking: hold up; rising: hold down.
    engine::Handle<IPressButton>& hold = v < 0 ? upButton : downButton;
    engine::Handle<IPressButton>& free = v < 0 ? downButton : upButton;
    set(hold, true);
    // pressBinding reads the button's value, so the value has to be set first. The blocks are told
    // on every frame the balance is active, which also overrides a press of the opposite button by
    // the player.
    pressBinding(hold, v < 0 ? BindId::Up : BindId::Down);
    set(free, false);
    pressBinding(free, v < 0 ? BindId::Down : BindId::Up);
    return;
  }
  set(upButton, false);
  onUpButtonValueChanged();
  set(downButton, false);
  onDownButtonValueChanged();
  autoOn->setValue(false);  // a new press is needed to act again
}

// A press either raises the event for the selected fireWeapon or searches the grid, never both.
void PoolerUI::onfireButtonClick() {
  if (pooler && pooler->fireWeapon != 0) {
    OnFireButtonClick.invoke();  // never falls back to the grid's weapons
    return;
  }
  if (!blocksEngine || !hasShipRect) return;
  for (int x = shipRect.getMinX(); x < shipRect.getMaxX(); ++x)
    for (int y = shipRect.getMinY(); y < shipRect.getMaxY(); ++y) {
      Block* b = blocksEngine->getBlock(x, y);
      // The search runs column by column from the lowest x, bottom to top, and the first block
      // that returns true ends it. A block that returns false passes the press on to the next.
      if (b && !b->isNeedDelete() && b->onFireButtonClicked()) return;  // one weapon per press
    }
}

bool PoolerUI::isLightButtonOn() const { return lightButton && lightButton->value; }
bool PoolerUI::is2DRotateOn() const { return view2DRotateButton && view2DRotateButton->value; }

void PoolerUI::changeFireImageWeapon(int weapon) {
  // Weapon 1 uses sprite 2, weapon 2 uses sprite 4 and any other value uses sprite 0. The size
  // test below covers a sprite list shorter than that.
  const size_t index = weapon == 1 ? 2 : (weapon == 2 ? 4 : 0);
  engine::ui::Image* image = fireButtonImage.get();
  if (image && index < fireButtonSprites.size() && fireButtonSprites[index])
    image->setSprite(fireButtonSprites[index]);
}

void PoolerUI::onPeriscopeButtonClick() {
  // Exchanges the main view and keeps the inset choice: 0 (2D with a 3D inset) pairs with 3 (3D
  // with a 2D inset), and 1 (2D alone) with 2 (3D alone). A second press goes back.
  static constexpr int kSwap[4] = {3, 2, 1, 0};
  if (World::activeCamera >= 0 && World::activeCamera < 4) changeActivieCamera(kSwap[World::activeCamera]);
}

void PoolerUI::onViewButtonClick() {
  // Adds or removes the inset and keeps the main view: 0 pairs with 1, and 3 with 2. Like the
  // table above it is its own inverse.
  static constexpr int kInset[4] = {1, 0, 3, 2};
  if (World::activeCamera >= 0 && World::activeCamera < 4) changeActivieCamera(kInset[World::activeCamera]);
}

void PoolerUI::changeActivieCamera(int mode) {
  // The mode is stored even when it is outside 0 to 3. The cameras then keep their layout, and the
  // two view buttons do nothing until a valid mode is set.
  World::activeCamera = mode;
  if (mode < 0 || mode > 3) return;
  static constexpr engine::Rect kInset{0.0f, 0.7f, 0.3f, 0.3f};
  static constexpr engine::Rect kFull{0.0f, 0.0f, 1.0f, 1.0f};
  // Depth is set in each layout, but a rectangle only where its flag is true. In modes 1 and 2 the
  // camera that is not wanted keeps its rectangle and just gets the lower depth, under a
  // full-screen view.
  struct Layout {
    float depth2D, depth3D;
    bool set2D, set3D;
    engine::Rect rect2D, rect3D;
  };
  static constexpr Layout kLayouts[4] = {
      {.depth2D = 0, .depth3D = 1, .set2D = true, .set3D = true, .rect2D = kFull, .rect3D = kInset},
      {.depth2D = 1, .depth3D = 0, .set2D = true, .set3D = false, .rect2D = kFull, .rect3D = {}},
      {.depth2D = 0, .depth3D = 1, .set2D = false, .set3D = true, .rect2D = {}, .rect3D = kFull},
      {.depth2D = 1, .depth3D = 0, .set2D = true, .set3D = true, .rect2D = kInset, .rect3D = kFull},
  };
  const Layout& l = kLayouts[mode];
  if (engine::Camera* c = Camera2DWorld.get()) {
    c->depth = l.depth2D;
    if (l.set2D) c->rect = l.rect2D;
  }
  if (engine::Camera* c = Camera3DWorld.get()) {
    c->depth = l.depth3D;
    if (l.set3D) c->rect = l.rect3D;
  }
}

// Locked, the 3D camera hangs on the submarine's body; unlocked, on the follow object. If the
// chosen target is missing the camera keeps its present parent.
void PoolerUI::onViewLockButtonClick() {
  engine::Camera* cam = Camera3DWorld.get();
  if (!cam) return;
  engine::Transform* parent = nullptr;
  if (viewLockButton && viewLockButton->value) {
    if (MainSubmarine* body = MainSubmarine::instance.get()) parent = body->gameObject()->transform();
  } else if (engine::GameObject* follow = followSubTrans.get()) {
    parent = follow->transform();
  }
  if (parent) cam->gameObject()->transform()->setParent(parent, true);
}

void PoolerUI::onlightButtonClick() {
  MainSubmarine::run().lightLevel = isLightButtonOn() ? Searchlight::searchlightCount : 0;
}

// The panel is hidden by moving it 168 units sideways, not by deactivating it, and the radar is
// told separately. The text panel's own anchored position is the same in both cases.
void PoolerUI::onRadarButtonClick() {
  if (engine::ui::RectTransform* r = radarRect.get())
    r->setAnchoredPosition(radarButton && radarButton->value ? kRadarShown : kRadarHidden);
  radar->setShown(radarButton && radarButton->value);
  if (engine::ui::RectTransform* r = radarTextRect.get()) r->setAnchoredPosition(kRadarShown);
}

void PoolerUI::onHeatViewButtonClick() {
  // Steps through 0, 1, 2 and back to 0.
  Pooler::run().HeatMap_Mode = (Pooler::run().HeatMap_Mode + 1) % 3;
  const bool on = Pooler::run().HeatMap_Mode != 0;
  // A two-state button cannot follow three modes by its own toggling, so its value is overwritten:
  // on for modes 1 and 2, off for 0.
  if (IChangeImageButton* b = heatViewButton.get()) b->setValue(on);
  Console::printLang("heatMap_" + std::to_string(Pooler::run().HeatMap_Mode));
  if (!blocksEngine || !hasShipRect) return;
  for (int x = shipRect.getMinX(); x < shipRect.getMaxX(); ++x)
    for (int y = shipRect.getMinY(); y < shipRect.getMaxY(); ++y)
      if (Block* b = blocksEngine->getBlock(x, y)) b->openHeatMapMode(on);
}

void PoolerUI::onMenuButtonClick() {
  // An empty std::function throws when called, so a press before the pause menu has set the hook
  // is ignored.
  if (showPauseMenu) showPauseMenu();
}

void PoolerUI::onWharfButtonClick() {
  if (showStationMenu) showStationMenu();
}

// Recounts from the battery pool; a battery without capacity adds to neither sum.
void PoolerUI::updateMaxElectric() {
  float total = 0.0f, stored = 0.0f;
  for (Battery* b : SeaRun::current().electricPool.battersArr())
    if (b && b->getMaxStoreElectric() > 0.0f && !b->isNeedDelete()) {
      total += b->getMaxStoreElectric();
      stored += b->getStroreElectric();
    }
  updateMaxElectric(total, stored);
}

// Takes totals already known and skips the recount. The meter is given absolute amounts, capacity
// first and then the charge, not a fraction.
void PoolerUI::updateMaxElectric(float capacity, float stored) {
  maxElectric = capacity;
  electric = stored;
  electricMeter->setMaxElectirc(maxElectric);
  showElectric();
}

void PoolerUI::updateElectric(float stored) {
  electric = stored;
  showElectric();
}

void PoolerUI::showElectric() { electricMeter->setElectric(electric); }

void PoolerUI::showAir() {
  airMeter->setMaxAir(maxAir);
  airMeter->setAir(air);
}

void PoolerUI::updateElectric() {
  float stored = 0.0f;
  for (Battery* b : SeaRun::current().electricPool.battersArr())
    if (b && b->getMaxStoreElectric() > 0.0f) stored += b->getStroreElectric();
  updateElectric(stored);
}

// Scans the ship rectangle for Inside cells that can store air and sums their capacity and
// content. Two cells with capacity 10 holding 4 and 6 show 10 of 20.
void PoolerUI::updateMaxAir() {
  if (!hasShipRect || !blocksEngine) return;
  float total = 0.0f, stored = 0.0f;
  for (int x = shipRect.getMinX(); x < shipRect.getMaxX(); ++x)
    for (int y = shipRect.getMinY(); y < shipRect.getMaxY(); ++y) {
      if (Pooler::run().outsideArea.get(x, y, -1) != Inside) continue;
      const Block* b = blocksEngine->getBlock(x, y);
      if (b && b->getCanStoreAir() > 0.0f) {
        total += b->getCanStoreAir();
        stored += b->getStoreAir();
      }
    }
  maxAir = total;
  air = stored;
  showAir();
}

// Sums the stored air only; maxAir stays as updateMaxAir last left it, so a change of capacity
// needs that method instead.
void PoolerUI::updateAir() {
  if (!hasShipRect || !blocksEngine) return;
  float stored = 0.0f;
  for (int x = shipRect.getMinX(); x < shipRect.getMaxX(); ++x)
    for (int y = shipRect.getMinY(); y < shipRect.getMaxY(); ++y) {
      if (Pooler::run().outsideArea.get(x, y, -1) != Inside) continue;
      const Block* b = blocksEngine->getBlock(x, y);
      if (b && b->getCanStoreAir() > 0.0f) stored += b->getStoreAir();
    }
  air = stored;
  airMeter->setAir(air);
}

void PoolerUI::updataTime() {
  // A clock supplied through the run state takes precedence over the system's local time.
  if (engine::ui::Text* t = timeText.get()) t->setText(run().localTime ? run().localTime() : clockNow());
}

void PoolerUI::initHitText() {
  attackAiCount = 0;
  hitLabel = find("Canvas/hitLabel");
  behitLabel = find("Canvas/behitLabel");
  // Hidden before their texts are looked up, so both labels start out of sight whatever the scene
  // had them set to.
  for (auto* label : {&hitLabel, &behitLabel})
    if (engine::GameObject* g = label->get()) g->setActive(false);
  hitLabelText = hitLabel ? hitLabel->getComponentInChildren<engine::ui::Text>(true) : nullptr;
  behitLabelText = behitLabel ? behitLabel->getComponentInChildren<engine::ui::Text>(true) : nullptr;
  if (engine::ui::Text* t = hitLabelText.get()) t->setText(ILang::get("hit"));
  if (engine::ui::Text* t = behitLabelText.get()) t->setText(ILang::get("behit"));
  hitLabelShowTime = behitLabelShowTime = 0;
  hitingTime = behitingTime = 0;
  isShowHitLabel = isShowBehitLabel = false;
}

namespace {

// Each call restarts the display time and raises the repeat count, which appears from the second
// on: the plain text first, then with "x2", then "x3". The count starts again once ageLabel has
// hidden the label.
void showLabel(const engine::Handle<engine::GameObject>& label, const engine::Handle<engine::ui::Text>& text,
               const char* key, bool& showing, int& shownFor, int& repeats) {
  showing = true;
  if (engine::GameObject* g = label.get()) g->setActive(true);
  shownFor = 0;
  ++repeats;
  if (engine::ui::Text* t = text.get())
    t->setText(ILang::get(key) + (repeats >= 2 ? "x" + std::to_string(repeats) : std::string()));
}

// Time is counted in calls, not seconds. The test comes before the increment, so a label shown
// with shownFor at 0 lives through 21 calls and is hidden by the 22nd, unless showLabel resets it
// meanwhile.
void ageLabel(const engine::Handle<engine::GameObject>& label, bool& showing, int& shownFor, int& repeats) {
  if (showing && shownFor >= PoolerUI::kHitLabelFrames) {
    if (engine::GameObject* g = label.get()) g->setActive(false);
    showing = false;
    repeats = 0;
  }
  // Goes on counting while the label is hidden, which has no effect because showLabel starts again
  // from 0.
  ++shownFor;
}

}  // namespace

// The two labels share the helpers but not their state, so hits dealt and hits taken are counted
// and timed apart.
void PoolerUI::showHitLabel() {
  showLabel(hitLabel, hitLabelText, "hit", isShowHitLabel, hitLabelShowTime, hitingTime);
}

void PoolerUI::showBehitLabel() {
  showLabel(behitLabel, behitLabelText, "behit", isShowBehitLabel, behitLabelShowTime, behitingTime);
}

void PoolerUI::updateHitLabel() {
  ageLabel(hitLabel, isShowHitLabel, hitLabelShowTime, hitingTime);
  ageLabel(behitLabel, isShowBehitLabel, behitLabelShowTime, behitingTime);
}

}  // namespace game
