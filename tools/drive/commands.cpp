// The script language: one function per command, and the table that names them.
#include <filesystem>
#include <limits>

#include <fmt/format.h>

#include "artillery_commands.h"
#include "driver.h"
#include "duel_commands.h"
#include "engine/graphics/camera.h"
#include "engine/platform/app.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/ui_system.h"
#include "gallery.h"
#include "modeditor/editor_hub.h"
#include "monkey.h"
#include "sandbox_commands.h"
#include "sweep.h"

namespace tumblebox::drive {

namespace {

// Upper argument count for commands that take free text or a list of files.
constexpr size_t kAnyCount = std::numeric_limits<size_t>::max();
/// The mouse: what `down`, `move` and `up` press without a finger.
constexpr int kMouseFinger = 0;

// Takes two arguments in a row, X at `first` and Y right after it.
engine::Vec2 worldPoint(const Args& a, size_t first) {
  return {a.number(first, "X"), a.number(first + 1, "Y")};
}

void wait(Driver& d, const Args& a) {
  const float seconds = a.number(0, "SECONDS");
  if (seconds < 0) throw ScriptError("SECONDS must not be negative");
  d.waitSeconds(seconds);
}

engine::UiQuery widgets(Driver& d) { return engine::UiQuery(d.scene().require<engine::UiSystem>()); }

void click(Driver& d, const Args& a) { d.clickWidget(a.rest()); }

// Leaves the finger down on the widget, so that `slide` can drag it and `up` ends the press.
void press(Driver& d, const Args& a) {
  const int finger = a.optionalInteger(1, "FINGER", 0).value_or(kMouseFinger);
  d.press(finger, d.widgetPressPoint(a.word(0)));
  d.step();
}

void expect(Driver& d, const Args& a) {
  const std::string word = a.rest();
  const bool absent = word.starts_with('!');
  const std::string name = absent ? word.substr(1) : word;
  if (name.empty()) throw ScriptError("expect needs a widget's name");
  engine::UiQuery q = widgets(d);
  engine::Node* n = q.find(name);
  // Three cases matter: no such widget, one that exists but is hidden, and one that shows. `expect
  // !NAME` accepts the first two; `expect NAME` accepts only the last and reports the other two
  // with different messages.
  const bool showing = n && q.isShowing(*n);
  if (absent && showing) throw ScriptError(fmt::format("'{}' is showing: {}", name, q.describe(*n)));
  if (!absent && !n) throw ScriptError(fmt::format("no widget '{}'", name));
  if (!absent && !showing) throw ScriptError(fmt::format("'{}' is not showing: {}", name, q.describe(*n)));
}

void tap(Driver& d, const Args& a) {
  const engine::Vec2 at = d.worldToScreen(worldPoint(a, 0));
  d.press(kMouseFinger, at);
  // Without a frame between press and release the game would get both at once and never run with
  // the finger down.
  d.step();
  d.release(kMouseFinger);
  d.step();
}

// Holds the finger at a world point until a later command releases it; `move` and `slide` refuse a
// finger that is not down.
void down(Driver& d, const Args& a) {
  const int finger = a.optionalInteger(2, "FINGER", 0).value_or(kMouseFinger);
  d.press(finger, d.worldToScreen(worldPoint(a, 0)));
  d.step();
}

void move(Driver& d, const Args& a) {
  // The target is turned into a picture point once, before the drag. If the camera moves
  // meanwhile, the finger still ends at that picture point, which may no longer lie over the given
  // world point.
  const engine::Vec2 to = d.worldToScreen(worldPoint(a, 0));
  const float seconds = a.number(2, "SECONDS");
  if (seconds < 0) throw ScriptError("SECONDS must not be negative");
  const int finger = a.optionalInteger(3, "FINGER", 0).value_or(kMouseFinger);
  if (!d.isDown(finger)) throw ScriptError(fmt::format("finger {} is not down; use down first", finger));
  const engine::Vec2 from = d.fingerPosition(finger);
  const int frames = Driver::framesFor(seconds);
  for (int i = 1; i <= frames; ++i) {
    // Each position is worked out from the start point, so rounding does not add up and the last
    // frame lands on the target. Over 4 frames the finger is at 1/4, 1/2, 3/4 and then the whole
    // way.
    d.drag(finger, engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    d.step();
  }
}

// A held finger dragged by so many picture pixels (x to the right, y up): for controls that move with the
// camera, such as the control pad.
void slide(Driver& d, const Args& a) {
  // The distance is relative to where the finger is now and never passes through the camera. DX
  // 100 over 4 frames puts the finger 25, 50, 75 and 100 pixels from its start.
  const engine::Vec2 by{a.number(0, "DX"), a.number(1, "DY")};
  const float seconds = a.number(2, "SECONDS");
  if (seconds < 0) throw ScriptError("SECONDS must not be negative");
  const int finger = a.optionalInteger(3, "FINGER", 0).value_or(kMouseFinger);
  if (!d.isDown(finger))
    throw ScriptError(fmt::format("finger {} is not down; use press or down first", finger));
  const engine::Vec2 from = d.fingerPosition(finger);
  const int frames = Driver::framesFor(seconds);
  for (int i = 1; i <= frames; ++i) {
    d.drag(finger, from + by * (static_cast<float>(i) / static_cast<float>(frames)));
    d.step();
  }
}

void up(Driver& d, const Args& a) {
  d.release(a.optionalInteger(0, "FINGER", 0).value_or(kMouseFinger));
  d.step();
}

// The key is held for one frame, so code that looks at keys once a frame can see it down before it
// is let go.
void key(Driver& d, const Args& a) {
  engine::Input& in = d.app().input();
  in.keyEvent(a.word(0), true);
  d.step();
  in.keyEvent(a.word(0), false);
  d.step();
}

void type(Driver& d, const Args& a) {
  d.app().input().textEvent(a.rest());
  d.step();
}

void camera(Driver& d, const Args& a) {
  engine::Camera* cam = engine::Camera::main(d.scene());
  if (!cam) throw ScriptError("the scene has no camera");
  // SIZE is checked before anything is written, so a refused command leaves the camera where it
  // was. No frame is stepped here, unlike in most input commands.
  const float size = a.number(2, "SIZE");
  if (size <= 0) throw ScriptError("SIZE must be above 0");
  cam->node().setPosition(worldPoint(a, 0));
  cam->orthographicSize = size;
}

// Sets a flag on the driver that stays as it is until the command is given again.
void colliders(Driver& d, const Args& a) { d.showColliders = a.flag(0); }

// For pictures of the world alone: a canvas or any other top-level object turned off.
void hide(Driver& d, const Args& a) {
  engine::Node* root = d.scene().find(a.word(0));
  if (!root) throw ScriptError(fmt::format("no object '{}' at the top of the scene", a.word(0)));
  root->setActive(false);
  d.step();
}

void shot(Driver& d, const Args& a) {
  const std::string& file = a.word(0);
  // Five characters are the least that leave a name before the extension: `a.png` passes and
  // `.png` does not. The comparison is case-sensitive, so `a.PNG` is refused.
  if (file.size() < 5 || file.substr(file.size() - 4) != ".png") throw ScriptError("FILE must end in .png");
  d.screenshot(file);
}

// Files a player put in the import folder, for the file picker to list: copied there under their own names.
void import(Driver& d, const Args& a) {
  const std::filesystem::path folder = Bramwick::editor_hub::importFolder();
  // The error_code overloads keep filesystem failures from throwing their own exception type, so
  // the script sees a ScriptError that names the file.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw ScriptError(fmt::format("cannot make the import folder: {}", ec.message()));
  for (size_t i = 0; i < a.count(); ++i) {
    // Names are relative to the script's folder, though an absolute path replaces that folder
    // under the rules of `/`. Only the last part is kept in the import folder, so two files of the
    // same name from different folders overwrite each other. A failure stops the loop, and files
    // copied before it remain.
    const std::filesystem::path file = d.scriptFolder() / a.word(i);
    std::filesystem::copy_file(file, folder / file.filename(),
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec)
      throw ScriptError(
          fmt::format("cannot copy {} into the import folder: {}", file.string(), ec.message()));
  }
}

// Each row holds the name, the usage text, the least and greatest number of arguments, and the
// function. The counts have to match what the function reads by position: `slide` needs three and
// allows a fourth for the finger, while `check` goes up to six for `object N ID X Y TOLERANCE`.
// Keep the usage text in step when a command gains an argument.
const Command kCommands[] = {
    {"wait", "wait SECONDS", 1, 1, wait},
    {"click", "click NAME  (or ANCESTOR/NAME)", 1, kAnyCount, click},
    {"press", "press NAME [FINGER]", 1, 2, press},
    {"expect", "expect NAME  or  expect !NAME", 1, kAnyCount, expect},
    {"tap", "tap X Y", 2, 2, tap},
    {"down", "down X Y [FINGER]", 2, 3, down},
    {"move", "move X Y SECONDS [FINGER]", 3, 4, move},
    {"slide", "slide DX DY SECONDS [FINGER]", 3, 4, slide},
    {"up", "up [FINGER]", 0, 1, up},
    {"key", "key NAME", 1, 1, key},
    {"type", "type TEXT", 1, kAnyCount, type},
    {"camera", "camera X Y SIZE", 3, 3, camera},
    {"spawn", "spawn TEMPLATE X Y  or  spawn ID X Y", 3, 3, spawn},
    {"sandbox", "sandbox [MAP]", 0, 1, sandbox},
    {"select", "select [N]", 0, 1, select},
    {"act", "act ACTION [N]", 1, 2, act},
    {"save", "save N", 1, 1, save},
    {"load", "load N [any]", 1, 2, load},
    {"undo", "undo", 0, 0, undo},
    {"clear", "clear", 0, 0, clear},
    {"state", "state", 0, 0, state},
    {"check",
     "check objects N | object N ID [X Y [TOLERANCE]] | selected N | camera X Y SIZE [TOLERANCE] | "
     "hand N ID | team N TEAM | winner TEAM TEAM | "
     "[!]holding | [!]line | [!]rectangle",
     1, 6, check},
    {"wheel", "wheel STEPS [X Y]", 1, 3, wheel},
    {"right", "right down|up|click", 1, 1, right},
    {"cancel", "cancel [FINGER]", 0, 1, cancel},
    {"card", "card open|closed|close", 1, 1, card},
    {"colliders", "colliders on|off", 1, 1, colliders},
    {"hide", "hide ROOT", 1, 1, hide},
    {"shot", "shot FILE.png", 1, 1, shot},
    {"import", "import FILE...", 1, kAnyCount, import},
    {"gallery", "gallery CATEGORY FILE.png", 2, 2, gallery},
    {"sweep", "sweep CATEGORY|ID", 1, 1, sweep},
    {"monkey", "monkey SECONDS", 1, 1, monkey},
    {"duel", "duel WEAPON WEAPON", 2, 2, duel},
    {"stick", "stick red|green X Y", 3, 3, stick},
    {"fighter", "fighter red|green alive|dead", 2, 2, fighter},
    {"artillery",
     "artillery state | aim FORCE ANGLE | throw FORCE ANGLE | play FORCE ANGLE [TURNS] | "
     "until player|enemy|over [SECONDS] | "
     "check turn|winner|hurt|!hurt player|enemy | check clean",
     1, 4, artillery},
};

}  // namespace

// The span views a table that lives as long as the program, so callers may keep it.
std::span<const Command> commands() { return kCommands; }

// Matches the whole name, case included, and returns a pointer into the table that the caller does
// not own, or null for an unknown command. The search stops at the first match, so a second row
// with the same name would never be reached.
const Command* findCommand(std::string_view name) {
  for (const Command& c : kCommands)
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace tumblebox::drive
