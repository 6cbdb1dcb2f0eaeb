/*
 * Draws part templates and a loaded assembly off screen and writes the pictures as PNG files. Each
 * entry point opens its own Studio, which holds the hidden window, the runtime and one camera, and
 * stops if that is not ready. A model is then built, shoot() measures and frames it and returns an
 * averaged-down image, and that image goes to a file or, through blit() and drawLabel(), onto the
 * labelled sheet. Images keep their bottom row first while sheet positions count from the top, so
 * both helpers flip y. Failures travel as a null model or an empty image.
 */
#include "PartRender.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "PartTypes.h"
#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Window.h"
#include "engine/scene/DocumentBuilder.h"
#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"
#include "game/Dparts/DpartMaterialsManager.h"
#include "game/Dparts/DpartRecord.h"
#include "game/Dparts/DpartsEngine.h"
#include "game/Dparts/DpartsManager.h"

namespace partgen {

namespace {

constexpr int kIconW = 125, kIconH = 100;  // the palette's 5:4 icon
// A sheet slot is a cell with its label strip below, so one row of slots takes 120 + 22 = 142
// pixels.
constexpr int kCellW = 150, kCellH = 120, kLabelH = 22, kColumns = 12;
constexpr int kSuper = 2;  // rendered at twice the size and averaged down: smooth edges
const engine::Color kSheetBackground{0.13f, 0.15f, 0.19f, 1.0f};

// World box of every mesh under an object.
bool meshBounds(engine::GameObject& root, glm::vec3& lo, glm::vec3& hi) {
  // The box starts inside out so that the first mesh counted sets both corners. If none counts it
  // stays that way, and the false result tells the caller not to use it.
  bool any = false;
  lo = glm::vec3(1e9f);
  hi = glm::vec3(-1e9f);
  for (auto* r : root.getComponentsInChildren<engine::MeshRenderer>()) {
    // Light beams reach far out of the part; framing them would shrink the lamp to a dot.
    if (!r->mesh() || r->mesh()->vertexCount() == 0 || r->gameObject()->name() == "beam") continue;
    engine::Bounds b = r->bounds();
    lo = glm::min(lo, b.min());
    hi = glm::max(hi, b.max());
    any = true;
  }
  return any;
}

// Frames the model from the port bow (or quarter), a little above, and renders it at w x h.
engine::Image shoot(engine::Camera& camera, engine::GameObject& model, int w, int h, engine::Color background,
                    bool fromAstern = false) {
  glm::vec3 lo, hi;
  if (!meshBounds(model, lo, hi)) return {};
  glm::vec3 centre = (lo + hi) * 0.5f;
  // Half the diagonal is the radius of a sphere around the box. The floor of 0.02 keeps the camera
  // away from the centre even for a box of no size, where lookAt would have no direction.
  float radius = std::max(0.02f, glm::length(hi - lo) * 0.5f);
  float fov = glm::radians(camera.fieldOfView);
  // A sphere just fits the view cone at radius / sin(fov / 2), and 0.92 moves in slightly closer.
  // With a field of view of 30 degrees that is 0.92 / 0.2588, about 3.55 radii.
  float dist = radius / std::sin(fov * 0.5f) * 0.92f;
  glm::vec3 dir = glm::normalize(glm::vec3(fromAstern ? -0.75f : 0.75f, 0.55f, -1.0f));
  camera.transform()->setPosition(centre + dir * dist);
  camera.transform()->lookAt(centre);
  // The clip planes scale with the distance, so tiny parts and whole assemblies both fit. At 3.55
  // radii the framed box lies between about 2.55 and 4.55 radii, and the planes at about 0.18 and
  // 14.2.
  camera.nearClipPlane = dist * 0.05f;
  camera.farClipPlane = dist * 4.0f;
  camera.backgroundColor = background;
  auto target = std::make_shared<engine::RenderTexture>(w * kSuper, h * kSuper, 24);
  camera.targetTexture = target;
  camera.setEnabled(true);
  camera.render();
  camera.setEnabled(false);
  camera.targetTexture = nullptr;
  engine::Image big = target->readPixels(engine::TextureFormat::RGBA32);
  if (big.empty()) return {};
  engine::Image out{w, h, 4, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 4; ++c) {
        // Each channel, alpha included, is the mean of a 2 x 2 block, so icons on a clear
        // background get soft edges too. Samples of 255, 255, 0 and 0 give 510 / 4 = 127.
        int sum = 0;
        for (int dy = 0; dy < kSuper; ++dy)
          for (int dx = 0; dx < kSuper; ++dx) sum += big.pixel(x * kSuper + dx, y * kSuper + dy)[c];
        out.pixels[(static_cast<size_t>(y) * w + x) * 4 + c] = static_cast<uint8_t>(sum / (kSuper * kSuper));
      }
  return out;
}

// Draws a line of text centred at (cx, baseline y from the top) into an RGBA image (bottom row first).
void drawLabel(engine::Image& img, engine::ui::Font& font, const std::string& text, int cx, int baselineTop,
               int px) {
  // The advances are summed first because centring needs the full width before the first glyph is
  // placed.
  std::u32string cps = engine::ui::utf8::decode(text);
  float width = 0;
  for (char32_t cp : cps) width += font.glyph(cp, px, false).advance;
  float pen = static_cast<float>(cx) - width / 2;
  for (char32_t cp : cps) {
    const auto& g = font.glyph(cp, px, false);
    if (g.present)
      for (int gy = 0; gy < g.size.y; ++gy)
        for (int gx = 0; gx < g.size.x; ++gx) {
          int x = static_cast<int>(pen) + g.bearing.x + gx, yTop = baselineTop - g.bearing.y + gy;
          // Clipping is against the whole image, not the slot, so a long label can run into its
          // neighbour's strip.
          if (x < 0 || x >= img.width || yTop < 0 || yTop >= img.height) continue;
          int a = font.atlas().at(g.atlasPos.x + gx, g.atlasPos.y + gy);
          uint8_t* p = &img.pixels[(static_cast<size_t>(img.height - 1 - yTop) * img.width + x) * 4];
          // The atlas value is the weight of the text grey 230: 0 keeps the pixel, 255 replaces
          // it, and 128 over 33 gives 131. Alpha is left as it was.
          for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * (255 - a) + 230 * a) / 255);
        }
    pen += g.advance;
  }
}

