// The HUD's worst case: an item grid of 240 cells (icon, label, button) in a scroll view over a panel,
// laid out, hit-tested and drawn headless at 2400 x 1080 once a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/graphics/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/visuals/ui_image.h"
#include "engine/ui/visuals/ui_style.h"
#include "engine/ui/visuals/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace {

using namespace engine;

constexpr int kCells = 240;

// Builds the whole screen in its constructor, so each benchmark gets a fresh tree and its
// construction stays out of the timing.
struct Hud {
  Hud() {
    ui.setScreenSize({2400, 1080});
    Node& canvas = scene.createNode("Canvas");
    canvas.add<Canvas>();
    Node& view = scene.createNode("view", &canvas);
    view.add<RectTransform>().sizeDelta = {300, 500};
    view.add<UiImage>().sprite = ui_style::kPanelSprite;
    view.add<RectMask>();
    auto& scroll = view.add<ScrollRect>();
    Node& content = scene.createNode("content", &view);
    auto& crt = content.add<RectTransform>();
    // Both anchors and the pivot have y = 1, so the content's height extends from that edge, while
    // x from 0 to 1 spans the view's width.
    crt.anchorMin = {0, 1};
    crt.anchorMax = {1, 1};
    crt.pivot = {0.5f, 1};
    auto& grid = content.add<GridLayoutGroup>();
    grid.cellSize = {83, 83};
    grid.constraint = GridConstraint::FixedColumnCount;
    // 240 cells in 3 columns make 80 rows; at 83 units each that is 6640 units before any spacing,
    // in a view 500 high.
    grid.constraintCount = 3;
    content.add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    scroll.content = &crt;
    for (int i = 0; i < kCells; ++i) {
      Node& cell = scene.createNode("cell" + std::to_string(i), &content);
      cell.add<RectTransform>();
      auto& img = cell.add<UiImage>();
      img.sprite = ui_style::kButtonSprite;
      img.type = ImageType::Sliced;
      cell.add<Button>();
      Node& label = scene.createNode("txt", &cell);
      label.add<RectTransform>().stretch();
      label.add<UiText>().text = "Item";
    }
    // Laying out once here means the raycast and draw benchmarks start from placed rectangles.
    ui.layout();
  }
  Scene scene;
  // Declared after scene because it is built from it; members are destroyed in reverse, so it also
  // goes first.
  UiSystem ui{scene};
};

// Nothing changes between iterations, so this times repeated layout of an unchanged tree.
void BM_UiLayout(benchmark::State& state) {
  Hud hud;
  for (auto _ : state) hud.ui.layout();
}
BENCHMARK(BM_UiLayout);

void BM_UiRaycast(benchmark::State& state) {
  Hud hud;
  // The point is the centre of the 2400 x 1080 screen.
  for (auto _ : state) benchmark::DoNotOptimize(hud.ui.raycast({1200, 540}));
}
BENCHMARK(BM_UiRaycast);

void BM_UiDrawHeadless(benchmark::State& state) {
  Hud hud;
  auto renderer = Renderer::createHeadless(2400, 1080);
  hud.scene.setService<Renderer>(renderer.get());
  for (auto _ : state) {
    hud.ui.draw();
    renderer->present();
  }
  // The renderer was declared after hud and is destroyed before it, so the scene's pointer is
  // cleared first.
  hud.scene.setService<Renderer>(nullptr);
}
BENCHMARK(BM_UiDrawHeadless);

}  // namespace

namespace {
// Times present() alone, the baseline to subtract from BM_UiDrawHeadless to get the cost of
// drawing the HUD.
void BM_UiDrawHeadlessEmptyFrame(benchmark::State& state) {
  auto renderer = engine::Renderer::createHeadless(2400, 1080);
  for (auto _ : state) renderer->present();
}
BENCHMARK(BM_UiDrawHeadlessEmptyFrame);
}  // namespace
