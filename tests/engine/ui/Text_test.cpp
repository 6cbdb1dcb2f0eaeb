/*
 * Tests text from the bytes up: decoding UTF-8, parsing rich text tags, rastering glyphs into an
 * atlas, breaking lines and building the quads of a text widget. In the layout tests, parsed
 * characters and a settings struct go into layoutText, and lines with character ranges and caret
 * positions come out. The widget tests add a canvas, whose scale affects the raster size. Widths
 * depend on the installed font, so the wrapping test sizes its boxes from measured glyph advances.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A missing default font fails the test without stopping it and null is still returned, so a test
// that keeps the pointer asserts it before use.
FontPtr font() {
  FontPtr f = Font::defaultFont();
  EXPECT_NE(f, nullptr) << "fonts-wqy-microhei is not installed";
  return f;
}

// Lines of a layout as strings, for readable expectations.
std::vector<std::string> lines(const std::vector<StyledChar>& chars, const TextLayoutResult& r) {
  std::vector<std::string> out;
  for (auto& l : r.lines) {
    std::u32string s;
    // Line ranges are half open and index the styled characters, not the bytes of the source text.
    for (size_t i = l.begin; i < l.end; ++i) s.push_back(chars[i].cp);
    out.push_back(utf8::encode(s));
  }
  return out;
}

TEST(Font, RastersChineseAndLatinGlyphsWithInk) {
  FontPtr f = font();
  ASSERT_TRUE(f);
  for (char32_t cp : {U'A', U'g', U'中', U'潜', U'艇'}) {
    EXPECT_TRUE(f->hasGlyph(cp)) << static_cast<uint32_t>(cp);
    const Font::Glyph& g = f->glyph(cp, 32, false);
    ASSERT_TRUE(g.present);
    // Counts pixels that are more than half covered, read from the atlas at the glyph's own place,
    // so an empty or misplaced bitmap fails.
    int ink = 0;
    for (int y = 0; y < g.size.y; ++y)
      for (int x = 0; x < g.size.x; ++x) ink += f->atlas().at(g.atlasPos.x + x, g.atlasPos.y + y) > 128;
    EXPECT_GT(ink, 20) << static_cast<uint32_t>(cp);
    EXPECT_GT(g.advance, 10.0f);
  }
  // Bold may be wider than regular but not narrower; the 0.01 absorbs rounding.
  EXPECT_GT(f->glyph(U'中', 32, true).advance, f->glyph(U'中', 32, false).advance - 0.01f);
  EXPECT_FALSE(f->glyph(0x10FFFD, 32, false).present);  // a private-use code point: drawn as nothing
}

TEST(Font, LoadingAMissingFileLogsAndReturnsNull) {
  testing_support::LogCapture log;
  EXPECT_EQ(Font::load("/nonexistent/font.ttf"), nullptr);
  EXPECT_TRUE(log.contains("cannot load"));
}

TEST(GlyphAtlas, GrowsOnDemandAndKeepsEarlierGlyphsInPlace) {
  GlyphAtlas atlas(64, 64);
  std::vector<uint8_t> block(30 * 30, 200);
  auto first = atlas.add(30, 30, block.data(), 30);
  ASSERT_TRUE(first);
  // The generation goes up when the atlas changes size, which is how growth can be noticed from
  // outside.
  uint64_t gen = atlas.sizeGeneration();
  // Each block takes 31 x 31 with its gap, so 21 of them need 20181 pixels while 64 x 64 has 4096:
  // the atlas has to grow.
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(atlas.add(30, 30, block.data(), 30));
  EXPECT_GT(atlas.sizeGeneration(), gen);
  EXPECT_GE(atlas.width() * atlas.height(), 21 * 31 * 31);
  // Positions handed out before the growth must stay valid, so two opposite corners of the first
  // block are read again where it was first placed.
  EXPECT_EQ(atlas.at(first->x, first->y), 200);
  EXPECT_EQ(atlas.at(first->x + 29, first->y + 29), 200);
  EXPECT_EQ(atlas.at(first->x + 30, first->y), 0);  // the gap
}

TEST(GlyphAtlas, RefusesWhenAtItsLargest) {
  GlyphAtlas atlas(GlyphAtlas::kMaxSize, GlyphAtlas::kMaxSize);
  std::vector<uint8_t> row(GlyphAtlas::kMaxSize, 1);
  // One column wider than the largest atlas, so growing can't help and the result is empty.
  EXPECT_FALSE(atlas.add(GlyphAtlas::kMaxSize + 1, 1, row.data(), 0));
}

struct RichCase {
  const char* input;
  const char* plain;
  // Both counts are in parsed characters, not in bytes or tags.
  int boldCount;
  int coloredCount;
};
// What isn't understood stays in the text as typed: an unknown tag or colour name, a closing tag
// with nothing open, a lone angle bracket. An unclosed tag still applies and runs to the end,
// hence 8 bold characters in that row.
const RichCase kRich[] = {
    {"plain", "plain", 0, 0},
    {"<b>bold</b> no", "bold no", 4, 0},
    {"<color=#ff0000>red</color>", "red", 0, 3},
    {"<color=#ff000080><b>ab</b>c</color>d", "abcd", 2, 3},
    {"a < b and c > d", "a < b and c > d", 0, 0},
    {"</b>stray", "</b>stray", 0, 0},
    {"<color=red>x</color>", "x", 0, 1},
    {"<color=teal>x</color>", "<color=teal>x</color>", 0, 0},  // only a few names are known
    {"<i>x</i>", "<i>x</i>", 0, 0},
    {"<b>unclosed", "unclosed", 8, 0},
    {"<color=#00ff00>深海</color>", "深海", 0, 2},
};

TEST(RichText, ParsesTheBoldAndColourSubsetAndLeavesTheRestLiteral) {
  for (const auto& c : kRich) {
    auto chars = parseRichText(c.input, true);
    std::u32string plain;
    int bold = 0, colored = 0;
    for (auto& sc : chars) {
      plain.push_back(sc.cp);
      bold += sc.bold;
      colored += sc.hasColor;
    }
    EXPECT_EQ(utf8::encode(plain), c.plain) << c.input;
    EXPECT_EQ(bold, c.boldCount) << c.input;
    EXPECT_EQ(colored, c.coloredCount) << c.input;
  }
  // The eight-digit form carries alpha last: hex 80 is 128, so alpha is 128 / 255.
  auto red = parseRichText("<color=#ff000080>r</color>", true);
  EXPECT_FLOAT_EQ(red[0].color.r, 1.0f);
  EXPECT_NEAR(red[0].color.a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(parseRichText("<b>x</b>", false).size(), 8u);  // rich text off: tags are text
}

TEST(Utf8, DropsInvalidBytes) {
  // The byte ff can't occur in UTF-8, and e4 b8 opens a three-byte sequence that ends early; both
  // are dropped and the letters stay. The literal is split because b is a hex digit and would
  // extend the escape.
  EXPECT_EQ(utf8::decode("a\xff"
                         "b\xe4\xb8"),
            U"ab");
  // These two bytes would spell a slash, which UTF-8 requires to be written as one byte.
  EXPECT_EQ(utf8::decode("\xc0\xaf"), U"");  // overlong
  EXPECT_EQ(utf8::encode(utf8::decode("深海 ok")), "深海 ok");
}

TEST(TextLayout, WrapsOnSpacesAndBetweenChineseCharacters) {
  FontPtr f = font();
  ASSERT_TRUE(f);
  TextLayoutSettings s;
  s.pixelSize = 20;
  float em = f->glyph(U'中', 20, false).advance;
  float wordW = 0;
  for (char32_t c : std::u32string(U"alpha ")) wordW += f->glyph(c, 20, false).advance;

  // The box is one and a half words wide, so a second alpha doesn't fit. The space at a break
  // stays in the range of the line it ends, which is why the first two lines keep it.
  s.box = {wordW * 1.5f, 200};
  auto latin = parseRichText("alpha alpha alpha", false);
  EXPECT_EQ(lines(latin, layoutText(*f, latin, s)), (std::vector<std::string>{"alpha ", "alpha ", "alpha"}));

  // There is room for four full-width characters, so eleven break as 4, 4 and 3 without a space
  // anywhere.
  s.box = {em * 4.5f, 200};
  auto chinese = parseRichText("潜艇在深海中航行很久了", false);
  EXPECT_EQ(lines(chinese, layoutText(*f, chinese, s)),
            (std::vector<std::string>{"潜艇在深", "海中航行", "很久了"}));

  // Four characters would fit on the first line, but the comma would then open the second, so the
  // character before it moves down along with it.
  auto punct = parseRichText("潜艇在深，海中", false);  // the comma may not start a line
  EXPECT_EQ(lines(punct, layoutText(*f, punct, s)), (std::vector<std::string>{"潜艇在", "深，海中"}));

  auto nl = parseRichText("one\ntwo", false);
  auto r = layoutText(*f, nl, s);
  EXPECT_EQ(lines(nl, r), (std::vector<std::string>{"one", "two"}));
  EXPECT_FLOAT_EQ(r.size.y, 2 * r.lineHeight);

  s.wrap = false;
  auto longLine = parseRichText("alpha alpha alpha", false);
  EXPECT_EQ(layoutText(*f, longLine, s).lines.size(), 1u);

  s.wrap = true;
  s.box = {em * 2.5f, 200};
  auto word = parseRichText("abcdefghijklmnop", false);  // a word longer than the line stays whole
  EXPECT_EQ(layoutText(*f, word, s).lines.size(), 1u);
  auto words = parseRichText("Thermometer reads", false);  // the next word still wraps
  EXPECT_EQ(lines(words, layoutText(*f, words, s)), (std::vector<std::string>{"Thermometer ", "reads"}));
}

// Text first wraps at its full size, shrinks when that doesn't fit, and is clipped when it still
// overflows. The flag in each case tells whether shrinking is expected.
TEST(Text, WhatDoesNotFitItsRectShrinksAndWhatStillDoesNotIsClipped) {
  struct Case {
    const char* text;
    glm::vec2 rect;
    bool shrinks;
  } cases[] = {
      {"Temperature sensor", {200, 60}, false},       // fits on one line as it is
      {"Temperature sensor", {90, 60}, false},        // wraps at the space
      {"Remote signal transmitter", {54, 37}, true},  // a word wider than the rect, too many lines
      {"Refrigerator", {40, 30}, true},
      {"Superheatedsteamturbinegenerator", {30, 14}, true},  // even half size overflows: clipped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ui_test::UiWorld w({1280, 720});
    auto* r = w.box("label", {400, 300}, c.rect);
    auto* text = r->gameObject()->addComponent<Text>();
    text->setFontSize(14);
    text->setText(c.text);
    const TextLayoutResult& layout = text->layout();
    const glm::vec2 box = r->rect().size();
    // The texts are plain ASCII, so a character index from the layout is also a byte index into
    // the string.
    for (const TextLine& line : layout.lines)
      if (line.begin > 0) EXPECT_EQ(c.text[line.begin - 1], ' ') << "no word split at " << line.begin;
    // Layout coordinates start at the box's top-left and y goes down into negative numbers, so
    // glyphs must lie between -box.y and 0. One unit of slack covers soft edges and rounding.
    for (const LaidOutGlyph& g : layout.glyphs) {
      EXPECT_GE(g.min.x, -1.0f);
      EXPECT_LE(g.max.x, box.x + 1.0f);
      EXPECT_GE(g.min.y, -box.y - 1.0f);
      EXPECT_LE(g.max.y, 1.0f);
    }
    // A line height below the rounded one for size 14 is the sign that the text was shrunk.
    EXPECT_EQ(layout.lineHeight < std::round(font()->metrics(14).lineHeight), c.shrinks);
  }
}

TEST(TextLayout, AlignsLinesInTheBox) {
  FontPtr f = font();
  ASSERT_TRUE(f);
  auto chars = parseRichText("Hi", false);
  TextLayoutSettings s;
  s.pixelSize = 20;
  s.box = {300, 100};
  struct Case {
    TextAnchor anchor;
    // The share of the free space that lies before the text: 0.5 leaves half of 300 minus the text
    // width on its left.
    float leftFactor, topFactor;
  } cases[] = {{TextAnchor::UpperLeft, 0, 0},
               {TextAnchor::MiddleCenter, 0.5f, 0.5f},
               {TextAnchor::LowerRight, 1, 1},
               {TextAnchor::UpperRight, 1, 0}};
  for (auto& c : cases) {
    s.alignment = c.anchor;
    auto r = layoutText(*f, chars, s);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_NEAR(r.lines[0].left, (300 - r.size.x) * c.leftFactor, 1.0f);
    // top counts downward as a negative number, so its sign is turned before it is compared with
    // the free height.
    EXPECT_NEAR(-r.lines[0].top, (100 - r.lineHeight) * c.topFactor, 1.0f);
    // The last caret position comes after the final character, at the right end of the line.
    EXPECT_NEAR(r.caretX.back().x, r.lines[0].left + r.size.x, 1.0f);
  }
}

TEST(Text, RastersAtTheCanvasScaleAndLaysOutInCanvasUnits) {
  ui_test::UiWorld w({960, 540});
  auto* scaler = w.canvasObject->addComponent<CanvasScaler>();
  scaler->setReferenceResolution({1920, 1080});
  // Brings the canvas scale to 960 / 1920 = 0.5 before the label is made.
  UiSystem::of(w.rt).layout();
  auto* r = w.box("label", {400, 300}, {600, 100});
  auto* text = r->gameObject()->addComponent<Text>();
  text->setFontSize(40);
  text->setText("<b>Dive</b> 下潜");
  UiMeshBuilder mesh;
  text->populate(mesh);
  // Four letters of Dive and two Chinese characters make six quads; the tags add none.
  ASSERT_EQ(mesh.quads().size(), 6u);  // the space has no ink
  // 40 units at scale 0.5 raster at 20 px: a glyph quad is about 20 px tall = 40 local units.
  float h = mesh.quads()[4].max.y - mesh.quads()[4].min.y;
  // Quad 4 is the first Chinese character, since Dive takes 0 to 3. The bounds are in canvas
  // units: a height left in pixels, about 20, would fail the lower one.
  EXPECT_GT(h, 25.0f);
  EXPECT_LT(h, 45.0f);
  EXPECT_GT(text->preferredWidth(), 100.0f);
  EXPECT_LT(text->preferredWidth(), 300.0f);
}

}  // namespace
