/*
 * Turns layer names into the layer numbers and bit masks that the game tests with. init asks the
 * scene's layer table for each number, shifts it into a bit and joins the bits into masks. Until
 * it has run the masks are zero and layerTeamHuman is empty, so it must come before any use of
 * them; the two name lists do not depend on it.
 */
#include "framework/config/layermask_config.h"

#include "engine/scene/layers.h"

namespace PyxenFramework {

const std::vector<std::string>& LayermaskConfig::AllLayerNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {Layer_Ground, Layer_Human};
    // Runs to Human13, one further than HumanLayerNames, so Human13 is a named layer that is not
    // handed out to spawned humans.
    for (int i = 1; i <= 13; ++i) n.push_back(Layer_HumanN(i));
    for (const char* s : {Layer_Weapon, Layer_WeaponInside, Layer_TriggerGround, Layer_TeamRed,
                          Layer_TeamGreen, Layer_TeamYellow, Layer_BodyPart})
      n.push_back(s);
    return n;
  }();
  return names;
}

const std::vector<std::string>& LayermaskConfig::HumanLayerNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {Layer_Human};
    for (int i = 1; i <= 12; ++i) n.push_back(Layer_HumanN(i));
    return n;
  }();
  return names;
}

void LayermaskConfig::init(const engine::Layers& layers) {
  // Layer number 5 becomes 1u << 5, which is 32. Numbers must stay within 0 to 31 to fit the mask.
  auto bit = [&](const std::string& name) { return 1u << layers.require(name); };
  auto humans = [&](int last) {
    uint32_t m = bit(Layer_Human);
    for (int i = 1; i <= last; ++i) m |= bit(Layer_HumanN(i));
    return m;
  };
  const uint32_t teams = bit(Layer_TeamRed) | bit(Layer_TeamGreen) | bit(Layer_TeamYellow);
  // Layer numbers, not bits, in the order of TeamLivingType: Red is index 0, Yellow 2. None (3)
  // lies past the end and must not be used as an index.
  layerTeamHuman = {layers.require(Layer_TeamRed), layers.require(Layer_TeamGreen),
                    layers.require(Layer_TeamYellow)};
  maskDefault = bit(Layer_Default);
  maskUI = bit(Layer_UI);
  maskDefaultAndUI = maskDefault | maskUI;
  maskWater = bit(Layer_Water);
  maskGround = bit(Layer_Ground);
  maskWeapon = bit(Layer_Weapon);
  maskHuman = bit(Layer_Human);
  maskCanSelect = humans(13) | bit(Layer_Weapon) | bit(Layer_WeaponInside) | bit(Layer_TriggerGround) |
                  teams | bit(Layer_Clothes);
  maskHumanAndWeapon = humans(12) | bit(Layer_Weapon) | teams;
}

}  // namespace PyxenFramework
