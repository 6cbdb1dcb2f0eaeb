/*
 * Keeps the colour as hue, saturation, value and alpha, and draws it with child images made in
 * awake. layoutOf is the one source of geometry: build and refresh place children by it, and
 * partAt and pick read the pointer by it, so picture and picking agree. A press stores the part it
 * hit in dragging_, and later drags go to that part. pick and setColor both end in refresh, but
 * only pick invokes onColorChanged.
 */
#include "engine/ui/ColorWheel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {
constexpr const char* kDisc = "ui/colorwheel/disc";
constexpr const char* kRamp = "ui/colorwheel/ramp";  // black to white
constexpr const char* kFade = "ui/colorwheel/fade";  // clear to white
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

std::shared_ptr<ImageAsset> discImage(int size) {
  auto image = std::make_shared<ImageAsset>();
  image->width = image->height = size;
  image->rgba.resize(static_cast<size_t>(size) * size * 4);
  // The radius in pixels; dividing by it maps the picture to -1..1, so d is 1 at the rim.
  const float r = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Rows run top to bottom: flip so that +y is up, as in the widget's space.
      const glm::vec2 p((x + 0.5f - r) / r, (r - y - 0.5f) / r);
      const float d = glm::length(p);
      // atan2 gives -pi..pi, so the lower half comes out negative and is lifted by one turn:
      // straight down is -0.25, then 0.75.
      float hue = std::atan2(p.y, p.x) / kTwoPi;
      if (hue < 0.0f) hue += 1.0f;
      // Corner pixels have d above 1; the clamp keeps their saturation legal, though their alpha
      // ends up 0.
      const glm::vec3 c = ColorWheel::hsvToRgb(hue, std::min(d, 1.0f), 1.0f);
      uint8_t* px = &image->rgba[(static_cast<size_t>(y) * size + x) * 4];
      px[0] = byte(c.r), px[1] = byte(c.g), px[2] = byte(c.b);
      // Distance to the rim in pixels plus a half, clamped by byte: half a pixel inside is opaque,
      // on the rim 0.5, half a pixel outside clear.
      px[3] = byte((1.0f - d) * r + 0.5f);  // one pixel of soft rim
    }
  return image;
}

std::shared_ptr<ImageAsset> rampImage(bool alpha) {
  auto image = std::make_shared<ImageAsset>();
  image->width = 64, image->height = 1;
  image->rgba.resize(64 * 4);
  for (int x = 0; x < 64; ++x) {
    // Dividing by 63, not 64, lets the last pixel reach the full 255.
    const uint8_t v = byte(x / 63.0f);
    uint8_t* px = &image->rgba[x * 4];
    px[0] = px[1] = px[2] = alpha ? 255 : v;
    px[3] = alpha ? v : 255;
  }
  return image;
}

void installImages() {
  // Painted once, on the first call, and shared by later wheels; each call registers the same
  // images again under the same keys.
  static const std::shared_ptr<const ImageAsset> disc = discImage(128), ramp = rampImage(false),
                                                 fade = rampImage(true);
  Resources::add(kDisc, disc);
  Resources::add(kRamp, ramp);
  Resources::add(kFade, fade);
}

// Makes an image child whose lower-left corner lies at area.min(). rectMin is the point its
// anchors sit on, for which build passes the centre of the widget's rect.
Image* child(GameObject* parent, const char* name, const Rect& area, glm::vec2 rectMin, const char* sprite) {
  GameObject* o = GameObject::create(name, parent);
  RectTransform* r = ensureRectTransform(o);
  r->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->setPivot({0.0f, 0.0f});
  r->setAnchoredPosition(area.min() - rectMin);
  r->setSizeDelta(area.size());
  Image* image = o->addComponent<Image>();
  if (sprite) image->setSprite(Image::loadSprite(sprite));
  return image;
}
}  // namespace

