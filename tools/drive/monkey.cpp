#include "monkey.h"

#include <array>
#include <cmath>
#include <deque>
#include <filesystem>
#include <optional>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/core/enum.h"
#include "engine/core/fault.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/app.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/services/local_ads.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/event_trigger.h"
#include "engine/ui/widgets/selectable.h"
#include "framework/config/enums.h"
#include "framework/hub/game_mgr.h"
#include "framework/pool/simple_pool.h"
#include "framework/views/popup_mgr.h"
#include "humans/base_body_part_controller.h"
#include "humans/human_controller.h"
#include "modeditor/editor_hub.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "ui/controls/virtual_joystick.h"

namespace tumblebox::drive {

namespace {

using engine::Node;
using engine::Vec2;

/// Controls that end the program; the monkey presses every other one.
constexpr std::array<std::string_view, 1> kQuitControls = {"bt_exit"};
/// The tabs of the right-hand panel; the other tabs of the item bar are named "tab...".
constexpr std::array<std::string_view, 2> kPanelTabs = {"bt_power", "bt_tool"};
/// Game seconds on end with nothing on the screen that takes a tap: the screen is stuck.
constexpr float kLongestStuck = 20;
/// The last actions a failure names.
constexpr size_t kRemembered = 16;
/// The slots the monkey saves to and loads from: a few, so that it loads what it saved.
constexpr int kSlots = 4;
/// Panels that are parts of a screen rather than screens of their own, named as they show: the artillery
/// game's lobby, match, pause and result, the mod editor's tabs and questions, and the slot panel's.
constexpr std::array<std::string_view, 12> kPanels = {"Lobby",
                                                      "uiInGame",
                                                      "settingPanel",
                                                      "gameOverPanel",
                                                      "panelDrawItem",
                                                      "panelSetCollider",
                                                      "panelSelectTexture",
                                                      "panelSetProperties",
                                                      "panelItemSetting",
                                                      "panelResize",
                                                      "panelOverrideFile",
                                                      "popupOverride"};

bool isQuitControl(const Node& n) {
  return std::find(kQuitControls.begin(), kQuitControls.end(), n.name()) != kQuitControls.end();
}

bool isTab(const Node& n) {
  return n.name().starts_with("tab") ||
         std::find(kPanelTabs.begin(), kPanelTabs.end(), n.name()) != kPanelTabs.end();
}

/// A cell of the item grid is named after its item.
/// A button of an object's action menu: its docked bar, its circle or its half circle.
bool inActionMenu(const Node& n) {
  for (const Node* up = n.parent(); up; up = up->parent()) {
    const std::string& name = up->name();
    if (name.starts_with("bar") || name.starts_with("circle") || name.starts_with("mini")) return true;
  }
  return false;
}

bool isItemCell(const Node& n) {
  for (const auto& m : engine::EnumTraits<PyxenFramework::ObjectID>::table().members())
    if (m.name == n.name()) return true;
  return false;
}

Bramwick::GameplayMgr* playingSandbox() {
  PyxenFramework::GameMgr* hub = PyxenFramework::GameMgr::instance.get();
  if (!hub || !hub->gameplayMgr || !hub->gameplayMgr->goMap) return nullptr;
  return hub->gameplayMgr.get();
}

class Monkey {
 public:
  Monkey(Driver& d, engine::Random& random) : d_(d), random_(random) {}

  void play(float seconds) {
    const int64_t end = d_.framesRun() + Driver::framesFor(seconds);
    faults_ = engine::Faults::count();
    stuckSince_ = d_.framesRun();
    lookAround();
    const size_t modsBefore = modFiles();
    while (d_.framesRun() < end) {
      playOne();
      if (random_.chance(0.5f)) d_.step(random_.rangeInt(1, 30));
      check();
    }
    engine::logInfo(
        "at {:.1f} s of game time the monkey had seen {}; the mod folder holds {} files, {} at the start",
        gameSeconds(), seen(), modFiles(), modsBefore);
  }

 private:
  struct Action {
    const char* name;
    int weight;
    void (Monkey::*run)();
  };
  static const Action kActions[18];

  void playOne() {
    int total = 0;
    for (const Action& a : kActions) total += a.weight;
    int pick = random_.rangeInt(0, total);
    for (const Action& a : kActions) {
      if (pick < a.weight) {
        (this->*a.run)();
        return;
      }
      pick -= a.weight;
    }
  }

