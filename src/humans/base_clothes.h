#pragma once
// A set of clothes: the root of a clothes item, holding its pieces (one per limb it covers) joined to each
// other while loose. When the player drags a piece onto a matching limb the whole set snaps onto that
// human: each piece becomes a child and the armour of the limb of its own type. Wearing is for good; a
// set taken away takes its pieces with it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/joint.h"
#include "engine/scene/component.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick {

class ClothesPartController;
class HumanController;
using PyxenFramework::ClothesType;
using PartKey = std::pair<BodyType, bool>;

/// Marks a character that wears no clothes.
class IgnoreApplyClothes : public engine::Component {
  TB_COMPONENT(IgnoreApplyClothes, engine::Component)
};

class BaseClothes : public engine::Component, public ISaveLoadObject, public ISaveChildObject {
  TB_COMPONENT(BaseClothes, engine::Component)
 public:
  ClothesType clothesType = ClothesType::Armor;
  ObjectID idObject = ObjectID::None;
  std::map<PartKey, engine::Ref<engine::Node>> dictPartClothes;
  std::map<PartKey, engine::Ref<engine::Joint>> defPartJoint2Ds;
  bool isApplyToHuman = false;
  engine::Ref<engine::Node> targetApply;
  TB_FIELDS(clothesType, idObject)

  /// Worn: [true, the wearer's root name]; loose, or worn by someone no longer there: [false].
  std::optional<std::vector<ParaValue>> GetParasObject() override;
  void SetParasObject(const std::vector<std::string>& paras,
                      const PyxenFramework::ModelObjectData* dataObject) override;

  void OnCreate() override;
  void OnDestroy() override;
  virtual void ApplyToHuman(HumanController& human);
  virtual void DropFromHuman() {}
  /// A finger holds one of the set's pieces.
  bool IsHoldingPart() const;
  bool HasPieceFor(BodyType type) const;
  /// A piece went away: a set with none left goes too.
  void OnPieceGone();
};

}  // namespace Bramwick
