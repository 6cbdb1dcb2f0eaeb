// BuilderMapView: draws the builder's grid on "2D Builder Map" as one batched grid layer. Block
// types have no pictures of their own yet, so each occupied cell shows a bevelled tile in its
// type's thumbnail colour (the selected block lighter) and each empty cell of the editable area
// a faint frame, so the player sees where blocks can go.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/GridLayer.h"

namespace game {

class BlocksEngine;

class BuilderMapView : public engine::Component {
 public:
  static constexpr int kBlockTile = 0, kEmptyTile = 1;

  void awake() override;
  void lateUpdate() override;
  // Copies the grid into the layer (only cells that changed are uploaded).
  void refresh(const BlocksEngine& grid);
  engine::GridLayer* layer() const { return layer_.get(); }

 private:
  engine::Handle<engine::GridLayer> layer_;
};

}  // namespace game
