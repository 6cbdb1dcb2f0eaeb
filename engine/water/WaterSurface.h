// The sea: a water material (its waves and colour) and the patch of surface drawn from it. Game
// code asks heightAt for the same surface the renderer draws this frame. Each camera draws the
// patch rebuilt around itself, both sides (the camera goes under water), with the "Water" shader.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/water/GerstnerWaves.h"
#include "engine/water/WaterSurfaceMesh.h"

namespace engine {

// Parameters of one kind of sea; several surfaces may share one.
struct WaterMaterial {
  GerstnerWaves waves;
  glm::vec4 color{0.12f, 0.32f, 0.42f, 0.85f};
};

class WaterSurface : public Renderer {
 public:
  explicit WaterSurface(std::shared_ptr<const WaterMaterial> material = nullptr, float size = 400.0f,
                        int cells = 128);

  const std::shared_ptr<const WaterMaterial>& material() const { return material_; }
  void setMaterial(std::shared_ptr<const WaterMaterial> material);

  // Sea height over the world point (x, z) now (Time::time()): this object's height plus the
  // waves. A surface without a material is flat.
  float heightAt(float x, float z) const;
  float heightAt(float x, float z, float t) const;

  // The drawn patch for time t around `center` (XZ, usually under the camera), in world space.
  // Rebuilt only when the time, the snapped centre, the height or the waves differ from the last
  // build, so cameras that share a frame and a grid cell share one build.
  const WaterSurfaceMesh& buildMesh(float t, glm::vec2 center);
  const WaterSurfaceMesh& mesh() const { return mesh_; }

  // Transparent when the water colour is; opaque otherwise.
  int itemQueue(int item) const override;
  void drawItem(int item, const DrawContext& context) override;
  std::vector<std::shared_ptr<Material>> materialsInUse() const override { return {drawMaterial_}; }

 private:
  const WaterMaterial& waterMaterial() const;
  std::shared_ptr<const WaterMaterial> material_;
  WaterSurfaceMesh mesh_;
  struct BuildKey {
    float t;
    glm::vec2 origin;
    float level;
    std::vector<GerstnerWave> waves;
  };
  std::optional<BuildKey> built_;       // inputs of the patch in mesh_
  uint64_t builds_ = 0, uploaded_ = 0;  // the GPU mesh holds build number uploaded_
  Mesh gpuMesh_;
  std::shared_ptr<Material> drawMaterial_;  // the "Water" shader with the water's colour
};

}  // namespace engine
