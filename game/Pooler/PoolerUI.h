// The sea scene's HUD controller: finds the HUD controls by their paths under "Canvas", wires
// them and turns them into effects on the ship (bound blocks, steering demands, camera layouts,
// toggles, meters, clock and hit labels). Made by the Pooler; `updata` runs every frame.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/Pooler/SeaRun.h"
#include "game/Utils/IRect.h"

namespace game {

class AirMeter;
class BarHorizontal;
class BarVertical;
class BlocksEngine;
class DeepGauge;
class ElectricMeter;
class Gyro;
class InstrumentFeed;
class IPressButton;
class Pooler;
class PoolerGameOver;
class PoolerMenu;
class PoolerStationMenu;
class Radar;
class SolidBlock;
namespace Vornak {
class IChangeImageButton;
class IJoystick;
}  // namespace Vornak

class PoolerUI {
 public:
  static PoolerUI* instance;  // the live HUD, null without a sea scene
  // The HUD's state in the current run (the canvas size, the clock).
  static PoolerUIRun& run() { return SeaRun::current().hud; }

  static constexpr int kHitLabelFrames = 21;
  static constexpr float kAutoBalanceSpeed = 0.4f;
  static constexpr float kStickGain = 3.0f;
  static constexpr glm::vec2 kRadarShown{0, 0}, kRadarHidden{168, 0};
  // The 2D block view's camera; the 3D camera is the sea camera's (SubCamera).
  static constexpr const char* k2DCameraPath = "Main Camera";

  PoolerUI();
  virtual ~PoolerUI();
  PoolerUI(const PoolerUI&) = delete;
  PoolerUI& operator=(const PoolerUI&) = delete;

  // After the hull is tagged and filled, before the blocks' play start: the binding list, meters.
  virtual void init();
  // Lists the bound blocks of rect, column by column, bottom to top; never rebuilt after.
  void bindBlocks(const IRect& rect);
  // Every frame, paused or not.
  virtual void updata();
  // The air capacity changed.
  virtual void refreshAirMeter() { updateMaxAir(); }
  void set3DCamera(engine::Camera* camera) { Camera3DWorld = camera; }

  // Meters.
  void updateMaxElectric();
  void updateElectric();
  void updateMaxAir();
  void updateAir();
  // The same meters fed with totals the ship services already hold.
  void updateElectric(float stored);
  void updateMaxElectric(float capacity, float stored);
  bool isLightButtonOn() const;
  bool is2DRotateOn() const;
  void changeFireImageWeapon(int weapon);
  void showHitLabel();
  void showBehitLabel();
  void changeActivieCamera(int mode);

  // Control handlers; keyboard input calls them after setting the control's value.
  void onMenuButtonClick();
  void onWharfButtonClick();
  void onfireButtonClick();
  void onAutoButtonClick() {}  // the value is read every frame
  void onAutoPitchButtonClick() {}
  void onPeriscopeButtonClick();
  void onViewButtonClick();
  void onlightButtonClick();
  void onViewLockButtonClick();
  void onHeatViewButtonClick();
  void onView2DRotateButtonClick() {}  // the body reads the value
  void onRadarButtonClick();
  void onUpButtonValueChanged();
  void onDownButtonValueChanged();
  void onComButton1ValueChanged();
  void onComButton2ValueChanged();
  void onPowerBarPush();
  void onDirectionButtonClick();
  void onRollBarPush();

  Pooler* pooler = nullptr;
  BlocksEngine* blocksEngine = nullptr;
  engine::Handle<engine::GameObject> followSubTrans;
  engine::Handle<engine::Camera> Camera3DWorld, Camera2DWorld;
  IRect shipRect;
  bool hasShipRect = false;  // set by init
  engine::ui::UiEvent<> OnFireButtonClick;

  engine::Handle<IPressButton> upButton, downButton;
  engine::Handle<Vornak::IChangeImageButton> autoButton, periscopeButton, viewButton, heatViewButton,
      viewLockButton, view2DRotateButton;
  engine::Handle<IPressButton> comButton1, comButton2;
  engine::Handle<Vornak::IChangeImageButton> radarButton, lightButton, directionButton, autoPitchButton;
  engine::Handle<BarHorizontal> rollBar;
  engine::Handle<BarVertical> powerBar;
  engine::Handle<Vornak::IJoystick> dirController;
  engine::Handle<engine::ui::RectTransform> radarRect, radarTextRect;
  engine::Handle<engine::ui::Image> fireButtonImage;
  engine::Handle<engine::ui::Button> fireButton;
  std::vector<engine::ui::SpritePtr> fireButtonSprites;
  // The instruments; the feed hands them what the submarine body measures.
  std::unique_ptr<Radar> radar;
  std::unique_ptr<DeepGauge> deepGauge;
  std::unique_ptr<Gyro> gyro;
  std::unique_ptr<ElectricMeter> electricMeter;
  std::unique_ptr<AirMeter> airMeter;
  std::unique_ptr<InstrumentFeed> instrumentFeed;
  // The grid owns its blocks by shared reference; a bound block removed from the grid stays here,
  // marked for deletion, and is skipped.
  std::vector<std::shared_ptr<SolidBlock>> bindBlockArr;
  engine::Handle<engine::ui::Text> timeText;

  // Meter readings for the instruments.
  float maxElectric = 0.0f, electric = 0.0f, maxAir = 0.0f, air = 0.0f;

  // The pause menu and the game-over panel; made last, so the HUD starts unpaused.
  std::unique_ptr<PoolerMenu> poolerMenu;
  std::unique_ptr<PoolerGameOver> poolerGameOver;
  std::unique_ptr<PoolerStationMenu> poolerStationMenu;

  int attackAiCount = 0;  // beaten boats, for the game-over panel
  int hitingTime = 0, behitingTime = 0;
  int hitLabelShowTime = 0, behitLabelShowTime = 0;
  bool isShowHitLabel = false, isShowBehitLabel = false;
  engine::Handle<engine::GameObject> behitLabel, hitLabel;
  engine::Handle<engine::ui::Text> behitLabelText, hitLabelText;

  // Called by the menu and wharf buttons; the pause menu and the station menu set them.
  static inline std::function<void()> showPauseMenu, showStationMenu;

  // The bound blocks' reactions, in list order, skipping blocks marked for deletion.
  void dispatch(int bindId, const std::function<void(SolidBlock&)>& call);

 private:
  void updateMainJoyController();
  void balanceVSpeed();
  void updataTime();
  void updateHitLabel();
  void initHitText();
  void pressBinding(const engine::Handle<IPressButton>& button, int bindId);
  void showElectric();
  void showAir();
};

}  // namespace game
