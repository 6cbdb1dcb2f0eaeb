// PoolerInput: the pointer on the sea scene's two views, and tilt steering. It runs after the
// other per-frame callbacks (lateUpdate): view3D, then view2D, then acc.
//
// 3D view (only while the 3D view is the main one, 3D layouts 2 and 3, and not in the station
// building view): a tap (a primary release under 0.2 s after the press, not over the UI) casts a
// ray of 100 from the 3D camera against layer 8 (stations, parked ships) and hands the hit to its
// click target (PoolerClickTarget).
//
// 2D view (only while the 2D view is the main one, layouts 0 and 1): a primary or secondary press
// on a grid cell that holds a block selects it and opens its panels:
//   primary press    Block::onWorldModeClick, then the selection
//   secondary press  the selection alone
//   a solid block    the value panel shown when it has a setting, the science panel shown when it
//                    can collect (with the block), the progress bar at its progress
//   any other block  the progress bar at 0; both panels as they were
// A press off the grid, on an empty cell or over the UI selects nothing.
//
// Tilt ("Canvas/radar rect/radar text rect/acc" on): sideways tilt a in g, held to ±0.25, |a| below
// 0.08 read as 0, sets the main joystick to (2a, 0):
//   a      0.05   0.1   0.25   0.4   -0.3
//   stick  0      0.2   0.5    0.5   -0.5
//
// In development builds only: the "Canvas/debug" toggle and `openDebug`, which log the pressure,
// temperature and heat capacity of the cell under a held primary press.
#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "game/Utils/IPoint.h"

namespace game {

class Block;
class BlocksEngine;
class PoolerSVSelector;
class World;
namespace Vornak {
class IChangeImageButton;
}

class PoolerInput : public engine::Component {
 public:
  static constexpr uint32_t collider2DLayer = 8192;       // layer 13: the 2D grid
  static constexpr uint32_t collider3DLayer = 256;        // layer 8: stations and parked ships
  static constexpr uint32_t colliderTerrainLayer = 1024;  // layer 10
  static constexpr const char* stationTag = "station";
  static constexpr const char* preloadShipTag = "preload ship";
  static constexpr float kTapSeconds = 0.2f;
  static constexpr float k3DRayLength = 100.0f;
  static constexpr float k2DRayLength = 21.0f;
  static constexpr float kTiltLimit = 0.25f, kTiltDeadBand = 0.08f;
  static constexpr const char* kAccPath = "Canvas/radar rect/radar text rect/acc";
  static constexpr const char* kDebugPath = "Canvas/debug";

  static engine::Handle<PoolerInput> instance;

  PoolerInput();
  ~PoolerInput() override;

  // Per scene load; both start off.
  bool isDebugMode = false;
  bool isOpenAcc = false;
  bool openDebug = false;  // document setting; only development builds read it

  World* world = nullptr;
  BlocksEngine* blocksEngine = nullptr;
  engine::Handle<engine::Camera> Camera3DWorld, Camera2DWorld;
  engine::Handle<Vornak::IChangeImageButton> debugButton, accButton;
  std::unique_ptr<PoolerSVSelector> sVSelector;
  float clickTime = 0.0f;  // seconds since the primary press, while the 3D view leads

  // The block selected in the 2D view; null when none or once it left the grid.
  Block* getSelectBlock() const;

  void awake() override;
  void start() override;
  void lateUpdate() override;
  void onDestroy() override;

  void view3D();
  void view2D();
  void acc();
  // The point of the 2D grid's plane under the screen point; false in a 3D-main layout, over the
  // UI, or when the ray of 21 from the 2D camera misses the grid.
  bool getMouseVectorOn2D(glm::vec2 screen, glm::vec3& point) const;
  bool isAtMap(IPoint cell) const;
  void keypad() {}
  void onAccButtonClick();
  void onDebugButtonClick();

  // Selects the block in a cell as a press of the 2D view does (primary: it is clicked first);
  // nothing for a cell off the grid or without a block.
  void selectCell(IPoint cell, bool primary);
  void select(const std::shared_ptr<Block>& block, bool primary);
  // Hands a 3D tap's hit object to its click target; false when nothing answers.
  static bool handleClick(engine::GameObject& hit);
  // The stick's x for a sideways tilt in g.
  static float tiltStick(float a);

 private:
  std::weak_ptr<Block> selectBlock_;
  engine::Handle<engine::GameObject> map_;  // "2D Builder Map", whose plane z = 0 holds the cells
};

}  // namespace game
