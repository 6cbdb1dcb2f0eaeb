// Texture helpers: PNG save and load by pixel values, nearest-pixel scaling, and a screen
// capture through a camera rendered off-screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "game/Utils/IUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RenderFixture.h"
#include "tests/support/TempDir.h"

using namespace game;
using engine::Color32;
using testing_support::near;

namespace {

// 3 x 2, bottom row first: red green blue / white black grey.
std::shared_ptr<engine::Texture2D> smallTexture(engine::TextureFormat format) {
  auto t = std::make_shared<engine::Texture2D>(3, 2, format);
  // The six colours all differ, so a flipped, mirrored or shifted picture cannot pass a pixel
  // comparison.
  const Color32 px[] = {{255, 0, 0, 255},     {0, 255, 0, 255}, {0, 0, 255, 255},
                        {255, 255, 255, 255}, {0, 0, 0, 255},   {128, 128, 128, 255}};
  t->setPixels(px);
  return t;
}

TEST(IUtilsTextures, SaveAndLoadKeepEveryPixel) {
  testing_support::TempDir dir(false);
  const std::string path = (dir.path() / "thumb.thu").string();
  auto original = smallTexture(engine::TextureFormat::RGBA32);
  ASSERT_TRUE(IUtils::saveTexture2D2SD(original.get(), path));
  std::ifstream in(path, std::ios::binary);
  char magic[4] = {};
  in.read(magic, 4);
  // Bytes 1 to 3 of the PNG signature spell the name; byte 0 is not a letter and is skipped. The
  // content is PNG although the path ends in .thu.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

  auto loaded = IUtils::loadTexture2DFromSD(path);
  ASSERT_TRUE(loaded);
  // The size is asserted first, because equal pixel lists alone would not tell 3 x 2 from 2 x 3.
  ASSERT_EQ(loaded->width(), 3);
  ASSERT_EQ(loaded->height(), 2);
  EXPECT_EQ(loaded->getPixels(), original->getPixels());
}

TEST(IUtilsTextures, SaveReplacesAnOldFileAndFailuresKeepIt) {
  testing_support::TempDir dir(false);
  const std::string path = (dir.path() / "a.png").string();
  ASSERT_TRUE(IUtils::saveTexture2D2SD(smallTexture(engine::TextureFormat::RGB24).get(), path));
  // The second picture has another size and colour than the first, so reading it back shows that
  // the old file was fully replaced.
  engine::Texture2D one(1, 1);
  one.setPixel(0, 0, {9, 8, 7, 255});
  ASSERT_TRUE(IUtils::saveTexture2D2SD(&one, path));
  EXPECT_EQ(IUtils::loadTexture2DFromSD(path)->getPixel(0, 0), Color32(9, 8, 7, 255));

  testing_support::LogCapture log;
  EXPECT_FALSE(IUtils::saveTexture2D2SD(nullptr, path));
  // A missing folder is an error here; unlike write2txt, this save does not create it.
  EXPECT_FALSE(IUtils::saveTexture2D2SD(&one, (dir.path() / "no such folder" / "b.png").string()));
  EXPECT_EQ(IUtils::loadTexture2DFromSD(path)->width(), 1) << "the old file stays";
}

TEST(IUtilsTextures, LoadFailuresGiveNullAndALogLine) {
  testing_support::TempDir dir(false);
  const std::string bad = (dir.path() / "bad.thu").string();
  std::ofstream(bad) << "not a picture";
  const std::string cases[] = {(dir.path() / "missing.thu").string(), bad};
  for (const std::string& path : cases) {
    // A fresh capture per path, so the line that names a file must come from that file's own load.
    testing_support::LogCapture log;
    EXPECT_EQ(IUtils::loadTexture2DFromSD(path), nullptr) << path;
    EXPECT_TRUE(log.contains(path)) << path;
  }
}

TEST(IUtilsTextures, ScaleTakesTheNearestPixelAndKeepsTheFormat) {
  auto source = smallTexture(engine::TextureFormat::RGB24);
  auto big = IUtils::ScaleTexture(source.get(), 6, 4);
  ASSERT_TRUE(big);
  EXPECT_EQ(big->format(), engine::TextureFormat::RGB24);
  ASSERT_EQ(big->width(), 6);
  ASSERT_EQ(big->height(), 4);
  // Each case maps a pixel of the scaled picture (x, y) to its source pixel (sx, sy). At twice the
  // size the source index is half, rounded down: (5, 3) reads (2, 1).
  struct Case {
    int x, y, sx, sy;
  } cases[] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 1, 0}, {5, 1, 2, 0}, {0, 2, 0, 1}, {5, 3, 2, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(big->getPixel(c.x, c.y), source->getPixel(c.sx, c.sy)) << c.x << "," << c.y;

  // When shrinking from 3 to 2 columns, column 1 falls at 1 * 3 / 2 = 1.5 and rounds down to
  // source column 1. No colours are blended.
  auto small = IUtils::ScaleTexture(source.get(), 2, 1);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->getPixel(0, 0), source->getPixel(0, 0));
  EXPECT_EQ(small->getPixel(1, 0), source->getPixel(1, 0));
  // A zero size or a null source gives null instead of an empty texture.
  EXPECT_EQ(IUtils::ScaleTexture(source.get(), 0, 4), nullptr);
  EXPECT_EQ(IUtils::ScaleTexture(nullptr, 2, 2), nullptr);
}

