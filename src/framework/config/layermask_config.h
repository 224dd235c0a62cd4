#pragma once
// The physics layers by name, and the masks the game tests with. Numbers come from the scene's layer table.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Layers;
}

namespace PyxenFramework {

struct LayermaskConfig {
  static constexpr const char* Layer_Default = "Default";
  static constexpr const char* Layer_UI = "UI";
  static constexpr const char* Layer_NoTrigger = "NoTriggerAll";
  static constexpr const char* Layer_TriggerGround = "TriggerGround";
  static constexpr const char* Layer_Ground = "Ground";
  static constexpr const char* Layer_Human = "Human";
  static constexpr const char* Layer_Weapon = "Weapon";
  static constexpr const char* Layer_WeaponInside = "InsideBody";
  static constexpr const char* Layer_TeamRed = "TeamRed";
  static constexpr const char* Layer_TeamGreen = "TeamGreen";
  static constexpr const char* Layer_TeamYellow = "TeamYellow";
  static constexpr const char* Layer_Clothes = "Clothes";
  static constexpr const char* Layer_Water = "Water";
  static constexpr const char* Layer_BodyPart = "BodyPart";
  /// "Human1" to "Human13".
  static std::string Layer_HumanN(int n) { return "Human" + std::to_string(n); }

  /// The 22 layers the game names, in order.
  static const std::vector<std::string>& AllLayerNames();
  /// The 13 layers handed out to spawned humans, one each: "Human" and "Human1" to "Human12".
  static const std::vector<std::string>& HumanLayerNames();

  /// Computes every number and mask from the layer table. Called once by the hub.
  static void init(const engine::Layers& layers);

  static inline std::vector<int> layerTeamHuman;
  static inline uint32_t maskDefault = 0, maskUI = 0, maskDefaultAndUI = 0, maskWater = 0, maskGround = 0,
                         maskWeapon = 0, maskHuman = 0, maskCanSelect = 0, maskHumanAndWeapon = 0;
};

struct TagConfig {
  static constexpr const char* BodyPart = "BodyPart";
  static constexpr const char* Blade = "Blade";
  static constexpr const char* Ground = "Ground";
  static constexpr const char* Saw = "Saw";
  static constexpr const char* Untagged = "Untagged";
  static constexpr const char* Bloom = "Bloom";
  static constexpr const char* Water = "Water";
  static constexpr const char* Acid = "Acid";
  static constexpr const char* Lava = "Lava";
  static constexpr const char* Chair = "Chair";
  static constexpr const char* Sheep = "Sheep";
  static constexpr const char* Gate = "Gate";
};

struct SortingLayerConfig {
  static constexpr const char* Layer_Default = "Default";
  static constexpr const char* Layer_Human = "Human";
  static constexpr const char* Layer_Object = "Object";
  static constexpr const char* Layer_Effect = "Effect";
};

}  // namespace PyxenFramework
