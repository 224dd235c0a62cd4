#pragma once
// The commands that play the sandbox: entering a map, dropping items, menu actions on registered objects,
// undo and clear, the state of the registry, and the mouse's wheel and right button.
#include "driver.h"
#include "framework/config/enums.h"

namespace tumblebox::drive {

void sandbox(Driver& d, const Args& a);
/// Closes any menu, chooses the catalogue item and drops it exactly there, as a tap does; a ScriptError
/// when nothing is made.
void spawnItem(Driver& d, PyxenFramework::ObjectID id, engine::Vec2 at);
/// The button of an action in the shown menu of a category: its docked bar or its circle.
engine::Node& menuButton(Driver& d, PyxenFramework::CategoryItemType category, std::string_view action);
/// `spawn TEMPLATE X Y` places a template's instance; `spawn ID X Y` drops the catalogue item as a tap.
void spawn(Driver& d, const Args& a);
/// `select [N]`: registered object N (the last by default) selected as a double tap selects it.
void select(Driver& d, const Args& a);
void act(Driver& d, const Args& a);
/// `save N` and `load N`: slot N, any whole number.
void save(Driver& d, const Args& a);
void load(Driver& d, const Args& a);
void undo(Driver& d, const Args& a);
void clear(Driver& d, const Args& a);
void state(Driver& d, const Args& a);
/// Fails unless the sandbox is as the words say.
void check(Driver& d, const Args& a);
void wheel(Driver& d, const Args& a);
void right(Driver& d, const Args& a);
void cancel(Driver& d, const Args& a);
/// `card open`, `card closed`: fails unless the rewarded video's card shows, or unless it does not;
/// `card close` clicks its close button, before its time is up.
void card(Driver& d, const Args& a);

}  // namespace tumblebox::drive