// Copies src with its top edge yTop rows below the top of dst, replacing pixels without blending.
// A 120-row cell at yTop 0 in a 142-row sheet fills rows 141 down to 22, leaving 21 to 0 for the
// label. Only the right, top and bottom are clipped, so x0 must not be negative.
void blit(engine::Image& dst, const engine::Image& src, int x0, int yTop) {
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      int dy = dst.height - 1 - (yTop + (src.height - 1 - y));
      if (dy < 0 || dy >= dst.height || x0 + x >= dst.width) continue;
      std::copy_n(src.pixel(x, y), 4, &dst.pixels[(static_cast<size_t>(dy) * dst.width + x0 + x) * 4]);
    }
}

// A hidden window, a runtime that builds part templates, and the icon lighting.
class Studio {
 public:
  Studio()
      : window_(engine::Window::open({.title = "partgen",
                                      .width = 64,
                                      .height = 64,
                                      .visible = false,
                                      .resizable = false,
                                      .vsync = false})) {
    // Without a window camera_ stays null, which is what ready() reports.
    if (!window_) return;
    runtime_ = std::make_unique<engine::Runtime>();
    engine::PhysicsWorld::install(*runtime_);
    registerPartTypes();
    engine::Shader::setGlobalVector("_LightDirection", glm::vec4(-0.45f, -0.75f, 0.55f, 0.0f));
    engine::Shader::setGlobalColor("_LightColor", {0.78f, 0.78f, 0.76f, 1.0f});
    engine::Shader::setGlobalColor("_AmbientColor", {0.34f, 0.36f, 0.40f, 1.0f});
    camera_ = engine::GameObject::create("Icon Camera")->addComponent<engine::Camera>();
    camera_->fieldOfView = 30.0f;
    // The camera stays off between pictures; shoot() enables it just for its own render.
    camera_->setEnabled(false);
  }
  // The runtime goes first, while the window still exists: window_ is a member and is destroyed
  // only after this body.
  ~Studio() {
    runtime_.reset();
    engine::Shader::clearGlobals();
  }
  bool ready() const { return camera_ != nullptr; }
  engine::Camera& camera() { return *camera_; }

 private:
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::Camera* camera_ = nullptr;
};

