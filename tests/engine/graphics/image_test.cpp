#include "engine/graphics/image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

Image sample() {
  Image img(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      img.setPixel(x, y, {uint8_t(x * 50), uint8_t(y * 100), 7, uint8_t(x == 0 ? 0 : 255 - y * 60)});
  return img;
}

void put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>(v >> s));
}

/// A PNG signature and IHDR that claim a size, followed by no real image data.
std::vector<uint8_t> pngHeaderClaiming(uint32_t w, uint32_t h) {
  std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  put32(b, 13);
  b.insert(b.end(), {'I', 'H', 'D', 'R'});
  put32(b, w);
  put32(b, h);
  b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});  // depth, RGBA, methods, a wrong CRC
  b.resize(b.size() + 64, 0x55);
  return b;
}

/// A JPEG start, an APP0 segment to skip, and a frame header that claims a size.
std::vector<uint8_t> jpegHeaderClaiming(uint16_t w, uint16_t h) {
  std::vector<uint8_t> b = {0xff, 0xd8, 0xff, 0xe0, 0, 4, 0, 0};
  b.insert(b.end(),
           {0xff, 0xc0, 0, 11, 8, uint8_t(h >> 8), uint8_t(h), uint8_t(w >> 8), uint8_t(w), 1, 1, 0x11, 0});
  b.resize(b.size() + 64, 0x55);
  return b;
}

}  // namespace

TEST(Image, PngRoundTripKeepsEveryPixel) {
  Image img = sample();
  std::vector<uint8_t> png = img.encodePng();
  ASSERT_FALSE(png.empty());
  std::string error;
  auto back = Image::decode(png, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, img);

  auto file = std::filesystem::temp_directory_path() / "tumblebox_image_test.png";
  ASSERT_TRUE(img.savePng(file));
  auto loaded = Image::load(file, &error);
  std::filesystem::remove(file);
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(*loaded, img);
  EXPECT_EQ(loaded->pixel(4, 2), img.pixel(4, 2));  // the top-right pixel stays at the top right
}

TEST(Image, EveryDecodeOrRasteriseFromFileIsCounted) {
  // The counter is what shows that a warm game loads no picture; each way in must move it, once.
  auto dir = std::filesystem::temp_directory_path() / "tumblebox_image_count_test";
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(sample().savePng(dir / "a.png"));
  std::ofstream(dir / "a.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>"
                                  "<rect width='4' height='4' fill='#ff0000'/></svg>";
  std::ofstream(dir / "a.xpm") << "/* XPM */\nstatic char *a[] = {\"2 1 1 1\", \"x c #00ff00\", \"xx\"};\n";
  for (const char* name : {"a.png", "a.svg", "a.xpm"}) {
    SCOPED_TRACE(name);
    const size_t before = Image::decodeCount();
    std::string error;
    EXPECT_TRUE(Image::load(dir / name, &error)) << error;
    EXPECT_EQ(Image::decodeCount(), before + 1);
  }
  const size_t before = Image::decodeCount();
  EXPECT_FALSE(Image::decode(pngHeaderClaiming(2, 2)));
  EXPECT_EQ(Image::decodeCount(), before + 1) << "a failed decode counts too";
  std::filesystem::remove_all(dir);
}

TEST(Image, HeaderSizeOverTheLimitIsRefusedBeforeDecoding) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    std::pair<int, int> claimed;
  };
  const Case cases[] = {
      {"huge png", pngHeaderClaiming(0x7fffffff, 0x7fffffff), {0x7fffffff, 0x7fffffff}},
      {"png over the pixel count", pngHeaderClaiming(5000, 5000), {5000, 5000}},
      {"png over a side", pngHeaderClaiming(9000, 10), {9000, 10}},
      {"jpeg over the pixel count", jpegHeaderClaiming(60000, 60000), {60000, 60000}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Image::peekSize(c.bytes), c.claimed) << c.name;
    std::string error;
    EXPECT_FALSE(Image::decode(c.bytes, &error)) << c.name;
    EXPECT_NE(error.find("over the limit"), std::string::npos) << c.name << ": " << error;
  }
  std::string error;
  EXPECT_FALSE(Image::decode(pngHeaderClaiming(64, 64), &error, {.maxSide = 32}));
  EXPECT_NE(error.find("over the limit"), std::string::npos);
}

