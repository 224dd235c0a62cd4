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
  // A text chunk after the header that claims more bytes than the file has: the decoder's reader went
  // on reading nothing for ever.
  std::vector<uint8_t> chunkPastTheEnd(png.begin(), png.begin() + 33);
  put32(chunkPastTheEnd, 0xa3);
  chunkPastTheEnd.insert(chunkPastTheEnd.end(), {'t', 'E', 'X', 't', 'C', 0, 1, 0});
  std::vector<uint8_t> noEndChunk(png.begin(), png.end() - 12);
  // A JPEG's start, then a drawing of another format of the same size: only the JPEG decoder may read it.
  std::vector<uint8_t> jpegHoldingSvg = jpegHeaderClaiming(4, 4);
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" )"
                          R"(height="4" fill="red"/></svg>)";
  jpegHoldingSvg.insert(jpegHoldingSvg.end(), svg.begin(), svg.end());
  const std::vector<uint8_t> cases[] = {{},
                                        {1, 2, 3},
                                        truncated,
                                        garbled,
                                        chunkPastTheEnd,
                                        noEndChunk,
                                        jpegHoldingSvg,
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

TEST(Image, EveryKindOfPngAndJpegDecodesToTheSameDrawing) {
  // The picture reader's starting inputs: one 13 x 9 drawing in every colour type, depth, palette,
  // transparency, filter and interlacing a PNG allows, and baseline, progressive and greyscale JPEG.
  const std::filesystem::path folder = std::filesystem::path(TUMBLEBOX_TEST_DATA) / "../fuzz/picture/corpus";
  auto read = [&](const std::string& name) {
    std::string error;
    auto img = Image::load(folder / name, &error);
    EXPECT_TRUE(img) << name << ": " << error;
    if (!img) return Image(13, 9);
    EXPECT_EQ(img->width(), 13) << name;
    EXPECT_EQ(img->height(), 9) << name;
    return *img;
  };
  auto largestDifference = [](const Image& a, const Image& b) {
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const Color32 p = a.pixel(x, y), q = b.pixel(x, y);
        for (int d : {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}) most = std::max(most, std::abs(d));
      }
    return most;
  };
  struct Same {
    const char* a;
    const char* b;
    int tolerance;  // 16 bits read as 8 may round the other way; JPEG scans may round apart
  };
  const Same cases[] = {
      {"rgba8.png", "rgba8_interlaced.png", 0},
      {"rgba8.png", "rgba8_every_filter.png", 0},
      {"rgba8.png", "rgba16.png", 1},
      {"rgb8.png", "rgb16.png", 1},
      {"rgb16.png", "rgb16_interlaced.png", 0},
      {"grey8.png", "grey16.png", 1},
      {"grey2.png", "grey2_interlaced.png", 0},
      {"grey_alpha8.png", "grey_alpha16.png", 1},
      {"palette4.png", "palette4_interlaced.png", 0},
      {"baseline.jpg", "progressive.jpg", 2},
      {"greyscale.jpg", "greyscale_progressive.jpg", 2},
  };
  for (const Same& c : cases)
    EXPECT_LE(largestDifference(read(c.a), read(c.b)), c.tolerance) << c.a << " " << c.b;
  // The kinds agree with each other where the drawing does: colour is grey's colour, alpha is opaque
  // where the drawing is, transparent colours and palette entries read clear.
  const Image rgba = read("rgba8.png"), rgb = read("rgb8.png"), grey = read("grey8.png");
  EXPECT_EQ(rgba.pixel(0, 0).a, 0xff);
  EXPECT_EQ(rgba.pixel(6, 4).a, 0);  // the clear disc in the middle
  EXPECT_EQ(rgb.pixel(6, 4).a, 0xff);
  EXPECT_EQ(rgb.pixel(12, 0).r, 0xff);
  EXPECT_EQ(grey.pixel(3, 3).r, grey.pixel(3, 3).g);
  EXPECT_EQ(read("palette8_transparent.png").pixel(0, 8).a, 0);  // entry 0 is clear
  EXPECT_EQ(read("rgb8_transparent.png").pixel(0, 8).a, 0);      // and the top-left colour
  EXPECT_EQ(read("rgb8_transparent.png").pixel(1, 8).a, 0xff);
  // JPEG is lossy, its colour most (the drawing's sharp blue checks): near the drawing on average.
  auto meanDifference = [](const Image& a, const Image& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const Color32 p = a.pixel(x, y), q = b.pixel(x, y);
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
      }
    return sum / (3.0 * a.width() * a.height());
  };
  EXPECT_LE(meanDifference(read("baseline.jpg"), rgb),
            16);  // 12.3 here; colour planes swapped would be far more
  EXPECT_LE(meanDifference(read("greyscale.jpg"), grey), 6);
}
