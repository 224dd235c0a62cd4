#pragma once
// Everything the game remembers between launches apart from maps and mods: typed values named by
// PrefKeyDeclare (or CurrencyType) members, each with its key pattern and default.
#include <map>
#include <string>
#include <variant>

#include "framework/config/enums.h"
#include "framework/config/resource_config.h"
#include "framework/prefs/time_stamp.h"

namespace engine {
class Preferences;
}

namespace PyxenFramework {

using PrefValue = std::variant<int, float, bool, TimeStamp, std::string>;

struct PrefConfig {
  struct Row {
    std::string pattern;  // "{0}" stands for the argument's text
    PrefValue defaultValue;
  };
  static const Row& KeyPrefs(EnumKey id);
  /// The stored key: the pattern with "{0}" replaced by the argument (an enumeration gives its member name).
  static std::string key(EnumKey id, const std::string& argument = "");
};

class PrefsMgr {
 public:
  /// The store that every read and write goes to. Set once by the hub.
  static void setStore(engine::Preferences* store) { store_ = store; }

  template <class T>
  static T GetValue(EnumKey id, const std::string& argument = "");
  template <class T>
  static void SetValue(EnumKey id, const T& value, const std::string& argument = "");
  template <class T>
  static void AddValue(EnumKey id, T amount, const std::string& argument = "") {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
      SetValue<T>(id, GetValue<T>(id, argument) + amount, argument);
    }
  }
  template <class E>
  static std::string arg(E e) {
    return engine::enumName(e);
  }

  static bool IsShowTutorial() { return GetValue<bool>(PrefKeyDeclare::ShowTut); }
  static void SetShowTutorial(bool v) { SetValue(PrefKeyDeclare::ShowTut, v); }
  static bool IsShowTutType(TutorialType t) { return GetValue<bool>(PrefKeyDeclare::ShowTutPart, arg(t)); }
  static void ShowTutDone(TutorialType t) { SetValue(PrefKeyDeclare::ShowTutPart, true, arg(t)); }
  static bool IsRateGame() { return GetValue<bool>(PrefKeyDeclare::RateGame); }
  static void SetRateGame(bool v) { SetValue(PrefKeyDeclare::RateGame, v); }
  static float TotalTimePlay() { return GetValue<float>(PrefKeyDeclare::TotalTimePlay); }
  static void SetTotalTimePlay(float v) { SetValue(PrefKeyDeclare::TotalTimePlay, v); }
  static int TotalShowRate() { return GetValue<int>(PrefKeyDeclare::TotalShowRate); }
  static void SetTotalShowRate(int v) { SetValue(PrefKeyDeclare::TotalShowRate, v); }
  static bool IsNewItem(ObjectID item) { return GetValue<bool>(PrefKeyDeclare::NewItem, arg(item)); }
  /// Clears the item's new mark once; `onCleared` (the event hub's new-item-clicked) runs only then.
  static bool ClickNewItem(ObjectID item);

 private:
  static engine::Preferences& store();
  static engine::Preferences* store_;
};

}  // namespace PyxenFramework