  // ---- what it does

  /// The mouse or a touch; touches go from finger 1.
  int anyFinger() { return random_.chance(0.5f) ? 0 : 1; }

  /// A point on the screen, off the controls that end the program.
  Vec2 anywhere() {
    const Vec2 size = d_.app().screen().size();
    for (;;) {
      const Vec2 at{random_.range(0, size.x - 1), random_.range(0, size.y - 1)};
      if (offQuit(at)) return at;
    }
  }

  bool offQuit(Vec2 at) {
    const std::vector<engine::Rect> quits = quitAreas();
    return std::none_of(quits.begin(), quits.end(), [&](const engine::Rect& r) { return r.contains(at); });
  }

  /// Where the controls that end the program show, with a margin.
  std::vector<engine::Rect> quitAreas() {
    constexpr float kMargin = 8;
    std::vector<engine::Rect> out;
    engine::UiQuery q = ui();
    for (std::string_view name : kQuitControls)
      if (Node* n = q.find(name); n && q.isShowing(*n)) {
        const engine::Rect r = q.visibleRect(*n);
        out.push_back(
            engine::Rect::fromMinMax(r.min() - Vec2{kMargin, kMargin}, r.max() + Vec2{kMargin, kMargin}));
      }
    return out;
  }

  void tap() {
    const int finger = anyFinger();
    const Vec2 at = anywhere();
    note("tap {:.0f},{:.0f} finger {}", at.x, at.y, finger);
    tapAt(at, finger);
  }

  void tapAt(Vec2 at, int finger) {
    if (!offQuit(at)) return;
    d_.press(finger, at);
    d_.step(random_.rangeInt(1, 4));
    d_.release(finger);
    d_.step();
  }

