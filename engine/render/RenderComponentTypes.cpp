// Document fields of the render components. Meshes have no resource form yet: "mesh" names a
// primitive (see makePrimitive); sprites are image resources by path.
#include "engine/EngineComponentTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/GridLayer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {
namespace {

// The spellings a document may use for "clearFlags"; a new enum value needs an entry here before a
// document can name it.
constexpr EnumName<ClearFlags> kClearFlags[] = {
    {"SolidColor", ClearFlags::SolidColor}, {"Depth", ClearFlags::Depth}, {"Nothing", ClearFlags::Nothing}};

// The resource's sprite, or nothing (the loader has logged why).
bool readSprite(FieldReader& r, std::string_view key, std::string_view path, Sprite& out) {
  auto sprite = loadSprite(path);
  if (!sprite) {
    r.error(key, "no image resource '" + std::string(path) + "'");
    return false;
  }
  // Written only on success, so on failure the caller's sprite keeps the value it had.
  out = *sprite;
  return true;
}

void readCamera(Camera& c, FieldReader& r) {
  r.read("orthographic", c.orthographic);
  r.read("fieldOfView", c.fieldOfView);
  r.read("orthographicSize", c.orthographicSize);
  r.read("nearClipPlane", c.nearClipPlane);
  r.read("farClipPlane", c.farClipPlane);
  r.read("depth", c.depth);
  r.read("cullingMask", c.cullingMask);
  r.readEnum("clearFlags", c.clearFlags, kClearFlags);
  r.read("backgroundColor", c.backgroundColor);
  r.readWith<glm::vec4>("rect", [&](glm::vec4 v) { c.rect = Rect{v.x, v.y, v.z, v.w}; });
}

// The material is made when "material" or "color" is given: the named shader, else "Lit/VertexColor".
void readMeshRenderer(MeshRenderer& m, FieldReader& r) {
  readRendererFields(m, r);
  // An unknown name is reported and leaves the renderer's mesh as it was.
  r.readWith<std::string>("mesh", [&](const std::string& name) {
    if (auto mesh = makePrimitive(name))
      m.setMesh(std::move(mesh));
    else
      r.error("mesh", "no mesh named '" + name + "' (known: cube, quad)");
  });
  std::shared_ptr<Material> material = readMaterial(r);
  Color color;
  const bool hasColor = r.read("color", color);
  // Also reached when "material" names an unknown shader: the error is reported, and a given
  // colour still yields a drawable material if this shader is found.
  if (!material && hasColor) material = Material::create("Lit/VertexColor");
  // The material was made for this renderer just above, so tinting it does not touch others.
  if (material && hasColor) material->setColor(color);
  // With neither field given, the renderer keeps the materials it already has.
  if (material) m.setMaterial(std::move(material));
}

void readSpriteRenderer(SpriteRenderer& s, FieldReader& r) {
  readRendererFields(s, r);
  r.readWith<std::string>("sprite", [&](const std::string& path) {
    Sprite sprite;
    // The sprite is replaced only if the new one loaded.
    if (readSprite(r, "sprite", path, sprite)) s.setSprite(std::move(sprite));
  });
  r.readWith<Color>("color", [&](Color c) { s.setColor(c); });
  r.readWith<bool>("flipX", [&](bool b) { s.setFlipX(b); });
  r.readWith<bool>("flipY", [&](bool b) { s.setFlipY(b); });
  if (auto material = readMaterial(r)) s.setMaterial(std::move(material));
}

// Cells are the game's to set; a document gives the grid's size and its sprite palette.
void readGridLayer(GridLayer& g, FieldReader& r) {
  readRendererFields(g, r);
  // Starts from the present size, so a document that gives only a width keeps the height.
  int width = g.width(), height = g.height();
  // The single | is deliberate: || would stop after a width was read and never read the height.
  if (r.read("width", width) | r.read("height", height)) {
    if (width >= 0 && height >= 0)
      g.resize(width, height);
    else
      r.error("width", "a grid size cannot be negative");
  }
  r.readWith<glm::vec2>("cellSize", [&](glm::vec2 v) { g.setCellSize(v); });
  r.readWith<int>("queue", [&](int q) { g.setQueue(q); });
  r.readWith<std::vector<std::string>>("sprites", [&](const std::vector<std::string>& paths) {
    // One slot per path, whether or not it loads, so that later sprites keep their palette index:
    // if the second of three is missing, the third is still at 2.
    std::vector<Sprite> sprites(paths.size());
    for (size_t i = 0; i < paths.size(); ++i)
      readSprite(r, "sprites[" + std::to_string(i) + "]", paths[i], sprites[i]);  // a missing one never draws
    g.setSprites(std::move(sprites));
  });
}

}  // namespace

// Fields common to all renderers; the readers of the concrete types call it first.
void readRendererFields(Renderer& renderer, FieldReader& r) {
  r.readWith<int>("sortingOrder", [&](int order) { renderer.setSortingOrder(order); });
}

// Null both when the field is absent and when the shader is unknown; only the second reports an
// error. Callers then keep or choose their own material.
std::shared_ptr<Material> readMaterial(FieldReader& r) {
  std::shared_ptr<Material> material;
  r.readWith<std::string>("material", [&](const std::string& shader) {
    material = Material::create(shader);
    if (!material) r.error("material", "no shader named '" + shader + "'");
  });
  return material;
}

// The readers above are local to this source and reached only through this registration, so a new
// one needs a line here.
void registerRenderComponents() {
  ComponentTypes::add<Camera>("Camera", readCamera);
  ComponentTypes::add<MeshRenderer>("MeshRenderer", readMeshRenderer);
  ComponentTypes::add<SpriteRenderer>("SpriteRenderer", readSpriteRenderer);
  ComponentTypes::add<GridLayer>("GridLayer", readGridLayer);
}

}  // namespace engine