// Splits the hue circle into six sectors and blends between two corner colours in each. Any finite
// hue wraps: 1.25 becomes 0.25, h is 1.5, so sector 1 with f 0.5, which at full saturation and
// value gives (0.5, 1, 0).
glm::vec3 ColorWheel::hsvToRgb(float hue, float saturation, float value) {
  const float h = (hue - std::floor(hue)) * 6.0f;
  const float f = h - std::floor(h);
  const float p = value * (1.0f - saturation), q = value * (1.0f - saturation * f),
              t = value * (1.0f - saturation * (1.0f - f));
  // A tiny negative hue can round up to a whole turn, making h exactly 6; the modulo sends it back
  // to sector 0, red.
  switch (static_cast<int>(h) % 6) {
    case 0: return {value, t, p};
    case 1: return {q, value, p};
    case 2: return {p, value, t};
    case 3: return {p, q, value};
    case 4: return {t, p, value};
    default: return {value, p, q};
  }
}

glm::vec3 ColorWheel::rgbToHsv(glm::vec3 c) {
  const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), d = hi - lo;
  float h = 0.0f;
  // Greys have no hue: d is 0, the division is skipped and hue stays 0.
  if (d > 0.0f) {
    if (hi == c.r)
      h = std::fmod((c.g - c.b) / d, 6.0f);
    else if (hi == c.g)
      h = (c.b - c.r) / d + 2.0f;
    else
      h = (c.r - c.g) / d + 4.0f;
    h /= 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083, then
    // 0.917.
    if (h < 0.0f) h += 1.0f;
  }
  // Black would divide by zero, so its saturation is set to 0.
  return {h, hi > 0.0f ? d / hi : 0.0f, hi};
}

// Stacks the parts down from the top edge, y pointing up. A 200x260 rect at the origin gives a
// disc of radius 100 centred at (100, 160), the value bar at y 32, the alpha bar at y 6, both 156
// wide, and the swatch at x 162.
ColorWheel::Layout ColorWheel::layoutOf(const Rect& r) {
  Layout l;
  // The 60 kept back holds a 10 gap, two 18 high bars with 8 between them, and 6 to spare. A rect
  // too low for that gets a disc of radius 0.
  const float side = std::max(0.0f, std::min(r.width, r.height - 60.0f));
  l.radius = side * 0.5f;
  l.centre = {r.center().x, r.max().y - l.radius};
  const float barTop = r.max().y - side - 10.0f;
  l.value = {r.x, barTop - 18.0f, r.width - 44.0f, 18.0f};
  l.alpha = {r.x, barTop - 44.0f, r.width - 44.0f, 18.0f};
  l.current = {r.max().x - 38.0f, barTop - 44.0f, 38.0f, 44.0f};
  return l;
}

glm::vec4 ColorWheel::color() const { return {hsvToRgb(hue_, saturation_, value_), alpha_}; }

// Clamps its input and does not invoke onColorChanged. The round trip through HSV drops what the
// colour can't carry: a grey resets hue to 0, and black saturation too.
void ColorWheel::setColor(glm::vec4 rgba) {
  const glm::vec3 hsv = rgbToHsv(glm::clamp(glm::vec3(rgba), 0.0f, 1.0f));
  hue_ = hsv.x, saturation_ = hsv.y, value_ = hsv.z, alpha_ = std::clamp(rgba.a, 0.0f, 1.0f);
  refresh();
}

RectTransform* ColorWheel::rect() const { return dynamic_cast<RectTransform*>(gameObject()->transform()); }

ColorWheel::Part ColorWheel::partAt(glm::vec2 local) const {
  const RectTransform* r = rect();
  if (!r) return Part::None;
  const Layout l = layoutOf(r->rect());
  if (glm::length(local - l.centre) <= l.radius) return Part::Disc;
  if (l.value.contains(local)) return Part::Value;
  if (l.alpha.contains(local)) return Part::Alpha;
  return Part::None;
}

void ColorWheel::pick(Part part, glm::vec2 local) {
  const RectTransform* r = rect();
  if (!r || part == Part::None) return;
  const Layout l = layoutOf(r->rect());
  // Clamped, so a drag that runs past the end of a bar holds at 0 or 1.
  auto along = [&local](const Rect& bar) { return std::clamp((local.x - bar.x) / bar.width, 0.0f, 1.0f); };
  if (part == Part::Disc) {
    // The lower bound on the radius avoids dividing by zero when the disc has collapsed.
    const glm::vec2 d = (local - l.centre) / std::max(l.radius, 1.0f);
    float h = std::atan2(d.y, d.x) / kTwoPi;
    hue_ = h < 0.0f ? h + 1.0f : h;
    // Outside the disc the hue still follows the pointer while saturation stays at 1.
    saturation_ = std::min(glm::length(d), 1.0f);
  } else if (part == Part::Value) {
    value_ = along(l.value);
  } else {
    alpha_ = along(l.alpha);
  }
  refresh();
  // Invoked on every pick, even if the colour came out the same.
  onColorChanged.invoke(color());
}