  /// Moves a held finger from one point to another, a step a frame.
  void slide(int finger, Vec2 from, Vec2 to, int frames) {
    for (int i = 1; i <= frames; ++i) {
      d_.drag(finger, engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
      d_.step();
    }
  }

  /// Lets go of a touch, or has the system take it away now and then.
  void lift(int finger) {
    if (finger != 0 && random_.chance(0.2f)) {
      note("cancel finger {}", finger);
      d_.cancel(finger);
    } else {
      d_.release(finger);
    }
  }

  void drag() {
    const int finger = anyFinger();
    const Vec2 from = anywhere(), to = anywhere();
    const int hold = random_.chance(0.3f) ? random_.rangeInt(10, 90) : 0;
    const int frames = random_.rangeInt(2, 60);
    note("drag {:.0f},{:.0f} to {:.0f},{:.0f} finger {}, held {} frames, over {}", from.x, from.y, to.x, to.y,
         finger, hold, frames);
    d_.press(finger, from);
    d_.step(1 + hold);
    slide(finger, from, to, frames);
    lift(finger);
    d_.step();
  }

  void pinch() {
    const Vec2 centre = anywhere();
    const Vec2 dir = random_.onUnitCircle();
    const float from = random_.range(20, 300), to = random_.range(20, 300);
    const int frames = random_.rangeInt(5, 60);
    for (const Vec2 end : {centre + dir * from, centre - dir * from, centre + dir * to, centre - dir * to})
      if (!offQuit(end)) return;
    note("pinch at {:.0f},{:.0f} from {:.0f} to {:.0f} px over {} frames", centre.x, centre.y, from, to,
         frames);
    d_.press(1, centre + dir * from);
    d_.step();
    d_.press(2, centre - dir * from);
    d_.step();
    for (int i = 1; i <= frames; ++i) {
      const float r = from + (to - from) * static_cast<float>(i) / static_cast<float>(frames);
      d_.drag(1, centre + dir * r);
      d_.drag(2, centre - dir * r);
      d_.step();
    }
    const bool firstUp = random_.chance(0.5f);
    lift(firstUp ? 1 : 2);
    d_.step(random_.rangeInt(1, 10));
    lift(firstUp ? 2 : 1);
    d_.step();
  }

  void pressControl() {
    const std::vector<Node*> showing = controls(nullptr);
    if (showing.empty()) return;
    Node& control = *showing[static_cast<size_t>(random_.rangeInt(0, static_cast<int>(showing.size())))];
    note("control {}", control.path());
    tapAt(*ui().tapPoint(control), anyFinger());
  }

  /// A button of the screen itself (they are named "bt_..."), not a tab, cell or object's menu: the ways
  /// from one screen to the next, which would otherwise be lost among the many cells of the item bar.
  void takeWay() {
    std::vector<Node*> ways = controls(nullptr);
    std::erase_if(ways,
                  [](Node* n) { return !n->name().starts_with("bt_") || isTab(*n) || inActionMenu(*n); });
    if (ways.empty()) return;
    Node& way = *ways[static_cast<size_t>(random_.rangeInt(0, static_cast<int>(ways.size())))];
    note("way {}", way.path());
    tapAt(*ui().tapPoint(way), anyFinger());
  }

  /// A stick that shows (the control pad's, the artillery game's aim) pushed some way and let go.
  void pushStick() {
    std::vector<Bramwick::VirtualJoystick*> sticks;
    for (auto& top : d_.scene().roots())
      for (auto* stick : top->getAllInChildren<Bramwick::VirtualJoystick>())
        if (stick->isActiveAndEnabled() && pressable(stick->node())) sticks.push_back(stick);
    if (sticks.empty()) return;
    Bramwick::VirtualJoystick& stick =
        *sticks[static_cast<size_t>(random_.rangeInt(0, static_cast<int>(sticks.size())))];
    const Vec2 from = *ui().tapPoint(stick.node());
    const Vec2 to = from + random_.onUnitCircle() *
                               (std::max(stick.worldsizeJoyStick, 40.0f) * random_.range(0.2f, 1.3f));
    if (!offQuit(to)) return;
    const int finger = anyFinger();
    const int frames = random_.rangeInt(3, 40);
    note("stick {} to {:.0f},{:.0f} over {} frames, finger {}", stick.node().path(), to.x, to.y, frames,
         finger);
    d_.press(finger, from);
    d_.step();
    slide(finger, from, to, frames);
    d_.step(random_.rangeInt(0, 90));
    lift(finger);
    d_.step();
  }

  /// A tab of the bar, a cell of its menu, and the item dropped with a tap or pulled out of the grid.
  void dropItem() {
    std::vector<Node*> tabs = controls(nullptr);
    std::erase_if(tabs, [](Node* n) { return !isTab(*n); });
    if (tabs.empty()) return;
    Node& tab = *tabs[static_cast<size_t>(random_.rangeInt(0, static_cast<int>(tabs.size())))];
    note("tab {}", tab.name());
    tapAt(*ui().tapPoint(tab), 0);
    d_.step(random_.rangeInt(1, 10));
    std::vector<Node*> cells = itemCells();
    if (cells.empty()) return;
    Node& cell = *cells[static_cast<size_t>(random_.rangeInt(0, static_cast<int>(cells.size())))];
    ui().scrollIntoView(cell);
    if (!pressable(cell)) return;
    const Vec2 at = *ui().tapPoint(cell);
    if (random_.chance(0.3f)) {
      // Pulled out of the grid: a finger that moves off the cell at once brings a new item along.
      const int finger = anyFinger();
      const Vec2 to = anywhere();
      note("pull {} to {:.0f},{:.0f} finger {}", cell.name(), to.x, to.y, finger);
      d_.press(finger, at);
      d_.step();
      slide(finger, at, to, 8);
      d_.step(random_.rangeInt(1, 30));
      lift(finger);
      d_.step();
      return;
    }
    note("cell {}", cell.name());
    tapAt(at, 0);
    // The cell waits a tenth of a second to tell a pull from a choice.
    d_.waitSeconds(0.15f);
    const Vec2 drop = anywhere();
    note("drop at {:.0f},{:.0f}", drop.x, drop.y);
    tapAt(drop, anyFinger());
  }

  /// Where a registered object shows on the screen (a human by its body), if one does.
  std::optional<Vec2> objectOnScreen(std::string* name = nullptr) {
    Bramwick::GameplayMgr* mgr = playingSandbox();
    if (!mgr) return std::nullopt;
    const auto objects = mgr->allObjects.existing();
    if (objects.empty()) return std::nullopt;
    Node* object =
        objects[static_cast<size_t>(random_.rangeInt(0, static_cast<int>(objects.size())))].object.get();
    if (!object) return std::nullopt;
    if (auto* human = object->get<Bramwick::HumanController>(); human && human->rootPart())
      object = &human->rootPart()->node();
    const Vec2 at = d_.worldToScreen(object->position());
    const Vec2 size = d_.app().screen().size();
    if (!(at.x >= 0 && at.y >= 0 && at.x < size.x && at.y < size.y)) return std::nullopt;
    if (name) *name = object->path();
    return at;
  }

  /// Two quick taps on a registered object: its menu opens.
  void doubleTapObject() {
    std::string name;
    const auto at = objectOnScreen(&name);
    if (!at) return;
    const int finger = anyFinger();
    note("double tap {} at {:.0f},{:.0f} finger {}", name, at->x, at->y, finger);
    tapAt(*at, finger);
    tapAt(*at, finger);
    d_.step(random_.rangeInt(1, 20));
  }

  /// A registered object's menu, and a few of its buttons.
  void useMenu() {
    doubleTapObject();
    for (int presses = random_.rangeInt(1, 4); presses > 0; --presses) {
      std::vector<Node*> buttons = controls(nullptr);
      std::erase_if(buttons, [](Node* n) { return !inActionMenu(*n); });
      if (buttons.empty()) return;
      Node& button = *buttons[static_cast<size_t>(random_.rangeInt(0, static_cast<int>(buttons.size())))];
      note("menu {}", button.name());
      tapAt(*ui().tapPoint(button), 0);
      d_.step(random_.rangeInt(1, 60));
    }
  }

  /// A finger takes hold of an object and carries it, or flings it, somewhere; or, from one object to
  /// another, ties them with the chosen tool.
  void grab() {
    std::string name;
    const auto from = objectOnScreen(&name);
    if (!from) return;
    const auto onto = random_.chance(0.4f) ? objectOnScreen() : std::nullopt;
    const Vec2 to = onto ? *onto : anywhere();
    if (!offQuit(*from) || !offQuit(to)) return;
    const int finger = anyFinger();
    const int frames = random_.rangeInt(3, 90);
    note("grab {} at {:.0f},{:.0f} to {:.0f},{:.0f} over {} frames, finger {}", name, from->x, from->y, to.x,
         to.y, frames, finger);
    d_.press(finger, *from);
    d_.step(random_.rangeInt(1, 10));
    slide(finger, *from, to, frames);
    d_.step(random_.rangeInt(0, 30));
    lift(finger);
    d_.step();
  }

  void undo() { pressNamed("bt_undo"); }
  void pause() { pressNamed("bt_PauseResume"); }

  void deleteSelected() {
    doubleTapObject();
    pressNamed("bt_clearLiving");
  }

  /// The slot panel: a slot number typed into its field, then save (yes or no when it asks) or load.
  void saveOrLoad() {
    if (!showingNamed("InputField")) pressNamed("bt_saveLoad");
    if (!showingNamed("InputField")) return;
    pressNamed("InputField");
    engine::Input& in = d_.app().input();
    for (int i = 0; i < 3; ++i) pressKey("backspace");
    const std::string slot = fmt::format("{}", random_.rangeInt(0, kSlots));
    note("type slot {}", slot);
    in.textEvent(slot);
    d_.step();
    pressKey("return");
    pressNamed(random_.chance(0.5f) ? "bt_save" : "bt_load");
    d_.step(random_.rangeInt(1, 20));
    if (showingNamed("popupOverride")) pressNamed(random_.chance(0.7f) ? "bt_yes" : "bt_no");
    if (random_.chance(0.7f)) pressNamed("bt_close");
  }

  void wheel() {
    const Vec2 at = anywhere();
    const float steps = static_cast<float>(random_.rangeInt(-4, 5));
    note("wheel {} at {:.0f},{:.0f}", steps, at.x, at.y);
    d_.app().input().mouseMove(at);
    d_.app().input().scroll(steps);
    d_.step();
  }

  /// Typing, as into whatever field has the keyboard.
  void typeText() {
    static constexpr std::string_view kLetters = "0123456789abcxyz -.,";
    std::string text;
    for (int i = random_.rangeInt(1, 6); i > 0; --i)
      text += kLetters[static_cast<size_t>(random_.rangeInt(0, static_cast<int>(kLetters.size())))];
    note("type '{}'", text);
    d_.app().input().textEvent(text);
    d_.step();
    if (random_.chance(0.3f)) pressKey("backspace");
    if (random_.chance(0.3f)) pressKey("return");
  }

  /// The rewarded video's card covers the screen: its close button, now or once its time is up.
  void closeCard() {
    auto* ads = dynamic_cast<engine::LocalAds*>(d_.scene().service<engine::Ads>());
    if (!ads || !ads->isShowingFullScreen()) return;
    note("close the video card");
    tapAt(ads->card().layout().closeButton.center(), 0);
  }

  void wait() {
    const float seconds = random_.range(0.1f, 2);
    note("wait {:.2f} s", seconds);
    d_.waitSeconds(seconds);
  }

  // ---- the screen

  engine::UiQuery ui() { return engine::UiQuery(d_.scene().require<engine::UiSystem>()); }

  bool pressable(Node& n) {
    engine::UiQuery q = ui();
    if (!n.activeInHierarchy() || !q.isShowing(n) || q.isCovered(n) || !q.tapPoint(n)) return false;
    auto* selectable = n.get<engine::Selectable>();
    return !selectable || selectable->isInteractable();
  }

  /// The controls that show and take a tap, under `root` or anywhere, in the scene's order; none that
  /// ends the program.
  std::vector<Node*> controls(Node* root) {
    std::vector<Node*> out;
    std::unordered_set<Node*> seen;
    auto consider = [&](Node& n) {
      if (isQuitControl(n) || !seen.insert(&n).second) return;
      if (pressable(n)) out.push_back(&n);
    };
    auto gather = [&](Node& top) {
      for (auto* s : top.getAllInChildren<engine::Selectable>()) consider(s->node());
      for (auto* t : top.getAllInChildren<engine::EventTrigger>()) consider(t->node());
    };
    if (root) {
      gather(*root);
    } else {
      for (auto& top : d_.scene().roots()) gather(*top);
    }
    return out;
  }

  /// The cells of the item menus that show, each maybe scrolled out of view.
  std::vector<Node*> itemCells() {
    std::vector<Node*> out;
    engine::UiQuery q = ui();
    for (auto& top : d_.scene().roots())
      for (auto* s : top->getAllInChildren<engine::Selectable>()) {
        Node& cell = s->node();
        if (!isItemCell(cell) || !cell.activeInHierarchy()) continue;
        for (Node* up = cell.parent(); up; up = up->parent())
          if (up->name().starts_with("menu")) {
            if (q.isShowing(*up)) out.push_back(&cell);
            break;
          }
      }
    return out;
  }

  bool showingNamed(std::string_view name) {
    engine::UiQuery q = ui();
    Node* n = q.find(name);
    return n && q.isShowing(*n);
  }

  void pressNamed(std::string_view name) {
    Node* n = ui().find(name);
    if (!n || !pressable(*n)) return;
    note("control {}", n->path());
    tapAt(*ui().tapPoint(*n), 0);
  }

  void pressKey(const char* name) {
    engine::Input& in = d_.app().input();
    in.keyEvent(name, true);
    d_.step();
    in.keyEvent(name, false);
    d_.step();
  }

  // ---- what it watches

  /// Game seconds since the driver started.
  float gameSeconds() const { return static_cast<float>(d_.framesRun()) * engine::App::kSimulatedFrame; }

  template <class... A>
  void note(fmt::format_string<A...> f, A&&... a) {
    last_.push_back(fmt::format("{:.2f} s: {}", gameSeconds(), fmt::format(f, std::forward<A>(a)...)));
    engine::logDebug("monkey {}", last_.back());
    if (last_.size() > kRemembered) last_.pop_front();
  }

  [[noreturn]] void failWith(const std::string& what) {
    std::string story;
    for (const std::string& line : last_) story += "\n  " + line;
    throw ScriptError(fmt::format("at {:.2f} s: {}; the monkey saw {}; its last steps:{}", gameSeconds(),
                                  what, seen(), story));
  }

  /// Notes the screens and panels that show now, and each way home from the mini game that was taken.
  void lookAround() {
    std::vector<std::string> showing;
    auto saw = [&](std::string_view name) {
      showing.emplace_back(name);
      if (std::find(reached_.begin(), reached_.end(), name) == reached_.end()) reached_.emplace_back(name);
    };
    if (PyxenFramework::GameMgr* hub = PyxenFramework::GameMgr::instance.get(); hub && hub->popupMgr)
      for (const auto& [name, info] : hub->popupMgr->uiPrefabs) {
        if (!info.uiPrefab) continue;
        engine::Ref<Node> screen = PyxenFramework::SimplePool::GetLastActiveobj(*info.uiPrefab);
        if (screen && screen->activeInHierarchy()) saw(engine::enumName(name));
      }
    for (std::string_view panel : kPanels)
      if (showingNamed(panel)) saw(panel);
    if (auto* ads = dynamic_cast<engine::LocalAds*>(d_.scene().service<engine::Ads>());
        ads && ads->isShowingFullScreen())
      saw("video card");
    auto shows = [](const std::vector<std::string>& places, std::string_view name) {
      return std::find(places.begin(), places.end(), name) != places.end();
    };
    if (shows(showing, "UIHome") && !shows(showingBefore_, "UIHome")) {
      if (shows(showingBefore_, "Lobby")) saw("home from the lobby");
      if (shows(showingBefore_, "settingPanel")) saw("home from the match's pause");
    }
    showingBefore_ = std::move(showing);
  }

  /// The files in the mod folder: what the editor saved and the library imported.
  static size_t modFiles() {
    std::error_code ec;
    size_t n = 0;
    for (std::filesystem::directory_iterator it(Bramwick::editor_hub::modFolder(), ec), end; !ec && it != end;
         it.increment(ec))
      ++n;
    return n;
  }

  std::string seen() const {
    std::string out;
    for (const std::string& name : reached_) out += (out.empty() ? "" : ", ") + name;
    return out;
  }

  void check() {
    lookAround();
    if (engine::Faults::count() != faults_) failWith(fmt::format("a fault was counted: {}", d_.lastError()));
    if (d_.app().application().quitRequested()) failWith("the game quit");
    checkBodies();
    if (controls(nullptr).empty()) {
      if (static_cast<float>(d_.framesRun() - stuckSince_) * engine::App::kSimulatedFrame > kLongestStuck)
        failWith(fmt::format("nothing on the screen has taken a tap for {} s", kLongestStuck));
    } else {
      stuckSince_ = d_.framesRun();
    }
  }

  void checkBodies() {
    for (auto& top : d_.scene().roots())
      for (engine::Rigidbody* body : top->getAllInChildren<engine::Rigidbody>()) {
        if (!body->isActiveAndEnabled()) continue;
        const Vec2 p = body->node().position(), v = body->velocity();
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(v.x) || !std::isfinite(v.y))
          failWith(fmt::format("{} is not finite", body->node().path()));
      }
  }

