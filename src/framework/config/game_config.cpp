#include "framework/config/game_config.h"

#include <algorithm>

#include "engine/core/fault.h"

namespace PyxenFramework {

using A = ActionObjectType;
using C = CategoryItemType;

std::string GameConfig::PathSaveModFile;
std::string GameConfig::storeLink;
std::vector<ObjectID> GameConfig::itemsLiving;
std::vector<ObjectID> GameConfig::humansId;

bool GameConfig::IsLiving(ObjectID id) { return std::ranges::find(itemsLiving, id) != itemsLiving.end(); }

bool GameConfig::IsHuman(ObjectID id) { return std::ranges::find(humansId, id) != humansId.end(); }
std::vector<ObjectID> GameConfig::ItemNewLockedTest;

const std::map<PrefKeyDeclare, int>& GameConfig::IntervalCountDowns() {
  static const std::map<PrefKeyDeclare, int> table = {{PrefKeyDeclare::FreeGoldWathReward, 30}};
  return table;
}

const std::vector<std::pair<int, int>>& GameConfig::IndexsAroundTile() {
  static const std::vector<std::pair<int, int>> offsets = {{-1, 1}, {-1, 0}, {-1, -1}, {1, 1},
                                                           {1, 0},  {1, -1}, {0, -1},  {0, 1}};
  return offsets;
}

namespace {

struct ActionLists {
  std::vector<A> menu, mini;
};

// The run that most menus end with.
std::vector<A> withTail(std::vector<A> head) {
  for (A a : {A::Freeze, A::ChangeGravity, A::CameraFollow, A::Flip, A::Resize, A::Clean}) head.push_back(a);
  return head;
}

const std::map<C, ActionLists>& actionTable() {
  static const std::map<C, ActionLists> table = {
      {C::Living,
       {{A::Active, A::AutoAttack, A::Controll, A::ChangeGravity, A::Flip, A::Resize, A::CameraFollow,
         A::SetTeam, A::Freeze, A::Clean, A::Walk, A::Sit, A::CleanAnim},
        {A::Freeze}}},
      {C::Stabbing, {withTail({A::Active}), {A::Active, A::Freeze, A::QuickHoldWeapon}}},
      {C::FireArm,
       {withTail({A::Active, A::AutoAim}), {A::Active, A::AutoAim, A::Freeze, A::QuickHoldWeapon}}},
      {C::Explosive, {withTail({A::Active}), {A::Active, A::Freeze}}},
      {C::Material, {withTail({}), {A::Freeze}}},
      {C::Chemical, {withTail({A::Active}), {A::Active, A::Freeze}}},
      {C::Vehicle, {withTail({A::Active}), {A::Active, A::Freeze}}},
      {C::Clothes, {withTail({}), {A::Freeze}}},
      {C::Mechanics, {withTail({A::Active}), {A::Active, A::Freeze}}},
  };
  return table;
}

const std::vector<A>& none() {
  static const std::vector<A> empty;
  return empty;
}

}  // namespace

const std::vector<A>& GameConfig::actionsOf(C category) {
  auto it = actionTable().find(category);
  return it == actionTable().end() ? none() : it->second.menu;
}

const std::vector<A>& GameConfig::miniActionsOf(C category) {
  auto it = actionTable().find(category);
  return it == actionTable().end() ? none() : it->second.mini;
}

const std::vector<C>& GameConfig::categoriesWithActions() {
  static const std::vector<C> list = {C::Living,   C::Stabbing, C::FireArm, C::Explosive, C::Material,
                                      C::Chemical, C::Vehicle,  C::Clothes, C::Mechanics};
  return list;
}

int GameConfig::PriorityMenuActionCategory(C category) {
  switch (category) {
    case C::Material:
      return 0;
    case C::Clothes:
      return 1;
    case C::Vehicle:
      return 2;
    case C::Mechanics:
      return 3;
    case C::Chemical:
      return 4;
    case C::Explosive:
      return 5;
    case C::Stabbing:
      return 6;
    case C::FireArm:
      return 7;
    case C::Living:
      return 8;
    default:
      return -1;
  }
}

const std::string& GameConfig::DescriptionTutorials(TutorialType type) {
  static const std::map<TutorialType, std::string> texts = {
      {TutorialType::DropItem, "Choose an item, then tap the map to drop it"},
      {TutorialType::HoldAndUseMiniBar, "Hold an item and use the small bar beside it"},
      {TutorialType::ShowMenuAction, "Double tap a character or item to see what it can do"},
      {TutorialType::HumanHoldWeapon, "Double tap a character or item and tap Activate"},
      {TutorialType::MultilSelect, "Hold for half a second, then drag to select several objects"},
      {TutorialType::HumanAutoAttack, "Double tap a character and tap Auto attack"},
      {TutorialType::UseConnectTool, "Choose a tool, then drag from one item to another to join them"},
      {TutorialType::ResizeObject, "Double tap a character or item and tap Resize"},
      {TutorialType::UsePower, "Choose a power and tap the map to use it"},
      {TutorialType::ActiveSyringe, "Bring a syringe near a character and activate it to fly at them"},
      {TutorialType::WearClothes, "Drag clothes onto a character to dress them"},
      {TutorialType::UseYonduArrow, "A character can hold it and activate it to attack others"},
  };
  auto it = texts.find(type);
  if (it == texts.end()) engine::fault("no tutorial text for {}", engine::enumName(type));
  return it->second;
}

const char* GameConfig::CategoryTitle(C category) {
  switch (category) {
    case C::Living:
      return "Characters";
    case C::Stabbing:
      return "Melee weapons";
    case C::FireArm:
      return "Firearms";
    case C::Explosive:
      return "Explosives";
    case C::Material:
      return "Materials";
    case C::Power:
      return "Powers";
    case C::Tool:
      return "Tools";
    case C::Chemical:
      return "Chemicals";
    case C::Vehicle:
      return "Vehicles";
    case C::Clothes:
      return "Clothes";
    case C::Mechanics:
      return "Machines";
  }
  engine::fault("no title for category {}", static_cast<int>(category));
}

}  // namespace PyxenFramework