// The order matters: build loads sprites by the keys installImages registers, and refresh does
// nothing until build has made the children. A colour set before awake is kept and shown by this
// refresh.
void ColorWheel::awake() {
  installImages();
  build();
  refresh();
}

void ColorWheel::build() {
  RectTransform* r = rect();
  // Without a RectTransform nothing is built, and a second call makes no second set of children.
  if (!r || disc_) return;
  const Rect area = r->rect();
  const Layout l = layoutOf(area);
  // Children hang from the rect's centre by their lower-left corners.
  const glm::vec2 origin = area.center();
  auto at = [&](const char* name, Rect where, const char* sprite) {
    return child(gameObject(), name, where, origin, sprite);
  };
  disc_ = at("disc", {l.centre.x - l.radius, l.centre.y - l.radius, 2 * l.radius, 2 * l.radius}, kDisc);
  valueBar_ = at("value", l.value, kRamp);
  alphaBar_ = at("alpha", l.alpha, kFade);
  current_ = at("current", l.current, nullptr);
  // The marks come last so they draw over the disc and bars; their position here is a placeholder
  // until refresh places them.
  discMark_ = at("disc mark", {0, 0, 6, 6}, nullptr);
  valueMark_ = at("value mark", {0, 0, 3, l.value.height + 4}, nullptr);
  alphaMark_ = at("alpha mark", {0, 0, 3, l.alpha.height + 4}, nullptr);
  for (Image* mark : {discMark_.get(), valueMark_.get(), alphaMark_.get()}) {
    mark->setColor({0.05f, 0.05f, 0.05f, 1.0f});
    // The pointer's hit stays the disc or bar under the mark.
    mark->setRaycastTarget(false);
  }
}

void ColorWheel::refresh() {
  RectTransform* r = rect();
  if (!r || !disc_) return;
  const Rect area = r->rect();
  const Layout l = layoutOf(area);
  const glm::vec2 origin = area.center();
  const glm::vec3 full = hsvToRgb(hue_, saturation_, 1.0f);
  // The images are shared and never repainted, so the state shows through tints: the disc darkens
  // with value, and the value bar runs up to the full-value colour.
  disc_->setColor({value_, value_, value_, 1.0f});
  valueBar_->setColor({full, 1.0f});
  alphaBar_->setColor({hsvToRgb(hue_, saturation_, value_), 1.0f});
  current_->setColor(color());
  auto place = [&origin](Image* image, glm::vec2 centre) {
    auto* t = dynamic_cast<RectTransform*>(image->gameObject()->transform());
    // Undoes the lower-left pivot and centre anchor. In the 200x260 rect a 6x6 mark centred at
    // (100, 160) gets (-3, 27).
    t->setAnchoredPosition(centre - t->sizeDelta() * 0.5f - origin);
  };
  const float angle = hue_ * kTwoPi;
  place(discMark_.get(), l.centre + glm::vec2(std::cos(angle), std::sin(angle)) * saturation_ * l.radius);
  place(valueMark_.get(), {l.value.x + value_ * l.value.width, l.value.center().y});
  place(alphaMark_.get(), {l.alpha.x + alpha_ * l.alpha.width, l.alpha.center().y});
}

void ColorWheel::onPointerDown(PointerEventData& e) {
  RectTransform* r = rect();
  if (!r) return;
  const glm::vec2 local = r->screenToLocal(e.position);
  // A press between the parts stores None, which makes pick ignore the whole drag that follows.
  dragging_ = partAt(local);
  pick(dragging_, local);
}

void ColorWheel::onDrag(PointerEventData& e) {
  if (RectTransform* r = rect()) pick(dragging_, r->screenToLocal(e.position));
}

}  // namespace engine::ui