class CaptureScreen : public testing_support::RenderFixture {
 protected:
  // Blue background with a red quad over the left half of a 2 x 2 unit orthographic view.
  engine::Camera* scene() {
    auto m = engine::Material::create("Unlit/Color");
    m->setColor({1, 0, 0, 1});
    auto* quad = engine::GameObject::create("Quad");
    quad->transform()->setPosition({-0.5f, 0, 0});
    auto* r = quad->addComponent<engine::MeshRenderer>();
    // One unit wide and two tall around x = -0.5, so the quad covers x -1 to 0 and the full height
    // of the view.
    r->setMesh(engine::makeQuad(1, 2));
    r->setMaterial(m);
    engine::Camera* cam = makeCamera({0, 0, -5}, {0, 0, 1, 1});
    cam->orthographic = true;
    // This is half the view height, so y runs from -1 to 1. The width follows from the shape of
    // the render target, which is why the tests work out their pixel columns anew for each rect.
    cam->orthographicSize = 1;
    // The camera is already disabled when the tests hand it over; captureScreen must produce a
    // picture all the same.
    cam->setEnabled(false);
    return cam;
  }
};

TEST_F(CaptureScreen, RendersTheCameraIntoANewRgbTextureAndDisablesIt) {
  engine::Camera* cam = scene();
  auto shot = IUtils::captureScreen(cam, {0, 0, 32, 16});
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->format(), engine::TextureFormat::RGB24);
  ASSERT_EQ(shot->width(), 32);
  ASSERT_EQ(shot->height(), 16);
  // A 2:1 target shows x from -2 to 2, so the quad (x -1 to 0) covers pixels 8 to 16.
  EXPECT_TRUE(near(shot->getPixel(12, 8), {255, 0, 0, 255}));
  // Eight pixels make one unit here: pixel 4 lies near x = -1.44, left of the quad, and pixel 27
  // near 1.44, right of it. Both show the background.
  EXPECT_TRUE(near(shot->getPixel(4, 8), {0, 0, 255, 255}));
  EXPECT_TRUE(near(shot->getPixel(27, 8), {0, 0, 255, 255}));
  EXPECT_FALSE(cam->enabled());
  // The camera must not keep pointing at the capture's target, or later rendering would still go
  // there.
  EXPECT_EQ(cam->targetTexture, nullptr);

  testing_support::TempDir dir(false);
  const std::string path = (dir.path() / "station.png").string();
  ASSERT_TRUE(IUtils::saveTexture2D2SD(shot.get(), path));
  auto back = IUtils::loadTexture2DFromSD(path);
  ASSERT_TRUE(back);
  // PNG is lossless, so these are exact comparisons, while those against the rendered colours
  // allow a small difference.
  EXPECT_EQ(back->getPixel(12, 8), shot->getPixel(12, 8));
  EXPECT_EQ(back->getPixel(27, 8), shot->getPixel(27, 8));
}

TEST_F(CaptureScreen, AnOffsetRectReadsInsideTheTargetOnly) {
  engine::Camera* cam = scene();
  // The 16 x 16 target holds red in x 0 to 8; the rect starts at x = 8, so its right half lies
  // outside the target and stays black.
  auto shot = IUtils::captureScreen(cam, {8, 0, 16, 16});
  ASSERT_TRUE(shot);
  // A capture from x = 0 first confirms that red fills the left half of the target.
  EXPECT_TRUE(near(IUtils::captureScreen(cam, {0, 0, 16, 16})->getPixel(4, 8), {255, 0, 0, 255}));
  // Pixel 2 of the shot is target pixel 8 + 2 = 10, in the blue half. Pixel 12 would be target
  // pixel 20, past the width of 16.
  EXPECT_TRUE(near(shot->getPixel(2, 8), {0, 0, 255, 255}));
  EXPECT_TRUE(near(shot->getPixel(12, 8), {0, 0, 0, 255}));
  testing_support::LogCapture log;
  EXPECT_EQ(IUtils::captureScreen(nullptr, {0, 0, 8, 8}), nullptr);
  // A rect less than one pixel wide gives null, as does a null camera.
  EXPECT_EQ(IUtils::captureScreen(cam, {0, 0, 0.5f, 8}), nullptr);
}

}  // namespace
