// Render to texture and read back (RGB24 / RGBA32), the PNG round trip of what was read, and
// textures filled with setPixels bottom row first, drawn with point filtering.
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "tests/support/RenderFixture.h"
#include "tests/support/TempDir.h"

using namespace engine;
using testing_support::near;

namespace {

class RenderToTexture : public testing_support::RenderFixture {
 protected:
  // A red quad covering the left half of a 2 x 2 unit orthographic view.
  void leftHalfRed() {
    auto m = Material::create("Unlit/Color");
    m->setColor({1, 0, 0, 1});
    auto* go = GameObject::create("Quad");
    // The quad is 1 wide and 2 high around its centre, so shifting it to x = -0.5 makes it cover x
    // from -1 to 0 and y from -1 to 1.
    go->transform()->setPosition({-0.5f, 0, 0});
    auto* r = go->addComponent<MeshRenderer>();
    r->setMesh(makeQuad(1, 2));
    r->setMaterial(m);
  }
  Camera* orthoCamera(Color background) {
    Camera* cam = makeCamera({0, 0, -5}, background);
    cam->orthographic = true;
    // This is half the height of the view, so y runs from -1 to 1. The width follows the target's
    // aspect: 2 units on a square target, more on a wide one.
    cam->orthographicSize = 1;
    return cam;
  }
};

TEST_F(RenderToTexture, CameraDrawsIntoItsTextureAndReadsBackInBothFormats) {
  Camera* cam = orthoCamera({0, 0, 1, 1});
  cam->targetTexture = std::make_shared<RenderTexture>(32, 32, 24);
  leftHalfRed();
  Image screen = frame();
  // This pixel lies in the right half, which would be blue if the camera had also drawn to the
  // screen.
  EXPECT_TRUE(near(px(screen, 48, 32), {0, 0, 0, 255})) << "the screen is not drawn by a texture camera";

  struct Case {
    TextureFormat format;
    int channels;
  } cases[] = {{TextureFormat::RGBA32, 4}, {TextureFormat::RGB24, 3}};
  // Both formats are read from the same rendered texture, so only the channel count may differ.
  // The rows are tightly packed: 32 x 32 pixels take 4096 bytes as RGBA32 and 3072 as RGB24.
  for (const Case& c : cases) {
    Image img = cam->targetTexture->readPixels(c.format);
    ASSERT_EQ(img.width, 32);
    ASSERT_EQ(img.height, 32);
    ASSERT_EQ(img.channels, c.channels);
    ASSERT_EQ(img.pixels.size(), 32u * 32u * c.channels);
    EXPECT_TRUE(near(px(img, 8, 16), {255, 0, 0, 255}));
    EXPECT_TRUE(near(px(img, 24, 16), {0, 0, 255, 255}));
  }
}

TEST_F(RenderToTexture, ReadBackSurvivesAPngRoundTrip) {
  testing_support::TempDir dir(false);
  Camera* cam = orthoCamera({0, 1, 0, 1});
  // At twice as wide as high, the view is 4 units across 20 pixels, or 5 pixels per unit. The quad
  // from x = -1 to 0 therefore lands on columns 5 to 9, with green on both sides.
  cam->targetTexture = std::make_shared<RenderTexture>(20, 10, 24);
  leftHalfRed();
  cam->render();  // a thumbnail: drawn now, outside the frame loop
  Image img = cam->targetTexture->readPixels(TextureFormat::RGB24);
  ASSERT_FALSE(img.empty());

  std::vector<uint8_t> png = encodePng(img);
  // A PNG file opens with an 8-byte signature whose second byte is the letter P.
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  // Three channels are asked for to match the RGB24 source. PNG is lossless, so the pixel bytes
  // must come back identical.
  auto back = decodeImage(png, 3);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 20);
  EXPECT_EQ(back->height, 10);
  EXPECT_EQ(back->pixels, img.pixels);

  const auto file = dir.path() / "thumb.png";
  ASSERT_TRUE(writePngFile(file, img));
  auto tex = Texture2D::fromFile(file);
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->getPixel(7, 5), Color32(255, 0, 0, 255));  // the quad spans x 5..9 (aspect 2)
  EXPECT_EQ(tex->getPixel(17, 5), Color32(0, 255, 0, 255));
}

TEST_F(RenderToTexture, SetPixelsIsBottomRowFirstAndPointFilteringKeepsTexelsSharp) {
  orthoCamera({0, 0, 0, 1});
  auto tex = std::make_shared<Texture2D>(2, 2);
  const Color32 red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255), white(255);
  // The order is bottom-left, bottom-right, top-left, top-right.
  ASSERT_TRUE(tex->setPixels(std::vector<Color32>{red, green, blue, white}));
  tex->setFilterMode(FilterMode::Point);
  tex->apply();
  auto m = Material::create("Sprite");
  m->setMainTexture(tex);
  auto* r = GameObject::create("Quad")->addComponent<MeshRenderer>();
  // The quad fills the 2 x 2 unit view, so on the 64-pixel frame each texel covers 32 x 32 pixels
  // and the borders fall between pixels 31 and 32.
  r->setMesh(makeQuad(2, 2));
  r->setMaterial(m);
  Image img = frame();
  // Quadrant corners, and pixels right next to the middle, where bilinear would blend.
  EXPECT_TRUE(near(px(img, 2, 2), {255, 0, 0, 255}));
  EXPECT_TRUE(near(px(img, 61, 2), {0, 255, 0, 255}));
  EXPECT_TRUE(near(px(img, 2, 61), {0, 0, 255, 255}));
  EXPECT_TRUE(near(px(img, 61, 61), {255, 255, 255, 255}));
  // The tolerance is 0 here because even a slight blend with a neighbouring texel has to fail.
  EXPECT_TRUE(near(px(img, 31, 31), {255, 0, 0, 255}, 0));
  EXPECT_TRUE(near(px(img, 32, 32), {255, 255, 255, 255}, 0));
}

}  // namespace