TEST(Image, CorruptBytesAreAnErrorNotACrash) {
  std::vector<uint8_t> png = sample().encodePng();
  std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  std::vector<uint8_t> garbled = png;
  for (size_t i = 40; i < garbled.size(); i += 3) garbled[i] ^= 0xa5;
  const std::vector<uint8_t> cases[] = {{},
                                        {1, 2, 3},
                                        truncated,
                                        garbled,
                                        pngHeaderClaiming(4, 4),
                                        jpegHeaderClaiming(4, 4),
                                        {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}};
  for (const auto& bytes : cases) {
    std::string error;
    EXPECT_FALSE(Image::decode(bytes, &error)) << bytes.size() << " bytes";
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  EXPECT_FALSE(Image::load("/nonexistent/file.png", &error));
  EXPECT_FALSE(error.empty());
}

TEST(Image, CropAndResizeKeepBottomLeftOrigin) {
  Image img = sample();
  Image part = img.crop({1, 1, 3, 5});  // clipped to the image's top
  ASSERT_EQ(part.width(), 3);
  ASSERT_EQ(part.height(), 2);
  EXPECT_EQ(part.pixel(0, 0), img.pixel(1, 1));
  EXPECT_EQ(part.pixel(2, 1), img.pixel(3, 2));
  Image doubled = img.resized(10, 6);
  EXPECT_EQ(doubled.pixel(9, 5), img.pixel(4, 2));
  EXPECT_EQ(doubled.pixel(2, 3), img.pixel(1, 1));
}

TEST(Image, JpegHeadersAreWalkedToTheirFrame) {
  for (const char* name : {"swatch.jpg", "swatch-progressive.jpg"}) {
    std::string error;
    auto img = Image::load(std::filesystem::path(TUMBLEBOX_TEST_DATA) / "graphics" / name, &error);
    ASSERT_TRUE(img) << name << ": " << error;
    EXPECT_EQ(img->width(), 6) << name;
    EXPECT_EQ(img->height(), 4) << name;
    Color32 c = img->pixel(3, 2);  // lossy: near the swatch's colour
    EXPECT_NEAR(c.r, 0xe0, 8) << name;
    EXPECT_NEAR(c.g, 0x30, 8) << name;
    EXPECT_NEAR(c.b, 0x20, 8) << name;
  }
}

TEST(Image, PixelArtOfWholePixelRectanglesReadsAsTheFinerSamplingDoes) {
  // The same drawing twice: once plain pixel art, read at its own size, once behind a transform that
  // sends it down the finer sampling. Every visible pixel must agree, at both kinds of edge.
  const std::string body = R"(<g fill="#d04020"><rect x="0" y="0" width="7" height="1"/>
    <rect x="2" y="2" width="1" height="1"/></g><rect x="3" y="1" width="4" height="4" fill="#30a0e0"/>
    <rect x="5" y="3" width="1" height="2" fill="#f0f0f0"/>)";
  const std::string head =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6" viewBox="0 0 8 6">)";
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tb_image_grid_test";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "grid.svg") << head << body << "</svg>";
  std::ofstream(dir / "fine.svg") << head << R"svg(<g transform="translate(0 0)">)svg" << body
                                  << "</g></svg>";
  for (SvgEdges edges : {SvgEdges::Crisp, SvgEdges::Smooth}) {
    auto grid = Image::load(dir / "grid.svg", nullptr, {}, edges);
    auto fine = Image::load(dir / "fine.svg", nullptr, {}, edges);
    ASSERT_TRUE(grid && fine);
    ASSERT_EQ(grid->width(), 8);
    ASSERT_EQ(grid->height(), 6);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x) {
        const Color32 a = grid->pixel(x, y), b = fine->pixel(x, y);
        EXPECT_EQ(a.a, b.a) << x << "," << y;
        if (a.a > 0) {
          EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << x << "," << y;
        }
      }
  }
  std::filesystem::remove_all(dir);
}