  Driver& d_;
  engine::Random& random_;
  int64_t faults_ = 0;
  int64_t stuckSince_ = 0;
  std::deque<std::string> last_;
  std::vector<std::string> reached_;
  std::vector<std::string> showingBefore_;
};

const Monkey::Action Monkey::kActions[18] = {
    {"way", 6, &Monkey::takeWay},    {"stick", 5, &Monkey::pushStick},
    {"tap", 10, &Monkey::tap},       {"drag", 8, &Monkey::drag},
    {"pinch", 5, &Monkey::pinch},    {"control", 20, &Monkey::pressControl},
    {"item", 26, &Monkey::dropItem}, {"select", 4, &Monkey::doubleTapObject},
    {"menu", 10, &Monkey::useMenu},  {"grab", 12, &Monkey::grab},
    {"undo", 3, &Monkey::undo},      {"delete", 3, &Monkey::deleteSelected},
    {"pause", 2, &Monkey::pause},    {"slot", 4, &Monkey::saveOrLoad},
    {"wheel", 3, &Monkey::wheel},    {"type", 2, &Monkey::typeText},
    {"card", 2, &Monkey::closeCard}, {"wait", 4, &Monkey::wait},
};

}  // namespace

void monkey(Driver& d, const Args& a) {
  const float seconds = a.number(0, "SECONDS");
  if (seconds < 0) throw ScriptError("SECONDS must not be negative");
  Monkey(d, d.random()).play(seconds);
}

}  // namespace tumblebox::drive
