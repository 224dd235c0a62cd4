// The screens' drawings, as the game loads them. SDL's SVG reader skips what it cannot draw without a
// word, so a drawing that leans on text, references, masks, filters or style sheets would show up
// half drawn; and one that runs off its canvas shows up cut.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/resources.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path gameAssets() { return fs::path(TUMBLEBOX_TEST_DATA).parent_path().parent_path() / "assets"; }

std::vector<fs::path> uiDrawings() {
  std::vector<fs::path> out;
  fs::path folder = gameAssets() / "UI";
  if (!fs::exists(folder)) return out;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file() && e.path().extension() == ".svg") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Counts opaque pixels, and those of them on the outermost ring of the picture.
std::pair<int, int> coverage(const Image& img) {
  int opaque = 0, onEdge = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (img.pixel(x, y).a < 128) continue;
      ++opaque;
      if (x == 0 || y == 0 || x == img.width() - 1 || y == img.height() - 1) ++onEdge;
    }
  return {opaque, onEdge};
}

TEST(UiArt, EveryDrawingLoadsWholeAndUncut) {
  auto files = uiDrawings();
  ASSERT_GT(files.size(), 60u) << "the screens' icons are missing from " << (gameAssets() / "UI");
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    std::string text = readAll(file);
    for (const char* unsupported : {"<text", "<use", "<mask", "<filter", "<style", "class=", "<image"})
      EXPECT_EQ(text.find(unsupported), std::string::npos) << "the SVG reader cannot draw " << unsupported;
    // The reader strokes the last dash of a dashed line from stale points: a stray line across the picture,
    // a different one from one build to the next. Dashes are drawn as strokes of their own.
    EXPECT_EQ(text.find("stroke-dasharray"), std::string::npos) << "a dashed stroke";
    std::string error;
    auto img = Image::load(file, &error, {}, SvgEdges::Smooth);
    ASSERT_TRUE(img) << error;
    EXPECT_GE(img->width(), 128) << "too coarse for a 44-unit button on a large screen";
    auto [opaque, onEdge] = coverage(*img);
    EXPECT_GT(opaque, img->width() * img->height() / 50) << "nearly nothing drawn";
    // The frame-filling pictures (backdrops of the title and the tutorial pages) may touch the edge.
    bool fillsFrame = file.parent_path().filename() == "Tutorial" || file.stem() == "Title";
    if (!fillsFrame) {
      EXPECT_EQ(onEdge, 0) << "the drawing runs off its canvas";
    }
  }
}

TEST(UiArt, TeamFlagsAreCutFromOneSheet) {
  fs::path previousRoot = Resources::root();
  Resources::setRoot(gameAssets());
  Sprites::clear();
  for (const char* name : {"flags_red", "flags_green", "flags_yellow"}) {
    SpritePtr flag = Sprites::loadSub("UI/flags", name);
    ASSERT_TRUE(flag) << name;
    EXPECT_GT(coverage(flag->pixels()).first, 0) << name;
  }
  Sprites::clear();
  Resources::setRoot(previousRoot);
}

}  // namespace
