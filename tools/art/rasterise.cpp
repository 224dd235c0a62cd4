// Rasterises drawings exactly as the game loads them, so that art can be looked at before a screen uses
// it: every .svg or .xpm under the given folder becomes a PNG in the output folder (same relative
// path), and `--sheet` lays them all out on one dark sheet, the colour of the screens' panels, at the
// size a button shows them.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"

namespace fs = std::filesystem;
using engine::Color32;
using engine::Image;

namespace {

constexpr Color32 kSheetColour{22, 24, 31, 255};
constexpr int kGap = 8;

Color32 over(Color32 dst, Color32 src) {
  auto mix = [&](uint8_t d, uint8_t s) { return uint8_t((s * src.a + d * (255 - src.a)) / 255); };
  return {mix(dst.r, src.r), mix(dst.g, src.g), mix(dst.b, src.b), 255};
}

// The sheet as the renderer draws it: each drawing a texture, filtered as the game filters it, on a
// dark panel of `cell` pixels a drawing.
Image drawnSheet(const std::vector<Image>& images, int cell, int columns, bool smooth) {
  int cols = std::min<int>(columns, int(images.size()));
  int rows = (int(images.size()) + cols - 1) / cols;
  int w = cols * (cell + kGap) + kGap, h = rows * (cell + kGap) + kGap;
  auto renderer = engine::Renderer::createHeadless(w, h);
  renderer->clear(engine::toColor(kSheetColour));
  std::vector<engine::TexturePtr> keep;
  for (size_t n = 0; n < images.size(); ++n) {
    const Image& i = images[n];
    float k = float(cell) / float(std::max(i.width(), i.height()));
    float dw = i.width() * k, dh = i.height() * k;
    int col = int(n) % cols, row = rows - 1 - int(n) / cols;
    float x = kGap + col * (cell + kGap) + (cell - dw) / 2, y = kGap + row * (cell + kGap) + (cell - dh) / 2;
    keep.push_back(
        engine::Texture::create(i, smooth ? engine::ImageFilter::Bilinear : engine::ImageFilter::Point));
    renderer->drawQuad(keep.back().get(), engine::Rect{x, y, dw, dh});
  }
  return renderer->readPixels();
}

// Fits the drawing in a cell of `cell` pixels on its longer side, sampled as the game samples a texture
// drawn smaller or larger than it is.
Image fitted(const Image& img, int cell, bool filtered) {
  float k = float(cell) / float(std::max(img.width(), img.height()));
  return img.resized(std::max(1, int(img.width() * k)), std::max(1, int(img.height() * k)),
                     filtered ? engine::ImageFilter::Bilinear : engine::ImageFilter::Point);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Rasterise drawings as the game does"};
  fs::path input, output;
  int cell = 0, columns = 8;
  std::string sheet;
  app.add_option("input", input, "folder of drawings")->required()->check(CLI::ExistingDirectory);
  app.add_option("output", output, "folder for the PNGs")->required();
  app.add_option("--sheet", sheet, "also write every drawing on one sheet, this file name");
  app.add_option("--cell", cell, "cell size of the sheet in pixels (0: each drawing's own size)");
  app.add_option("--columns", columns, "drawings per line of the sheet")->check(CLI::PositiveNumber);
  bool smooth = false, drawn = false;
  app.add_flag("--drawn", drawn, "draw the sheet through the renderer (needs --cell)");
  app.add_flag("--smooth", smooth, "smooth edges, as the screens' drawings have (crisp pixel art otherwise)");
  CLI11_PARSE(app, argc, argv);

  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(input))
    if (e.is_regular_file() && (e.path().extension() == ".svg" || e.path().extension() == ".xpm"))
      files.push_back(e.path());
  std::sort(files.begin(), files.end());

  std::vector<Image> images;
  int failed = 0;
  for (const fs::path& f : files) {
    std::string error;
    auto img = Image::load(f, &error, {}, smooth ? engine::SvgEdges::Smooth : engine::SvgEdges::Crisp);
    if (!img) {
      fmt::print(stderr, "{}: {}\n", f.string(), error);
      ++failed;
      continue;
    }
    fs::path out = output / fs::relative(f, input);
    out.replace_extension(".png");
    fs::create_directories(out.parent_path());
    img->savePng(out);
    fmt::print("{:3} {} ({} x {})\n", images.size(), fs::relative(f, input).string(), img->width(),
               img->height());
    images.push_back(cell > 0 && !drawn ? fitted(*img, cell, smooth) : std::move(*img));
  }

  if (!sheet.empty() && !images.empty() && drawn && cell > 0) {
    drawnSheet(images, cell, columns, smooth).savePng(output / sheet);
  } else if (!sheet.empty() && !images.empty()) {
    int w = 0, h = 0;
    for (const Image& i : images) w = std::max(w, i.width()), h = std::max(h, i.height());
    int cols = std::min<int>(columns, int(images.size()));
    int rows = (int(images.size()) + cols - 1) / cols;
    Image board(cols * (w + kGap) + kGap, rows * (h + kGap) + kGap, kSheetColour);
    for (size_t n = 0; n < images.size(); ++n) {
      const Image& i = images[n];
      int col = int(n) % cols, row = rows - 1 - int(n) / cols;  // first drawing top left
      int x0 = kGap + col * (w + kGap) + (w - i.width()) / 2,
          y0 = kGap + row * (h + kGap) + (h - i.height()) / 2;
      for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
          board.setPixel(x0 + x, y0 + y, over(board.pixel(x0 + x, y0 + y), i.pixel(x, y)));
    }
    board.savePng(output / sheet);
  }
  return failed == 0 ? 0 : 1;
}
