/*
 * Holds the fixed tables behind the game's menus: the action buttons of a category, the rank of
 * categories in a mixed selection and the tutorial texts, next to two id lists that are filled
 * from outside. Each table is a function-local static built on first call, so it does not depend
 * on the initialisation order of other source files, and the references handed out stay good for
 * the rest of the run. The id lists start empty, so the Living and human tests answer false until
 * they have been filled.
 */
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

// A linear search, since the list keeps catalogue order and is not sorted by id.
bool GameConfig::IsLiving(ObjectID id) { return std::ranges::find(itemsLiving, id) != itemsLiving.end(); }

bool GameConfig::IsHuman(ObjectID id) { return std::ranges::find(humansId, id) != humansId.end(); }

// FreeGoldWathReward is the single key, so a caller must be ready for a key that is not found;
// at() would throw for it.
const std::map<PrefKeyDeclare, int>& GameConfig::IntervalCountDowns() {
  static const std::map<PrefKeyDeclare, int> table = {{PrefKeyDeclare::FreeGoldWathReward, 30}};
  return table;
}

const std::vector<std::pair<int, int>>& GameConfig::IndexsAroundTile() {
  // {0, 0} is left out, so a walk does not step onto the pixel it starts from. At an edge some
  // neighbours fall outside, as -1 does from 0, and the bounds check is left to the caller.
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
  // The order here is the button order. An empty head gives just these six, and {Active, AutoAim}
  // gives eight with the head first.
  for (A a : {A::Freeze, A::ChangeGravity, A::CameraFollow, A::Flip, A::Resize, A::Clean}) head.push_back(a);
  return head;
}

// Living spells out its whole menu because its buttons follow another order than the shared tail.
// A category without a row here gets the empty list from none().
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

// The getters return references, so the empty list has to be an object that outlives the call.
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

// Kept by hand in step with the rows of actionTable: a category added there must be added here
// too, and given a rank in PriorityMenuActionCategory.
const std::vector<C>& GameConfig::categoriesWithActions() {
  static const std::vector<C> list = {C::Living,   C::Stabbing, C::FireArm, C::Explosive, C::Material,
                                      C::Chemical, C::Vehicle,  C::Clothes, C::Mechanics};
  return list;
}

// The ranks are distinct, so two different ranked categories cannot tie. With Material (0),
// FireArm (7) and Living (8) selected, Living wins; -1 stays below even Material.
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
      {TutorialType::DropItem, "Select item and tap to drop object"},
      {TutorialType::HoldAndUseMiniBar, "Hold the item and use mini action"},
      {TutorialType::ShowMenuAction, "Double tap to character/item show menu action"},
      {TutorialType::HumanHoldWeapon, "Double tap to character/item and click active"},
      {TutorialType::MultilSelect, "Hold in 0.5s and drag to select multil object"},
      {TutorialType::HumanAutoAttack, "Double tap to character and click Auto attack"},
      {TutorialType::UseConnectTool, "Create links by selecting wire and pointing at items"},
      {TutorialType::ResizeObject, "Double tap to character/item and click resize"},
      {TutorialType::UsePower, "Choose power and click on map to use"},
      {TutorialType::ActiveSyringe, "Move syringe nearby tomato man and active to fly target"},
      {TutorialType::WearClothes, "Move clothes trigger human to wear it"},
      {TutorialType::UseYonduArrow, "Human can hold and active it to attack other living."},
  };
  auto it = texts.find(type);
  // Reached when a new TutorialType member is added without a text. The dereference below relies
  // on the fault not returning.
  if (it == texts.end()) engine::fault("no tutorial text for {}", engine::enumName(type));
  return it->second;
}

}  // namespace PyxenFramework
