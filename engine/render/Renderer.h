// Base of everything a camera draws (meshes, sprites, the grid layer, lines, particles, water). A
// renderer draws one or more items (one per sub-mesh); cameras sort items by render queue,
// then sorting order, then distance (transparent queues back to front).
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/render/Graphics.h"

namespace engine {

class Material;

class Renderer : public Component {
 public:
  // Renderers that are enabled on active objects, in the order they were enabled.
  static const std::vector<Renderer*>& active();

  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }

  virtual int itemCount() const { return 1; }
  virtual int itemQueue(int item) const = 0;
  virtual void drawItem(int item, const DrawContext& context) = 0;
  // World-space box holding everything this renderer draws, which lets a camera skip it when the
  // box is out of view. None (the default) is always drawn.
  virtual std::optional<Bounds> cullingBounds() const { return std::nullopt; }
  // The materials it draws with, for code that sets values on them by shader (none by default).
  virtual std::vector<std::shared_ptr<Material>> materialsInUse() const { return {}; }
  // Drawn as part of a combined mesh that another renderer holds: cameras skip it, while it
  // stays enabled (the combiner reads which of its renderers are on).
  bool batched() const { return batched_; }
  void setBatched(bool batched) { batched_ = batched; }

  void onEnable() override;
  void onDisable() override;

 private:
  int sortingOrder_ = 0;
  bool batched_ = false;
};

}  // namespace engine
