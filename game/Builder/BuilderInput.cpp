// The builder's pointer: cell from the main camera's ray onto the grid plane, then the mode.
#include "game/Builder/BuilderInput.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Geometry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/Blocks/BlocksEngine.h"
#include "game/Blocks/SolidBlocks/LargeBlock.h"
#include "game/Builder/Builder.h"
#include "game/Builder/CardManager.h"
#include "game/World.h"

namespace game {

// Turns mouse or touch input into builder actions once per frame. Each late update samples the
// pointer into a BuilderPointer, finds the grid cell under it, and passes both to the current
// builder. Presses that began over the UI are filtered out first; then a two-touch pan or the
// handler of the current builder mode runs. Drag state lives in members between frames: the last
// screen point and camera position for panning, the last cell and offset for the fragment.
BuilderInput::BuilderInput() = default;
BuilderInput::~BuilderInput() = default;

void BuilderInput::awake() {
  // Must run before place mode is used, since place() dereferences largeBlockTap without a check.
  largeBlockTap = std::make_unique<LargeBlockTap>(engine::Runtime::current().findObject("large block tap"));
}

void BuilderInput::lateUpdate() {
  if (Builder* builder = Builder::instance.get()) apply(*builder, readPointer());
}

BuilderPointer BuilderInput::readPointer() {
  BuilderPointer p;
  p.primaryDown = engine::Input::getMouseButtonDown(0);
  p.primaryHeld = engine::Input::getMouseButton(0);
  p.primaryUp = engine::Input::getMouseButtonUp(0);
  p.secondaryDown = engine::Input::getMouseButtonDown(1);
  p.secondaryHeld = engine::Input::getMouseButton(1);
  p.touchCount = engine::Input::touchCount();
  p.screen = engine::Input::mousePosition();
  p.overUi = engine::ui::EventSystem::isPointerOverUi();
  engine::Camera* camera = engine::Camera::main();
  // The buttons are already filled in here, so apply() can still note a press that started over
  // the UI.
  if (!camera || p.overUi) return p;
  // The click plane is the grid's own plane z = 0, as wide as the grid.
  const engine::Ray ray = camera->screenPointToRay(p.screen);
  // A ray almost parallel to the plane would make the division below blow up.
  if (std::abs(ray.direction.z) < 1e-6f) return p;
  const float t = -ray.origin.z / ray.direction.z;
  // A negative t means the plane lies behind the ray's origin.
  if (t < 0) return p;
  const IPoint cell = IPoint::createMapIPointByWordVector(ray.getPoint(t), World::mapSize);
  if (cell.x >= 0 && cell.y >= 0 && cell.x < World::mapSize.x && cell.y < World::mapSize.y) p.cell = cell;
  return p;
}

void BuilderInput::apply(Builder& builder, const BuilderPointer& frame) {
  // The origin of a press is latched on its first frame, so dragging off the UI later does not
  // turn it into a grid action.
  if (frame.primaryDown) primaryFromUi_ = frame.overUi;
  if (frame.secondaryDown) secondaryFromUi_ = frame.overUi;
  BuilderPointer p = frame;
  if (primaryFromUi_) p.primaryDown = p.primaryHeld = p.primaryUp = false;
  if (secondaryFromUi_) p.secondaryDown = p.secondaryHeld = false;
  // Cleared only after p was masked, so the release frame of a UI press is still swallowed.
  if (frame.primaryUp || !frame.primaryHeld) primaryFromUi_ = false;
  if (!frame.secondaryHeld) secondaryFromUi_ = false;
  if (!p.cell || !builder.blocksEngine || !builder.isAtMap(*p.cell)) return;
  // Checked before the mode, so a two-finger gesture cannot place or delete blocks.
  if (p.touchCount == 2) return pan(p);
  const IPoint cell = *p.cell;
  switch (Builder::BUILDER_MODE) {
    case Builder::MODE_PLACE: return place(builder, cell, p);
    case Builder::MODE_DELETE:
      if (p.primaryHeld) builder.delBlock(cell);
      return;
    case Builder::MODE_BIND:
      if (p.primaryDown)
        if (Block* b = builder.blocksEngine->getBlock(cell)) builder.setSelectBlock(b);
      return;
    case Builder::MODE_MOVE_PARTS: return moveParts(builder, cell, p);
    default: return;
  }
}

void BuilderInput::pan(const BuilderPointer& p) {
  engine::Camera* camera = engine::Camera::main();
  engine::Transform* cam = camera ? camera->gameObject()->transform() : nullptr;
  if (p.primaryHeld && cam) {
    Builder::changeMode(Builder::MODE_VIEW);
    // Zero marks "no reference yet"; the first frame then yields a zero delta.
    if (lastPonitPos == glm::vec2(0.0f)) lastPonitPos = p.screen;
    // 10 pixels to the right give 0.1, moving the view 0.1 left; 20 pixels or more in one frame
    // fail the limit below.
    const glm::vec2 delta = (p.screen - lastPonitPos) * 0.01f;
    // A jump of the reference (a finger lifted and put down elsewhere) does not move the view.
    if (glm::length(delta) < 0.2f) cam->setLocalPosition(lastMapPos - glm::vec3(delta, 0.0f));
    lastPonitPos = p.screen;
    lastMapPos = cam->localPosition();
  }
  if (p.primaryUp) lastPonitPos = glm::vec2(0.0f);
  // Panning switched to view mode, so a shown fragment gets its drag mode back.
  if (Builder::isLoadParts) Builder::changeMode(Builder::MODE_MOVE_PARTS);
}

void BuilderInput::place(Builder& builder, IPoint cell, const BuilderPointer& p) {
  BlocksEngine& grid = *builder.blocksEngine;
  const Block* palette = CardManager::selectBlockStatic;
  if (p.primaryHeld && palette) {
    Block* occupant = grid.getBlock(cell);
    // Larger blocks only move the preview while held; the release below creates them.
    if (palette->isLargerBlock()) {
      if (auto* large = dynamic_cast<const LargeBlock*>(palette))
        largeBlockTap->placeLargeBlockTap(cell, large->getSize());
    } else if (!Builder::IS_Can_Cover && occupant) {
      builder.setSelectBlock(occupant);
    } else if (!occupant) {
      if (Block* b = grid.createBlock(cell, *palette, false)) builder.onBlockCreate(*b, cell);
    } else if (!occupant->isLargerBlock()) {
      // The old block has to go before its replacement is created. Larger occupants are left
      // untouched.
      builder.delBlock(cell);
      if (Block* b = grid.createBlock(cell, *palette, false)) builder.onBlockCreate(*b, cell);
    }
  }
  if (p.primaryUp && largeBlockTap->isShowTap()) {
    largeBlockTap->onLargeBlockPlace();
    const IPoint at = largeBlockTap->getPlaceCoor();
    Block* occupant = grid.getBlock(at);
    if (palette && Builder::IS_Can_Cover) {
      // occupant is not used after this deletion; the cell is looked up again.
      if (occupant && !occupant->isLargerBlock()) builder.delBlock(at);
      if (!grid.getBlock(at) || !grid.getBlock(at)->isLargerBlock())
        if (Block* b = grid.createBlock(at, *palette, false)) builder.onBlockCreate(*b, at);
    } else if (palette && !occupant) {
      if (Block* b = grid.createBlock(at, *palette, false)) builder.onBlockCreate(*b, at);
    } else {
      builder.setSelectBlock(grid.getBlock(cell));
    }
  }
  // Runs last, so with both buttons held the deletion wins.
  if (p.secondaryHeld) builder.delBlock(cell);
}

void BuilderInput::moveParts(Builder& builder, IPoint cell, const BuilderPointer& p) {
  if (p.primaryHeld) {
    if (lastPointCoor == IPoint()) lastPointCoor = cell;
    // With the fragment at (2, 0) and the pointer going from (10, 10) to (12, 11), the offset
    // becomes (4, 1).
    const IPoint offset = lastPartsCoor - (lastPointCoor - cell);
    if (engine::GameObject* parts = builder.partsParentObject.get())
      parts->transform()->setLocalPosition(
          {offset.x * BlocksEngine::kCellSize, offset.y * BlocksEngine::kCellSize, 0});
    lastPartsCoor = offset;
    lastPointCoor = cell;
  }
  // Only the pointer anchor is reset; lastPartsCoor stays, so the next drag continues from the
  // current offset.
  if (p.primaryUp) lastPointCoor = IPoint();
}

}  // namespace game
