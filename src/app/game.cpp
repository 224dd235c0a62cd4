#include "app/game.h"

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"

namespace tumblebox {

namespace {

constexpr float kTitleSize = 96;  // canvas units, of the 1100 x 600 layout
constexpr engine::Color kSandboxSky = engine::Color::hex(0x8fb3c4);

/// Until the hub and its screens arrive, the game is an empty sandbox under its title.
class TumbleboxGame final : public engine::Game {
 public:
  void start(engine::Scene& scene) override {
    engine::Node& hub = scene.createNode("Hub");
    hub.setKeepOnLoad(true);

    engine::Node& camera = scene.createNode("Main Camera");
    camera.setTag("MainCamera");
    camera.add<engine::Camera>().backgroundColor = kSandboxSky;

    engine::Node& canvas = scene.createNode("CanvasHome");
    canvas.add<engine::Canvas>();
    engine::Node& title = scene.createNode("title", &canvas);
    title.add<engine::RectTransform>().setSize({900, 160});
    auto& text = title.add<engine::UiText>();
    text.setText("Tumblebox");
    text.fontSize = kTitleSize;
    text.setColor(engine::Color::hex(0xf6f1e4));
    engine::logInfo("Tumblebox started");
  }
};

}  // namespace

std::unique_ptr<engine::Game> makeGame() { return std::make_unique<TumbleboxGame>(); }

}  // namespace tumblebox
