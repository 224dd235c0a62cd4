/*
 * Maps typed preference ids to text keys and moves values between them and the engine's store.
 * Each read or write looks up the id's row, fills in its key pattern and picks the store call by
 * type at compile time. The hub must set the store before the first access.
 */
#include "framework/prefs/prefs_mgr.h"

#include "engine/core/fault.h"
#include "engine/services/preferences.h"

namespace PyxenFramework {

engine::Preferences* PrefsMgr::store_ = nullptr;

const PrefConfig::Row& PrefConfig::KeyPrefs(EnumKey id) {
  using P = PrefKeyDeclare;
  // Built once, on the first call, so the returned row references stay valid. The type of each
  // default fixes the type GetValue accepts. Patterns are the stored keys themselves: changing one
  // makes earlier values unreachable, and reads fall back to the default.
  static const std::map<EnumKey, Row> table = {
      {P::FirstPlay, {"firstplay", true}},
      {P::SessionPlay, {"sessionPlay", 0}},
      {P::ShowTut, {"showtut", false}},
      {P::ShowTutPart, {"showtut{0}", false}},
      {P::RateGame, {"rated", false}},
      {P::TotalTimePlay, {"totalTimePlay", 0.0f}},
      {P::TotalShowRate, {"totalShowrate", 0}},
      {P::NewItem, {"newitem_{0}", true}},
      {P::MarkTimeCountdownItem, {"countdownitem_{0}", TimeStamp::earliest()}},
      {P::DailyReward, {"LastTimeClaimDailyReward", TimeStamp::earliest()}},
      {P::CountDayClaimDailyReward, {"CountDayClaimDailyReward", 0}},
      {P::FreeGoldWathReward, {"FreeGoldWathReward", TimeStamp::earliest()}},
      {P::IOSConfig, {"IOSConfig", std::string()}},
      {P::AndroidConfig, {"AndroidConfig", std::string()}},
      {CurrencyType::Gold, {"gold", 5}},
      {CurrencyType::Gem, {"gem", 3}},
  };
  auto it = table.find(id);
  if (it == table.end()) engine::fault("no preference row for member {}", id.value);
  return it->second;
}

std::string PrefConfig::key(EnumKey id, const std::string& argument) {
  std::string k = KeyPrefs(id).pattern;
  // With argument "Box", "newitem_{0}" becomes "newitem_Box"; a pattern without the placeholder
  // ignores the argument. An omitted argument turns "showtut{0}" into "showtut", which is
  // ShowTut's own key, so ids with a placeholder need one.
  if (auto at = k.find("{0}"); at != std::string::npos) k.replace(at, 3, argument);
  return k;
}

engine::Preferences& PrefsMgr::store() {
  if (!store_) engine::fault("preferences read before the hub set their store");
  return *store_;
}

template <class T>
T PrefsMgr::GetValue(EnumKey id, const std::string& argument) {
  const PrefConfig::Row& row = PrefConfig::KeyPrefs(id);
  const std::string k = PrefConfig::key(id, argument);
  // The type must match exactly, with no conversion: reading Gold as float faults, because its
  // default is an int.
  const T* fallback = std::get_if<T>(&row.defaultValue);
  if (!fallback) engine::fault("preference {} is not of the type asked for", k);
  if constexpr (std::is_same_v<T, int>) {
    return store().getInt(k, *fallback);
  } else if constexpr (std::is_same_v<T, float>) {
    return store().getFloat(k, *fallback);
  } else if constexpr (std::is_same_v<T, bool>) {
    return store().getBool(k, *fallback);
  } else if constexpr (std::is_same_v<T, TimeStamp>) {
    // An unreadable stamp reads as the default, like a missing one.
    return TimeStamp::parse(store().getString(k, fallback->text())).value_or(*fallback);
  } else {
    return store().getString(k, *fallback);
  }
}

template <class T>
void PrefsMgr::SetValue(EnumKey id, const T& value, const std::string& argument) {
  // An unknown id faults here, but T is not compared with the row's default. The caller must pass
  // the row's type, for instance an int for Gold.
  const std::string k = PrefConfig::key(id, argument);
  if constexpr (std::is_same_v<T, int>) {
    store().setInt(k, value);
  } else if constexpr (std::is_same_v<T, float>) {
    store().setFloat(k, value);
  } else if constexpr (std::is_same_v<T, bool>) {
    store().setBool(k, value);
  } else if constexpr (std::is_same_v<T, TimeStamp>) {
    // Stamps are stored as text, the form GetValue parses.
    store().setString(k, value.text());
  } else {
    store().setString(k, value);
  }
}

// The template bodies live in this file, so other files can link only against the types listed
// here. A new PrefValue type needs a branch in both templates and a line in both groups.
template int PrefsMgr::GetValue<int>(EnumKey, const std::string&);
template float PrefsMgr::GetValue<float>(EnumKey, const std::string&);
template bool PrefsMgr::GetValue<bool>(EnumKey, const std::string&);
template TimeStamp PrefsMgr::GetValue<TimeStamp>(EnumKey, const std::string&);
template std::string PrefsMgr::GetValue<std::string>(EnumKey, const std::string&);
template void PrefsMgr::SetValue<int>(EnumKey, const int&, const std::string&);
template void PrefsMgr::SetValue<float>(EnumKey, const float&, const std::string&);
template void PrefsMgr::SetValue<bool>(EnumKey, const bool&, const std::string&);
template void PrefsMgr::SetValue<TimeStamp>(EnumKey, const TimeStamp&, const std::string&);
template void PrefsMgr::SetValue<std::string>(EnumKey, const std::string&, const std::string&);

bool PrefsMgr::ClickNewItem(ObjectID item) {
  // An item with no stored value reads as new, so the first click stores false and returns true,
  // and later clicks return false.
  if (!IsNewItem(item)) return false;
  SetValue(PrefKeyDeclare::NewItem, false, arg(item));
  return true;
}

}  // namespace PyxenFramework
