/*
 * Builds two scenes purely in code, with no scene file or image to load: a tilted view of one
 * coloured cube, and a 200 x 200 grid of tiles seen flat. The grid's tile sheet is painted pixel
 * by pixel, cut into sprites, and the cells then pick among them by index.
 */
#include "DemoScenes.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GridLayer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SceneBuilders.h"

namespace snapshot {
namespace {

void cube(engine::Runtime&) {
  auto* camObj = engine::GameObject::create("Main Camera");
  camObj->setTag("MainCamera");
  auto* cam = camObj->addComponent<engine::Camera>();
  cam->backgroundColor = {0.1f, 0.1f, 0.15f, 1.0f};
  camObj->transform()->setPosition({0, 1.5f, -4});
  camObj->transform()->lookAt({0, 0, 0});
  auto* box = engine::GameObject::create("Cube");
  box->transform()->setEulerAngles({0, 30, 0});
  auto* r = box->addComponent<engine::MeshRenderer>();
  r->setMesh(engine::makeCube(1.5f, {0.9f, 0.5f, 0.2f, 1.0f}));
  r->setMaterial(engine::Material::create("Lit/VertexColor"));
}

void grid(engine::Runtime&) {
  constexpr int kSize = 200;
  auto* camObj = engine::GameObject::create("Main Camera");
  auto* cam = camObj->addComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = kSize * 0.5f;
  camObj->transform()->setPosition({kSize * 0.5f, kSize * 0.5f, -10});
  // A 2 x 2 sheet of 8 x 8 tiles: a filled block, a frame, a diagonal and a dot.
  auto sheet = std::make_shared<engine::Texture2D>(16, 16);
  // Point filtering keeps the 8-pixel tiles sharp and stops neighbouring tiles in the sheet from
  // blending at their edges.
  sheet->setFilterMode(engine::FilterMode::Point);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // Rows 8 to 15 hold tiles 0 and 1, rows 0 to 7 tiles 2 and 3. Pixel (9, 3) gives tx 1, ty 3
      // and tile 3.
      const int tx = x % 8, ty = y % 8, tile = (y < 8 ? 2 : 0) + (x < 8 ? 0 : 1);
      bool on = tile == 0 || (tile == 1 && (tx == 0 || ty == 0 || tx == 7 || ty == 7)) ||
                (tile == 2 && tx == ty) || (tile == 3 && tx >= 3 && tx <= 4 && ty >= 3 && ty <= 4);
      sheet->setPixel(x, y, on ? engine::Color32(255) : engine::Color32(0, 0, 0, 0));
    }
  auto* layer = engine::GameObject::create("Blocks")->addComponent<engine::GridLayer>();
  layer->setSprites(engine::cutSpriteSheet(sheet, 8, 8, 8));
  layer->resize(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Multiplying before dividing keeps the integer ramp smooth and within a byte: x = 199 gives
      // 253.
      const auto r = static_cast<uint8_t>(x * 255 / kSize), g = static_cast<uint8_t>(y * 255 / kSize);
      // The tile index changes every 10 cells: cell (25, 10) gives (2 + 1) % 4 = 3. The last
      // argument is true only inside a circle of radius 95 around (100, 100), so the grid's
      // corners get false.
      layer->setCell(x, y, (x / 10 + y / 10) % 4, engine::Color32(r, g, 200, 255), (x + y) % 4,
                     (x - 100) * (x - 100) + (y - 100) * (y - 100) < 95 * 95);
    }
}

}  // namespace

void registerDemoScenes() {
  engine::SceneBuilders::add("demo/cube", cube);
  engine::SceneBuilders::add("demo/grid", grid);
}

}  // namespace snapshot