engine::GameObject* build(const CatalogueEntry& p) {
  engine::GameObject* model = engine::instantiate(std::string(game::DPART_MODEL_FOLDER) + p.name, nullptr);
  if (!model) std::cerr << "template " << p.name << " did not build\n";
  return model;
}

}  // namespace

bool renderPreview(const CatalogueEntry& part, const std::filesystem::path& file) {
  Studio studio;
  if (!studio.ready()) return false;
  engine::GameObject* model = build(part);
  if (!model) return false;
  engine::Image img = shoot(studio.camera(), *model, 500, 400, kSheetBackground);
  return !img.empty() && engine::writePngFile(file, img);
}

// The studio is declared first so that it outlives the container and the parts built in its
// runtime.
bool renderAssemblyPreview(const std::string& resource, const std::filesystem::path& file) {
  Studio studio;
  if (!studio.ready()) return false;
  auto asset = engine::Resources::json(resource);
  if (!asset) return false;
  engine::GameObject* root = engine::GameObject::create("3D DParts Map");
  game::DpartMaterialsManager materials;
  game::DpartsEngine container(root);
  for (game::Dpart* part : game::DpartRecord::readDparts(asset->json, root, container))
    part->onBuilderModeCreate();
  engine::Image img = shoot(studio.camera(), *root, 500, 400, kSheetBackground);
  container.removeAllDpart();
  return !img.empty() && engine::writePngFile(file, img);
}

bool renderPictures(const std::vector<CatalogueEntry>& parts, const std::filesystem::path& iconFolder,
                    const std::filesystem::path& overview) {
  Studio studio;
  if (!studio.ready()) {
    std::cerr << "no OpenGL context: icons and overview not rendered\n";
    return false;
  }
  auto font = engine::ui::Font::defaultFont();
  if (!font) {
    std::cerr << "no font for the overview labels\n";
    return false;
  }
  bool ok = true;
  {
    engine::Camera* camera = &studio.camera();

    // Rounds up to whole rows: 25 parts give (25 + 11) / 12 = 3.
    int rows = (static_cast<int>(parts.size()) + kColumns - 1) / kColumns;
    engine::Image sheet{kColumns * kCellW, rows * (kCellH + kLabelH), 4, {}};
    sheet.pixels.resize(static_cast<size_t>(sheet.width) * sheet.height * 4);
    for (size_t i = 0; i < sheet.pixels.size(); i += 4) {
      engine::Color32 c = engine::toColor32(kSheetBackground);
      std::copy_n(&c[0], 4, &sheet.pixels[i]);
    }
    std::filesystem::create_directories(iconFolder);
    for (size_t i = 0; i < parts.size(); ++i) {
      const CatalogueEntry& p = parts[i];
      engine::GameObject* model = build(p);
      if (!model) {
        // A failed part makes the result false but does not stop the run. Its slot stays blank,
        // since positions come from the index and the others do not move up.
        ok = false;
        continue;
      }
      // Sterns are seen from astern, where their shape is.
      bool astern = p.name.find("stern") != std::string::npos;
      engine::Image icon = shoot(*camera, *model, kIconW, kIconH, {0, 0, 0, 0}, astern);
      // The cell is a second render, not a scaled icon: it has its own size and needs an opaque
      // background because blit() does not blend.
      engine::Image cell = shoot(*camera, *model, kCellW, kCellH, kSheetBackground, astern);
      // Removed at once, before the next part is built, so that two models never share the scene.
      engine::destroyImmediate(model);
      if (icon.empty() || cell.empty() || !engine::writePngFile(iconFolder / (p.name + ".png"), icon)) {
        std::cerr << "cannot render " << p.name << '\n';
        ok = false;
        continue;
      }
      // Index 13 lands in column 1, row 1: the cell starts at x 150, y 142, and its label is
      // centred at x 225 on baseline 277.
      int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
      int top = row * (kCellH + kLabelH);
      blit(sheet, cell, col * kCellW, top);
      drawLabel(sheet, *font, std::to_string(p.id) + " " + p.name, col * kCellW + kCellW / 2,
                top + kCellH + 15, 11);
    }
    // The write stands before ok so that the sheet is saved even when some parts failed.
    ok = engine::writePngFile(overview, sheet) && ok;
  }
  return ok;
}

}  // namespace partgen
