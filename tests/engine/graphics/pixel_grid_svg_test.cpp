// Pixel-art drawings painted rectangle by rectangle must give, pixel for pixel (the colour the rasteriser
// lends clear pixels included), what the general rasteriser gives at the drawing's own size: on every such
// drawing the game ships, and on small drawings that reach the corners of the rules.
#include "engine/graphics/detail/pixel_grid_svg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/graphics/detail/sdl_surface.h"

using namespace engine;

namespace {

std::string readAll(const std::filesystem::path& file) {
  // Binary mode hands over the bytes as they are in the file, with no change to line endings.
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::optional<Image> rasterised(const std::string& text, int w, int h) {
  // The span only borrows the text, which has to stay alive until the call returns.
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  return detail::rasteriseSvg(bytes, w, h, nullptr);
}

// The first differing pixel, as "x,y: painted rgba against rasterised rgba"; empty when they agree.
std::string firstDifference(const Image& painted, const Image& general) {
  // Sizes are compared first because the loops use the painted image's bounds to read both images.
  if (painted.width() != general.width() || painted.height() != general.height()) return "sizes differ";
  for (int y = 0; y < painted.height(); ++y)
    for (int x = 0; x < painted.width(); ++x) {
      const Color32 a = painted.pixel(x, y), b = general.pixel(x, y);
      if (a == b) continue;
      std::ostringstream s;
      // The channels are bytes, which a stream would print as characters, hence the casts to int.
      s << x << "," << y << ": " << int(a.r) << " " << int(a.g) << " " << int(a.b) << " " << int(a.a)
        << " against " << int(b.r) << " " << int(b.g) << " " << int(b.b) << " " << int(b.a);
      return s.str();
    }
  return {};
}

// The view box has the same size as the picture, so one drawing unit is exactly one pixel.
std::string drawing(int w, int h, const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\">" +
         body + "</svg>";
}

// Goes through all SVG files under the assets and compares both renderings of those that the
// painter accepts. A drawing it declines is skipped, not failed, so the counts at the end are what
// keeps the test from passing with nothing compared.
TEST(PixelGridSvg, EveryShippedPixelArtDrawingPaintsAsTheRasteriserDrawsIt) {
  int painted = 0, maps = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TUMBLEBOX_SOURCE_ASSETS)) {
    if (entry.path().extension() != ".svg") continue;
    const std::string text = readAll(entry.path());
    // If there is no root tag, open is npos, the second search finds nothing either, and the
    // assertion below names the file.
    const size_t open = text.find("<svg"), close = text.find('>', open);
    ASSERT_NE(close, std::string::npos) << entry.path();
    // Sizes as the root tag gives them, in plain pixels.
    const std::string root = text.substr(open, close - open);
    // The space before the name keeps "width" from matching inside "stroke-width". The 3 skips
    // that space, the equals sign and the quote, so atoi starts at the first digit. A missing
    // attribute gives 0, and the drawing is then skipped.
    auto number = [&](const std::string& name) {
      const size_t at = root.find(" " + name + "=\"");
      return at == std::string::npos ? 0 : std::atoi(root.c_str() + at + name.size() + 3);
    };
    const int w = number("width"), h = number("height");
    if (w <= 0 || h <= 0 || !detail::isPixelGridSvg(text, w, h)) continue;
    // The check above doesn't promise a painting: the painter may still decline the drawing, and
    // then there is nothing to compare.
    auto fast = detail::paintPixelGridSvg(text, w, h);
    if (!fast) continue;
    ++painted;
    // Only files directly inside a folder called Maps count here, not those in folders below it.
    if (entry.path().parent_path().filename() == "Maps") ++maps;
    auto general = rasterised(text, w, h);
    ASSERT_TRUE(general) << entry.path();
    EXPECT_EQ(firstDifference(*fast, *general), "") << entry.path();
  }
  // The maps' layers are what the fast path is for: every one of them takes it.
  EXPECT_GE(maps, 30);
  EXPECT_GE(painted, maps);
}

TEST(PixelGridSvg, SmallDrawingsAtTheEdgesOfTheRulesPaintAsTheRasteriserDrawsThem) {
  // Each drawing is painted; each must equal the general rendering, clear pixels' colours included.
  const struct {
    const char* what;
    int w, h;
    std::string body;
  } cases[] = {
      {"groups nest and pass their fill down; a rectangle's own fill wins", 6, 5,
       R"(<g fill="#d04020"><rect x="1" y="1" width="3" height="2"/><g><rect x="4" y="3" width="2" height="2"/>
        </g><rect x="0" y="4" width="2" height="1" fill="#30A0E0"/></g>)"},
      {"no fill anywhere is black; none paints nothing, inside and out", 5, 4,
       R"(<rect width="2" height="2"/><g fill="none"><rect x="2" y="2" width="3" height="2"/>
        <rect x="3" y="0" width="2" height="1" fill="#f0f0f0"/></g><rect x="0" y="3" width="1" height="1" fill="none"/>)"},
      {"later rectangles cover earlier ones", 4, 4,
       R"(<rect width="4" height="4" fill="#102030"/><rect x="1" y="1" width="2" height="2" fill="#a0b0c0"/>)"},
      {"rectangles reaching past the edges are clipped", 4, 3,
       R"(<rect x="2" y="1" width="9" height="9" fill="#804020"/><rect x="0" y="0" width="0" height="3"/>)"},
      {"clear pixels beside the first column and row take their colour only from the others", 5, 5,
       R"(<rect x="0" y="0" width="1" height="5" fill="#ff0000"/><rect x="0" y="0" width="5" height="1" fill="#00ff00"/>
        <rect x="3" y="3" width="1" height="1" fill="#0000ff"/><rect x="4" y="2" width="1" height="1" fill="#ffffff"/>)"},
      {"comments, an XML declaration and closed rectangle tags", 3, 3,
       R"(<!-- a <rect> in a comment is none --><rect x='1' y='1' width='1' height='2' fill='#123456'></rect>)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = drawing(c.w, c.h, c.body);
    // An XML declaration must come before everything else, so it can't be part of the body that
    // drawing() wraps. The case is picked by the word XML in its description; rewording that would
    // drop the declaration from the test.
    if (std::string(c.what).find("XML") != std::string::npos) text = "<?xml version=\"1.0\"?>\n" + text;
    auto fast = detail::paintPixelGridSvg(text, c.w, c.h);
    // Unlike with the shipped drawings, declining is a failure here: each of these lies within the
    // painter's rules.
    ASSERT_TRUE(fast);
    auto general = rasterised(text, c.w, c.h);
    ASSERT_TRUE(general);
    EXPECT_EQ(firstDifference(*fast, *general), "");
  }
}

// The painter must answer with an empty result, not with an approximate picture, so that its
// caller can turn to the rasteriser. Several of these are valid drawings that would come out wrong
// if the odd part were ignored. With a 2 x 2 view box on a 4 x 4 picture, for example, a rectangle
// one unit wide has to cover two pixels, and one placed at 0.5 covers half of a pixel. The last
// ones are malformed and must be turned down too.
TEST(PixelGridSvg, DrawingsWithAnythingElseAreLeftToTheRasteriser) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"a stroke", drawing(4, 4, R"(<rect width="2" height="2" stroke="#000000"/>)")},
      {"a style", drawing(4, 4, R"(<rect width="2" height="2" style="fill:#ff0000"/>)")},
      {"a named colour", drawing(4, 4, R"(<rect width="2" height="2" fill="red"/>)")},
      {"a short colour", drawing(4, 4, R"(<rect width="2" height="2" fill="#f00"/>)")},
      {"rounded corners", drawing(4, 4, R"(<rect width="2" height="2" rx="1"/>)")},
      {"a path", drawing(4, 4, R"(<path d="M0 0h2v2z"/>)")},
      {"a place off the grid", drawing(4, 4, R"(<rect x="0.5" width="2" height="2"/>)")},
      {"a group's transform",
       drawing(4, 4, R"svg(<g transform="scale(2)"><rect width="1" height="1"/></g>)svg")},
      {"a view box of another size",
       R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4" viewBox="0 0 2 2"><rect width="1" height="1"/></svg>)"},
      {"a group closed twice", drawing(4, 4, R"(<g><rect width="1" height="1"/></g></g>)")},
      {"no end",
       R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="1" height="1"/>)"},
      {"an unterminated value", drawing(4, 4, R"(<rect width="1 height="1"/>)")},
  };
  for (const auto& c : cases) EXPECT_FALSE(detail::paintPixelGridSvg(c.text, 4, 4)) << c.what;
}

}  // namespace
