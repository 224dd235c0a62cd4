#pragma once
// What the jetpack and the parachute share as things a human wears on one limb: putting themselves on
// a limb dropped on them or chosen by the wearer, the names they save to be put back on after a load,
// and the replay of their switch when the game resumes.
#include <string>
#include <vector>

#include "sandbox/base_object_controller.h"

namespace Bramwick {

class WornAccessory : public BaseObjectController, public IAccessoryObject {
  TB_COMPONENT(WornAccessory, BaseObjectController)
 public:
  /// The limb it is worn on; none while loose.
  engine::Ref<engine::Node> targetApply;

  /// Listens to pause and resume for as long as it exists.
  void OnCreate() override;
  bool IsHumanCanHold() override { return false; }
  void Resize(float _scale) override;
  /// Worn, it has no body of its own: it stays as its limb carries it, unmirrored, unpinned, unaimed and
  /// at its gravity; Clean only switches it off.
  void Flip() override;
  void Pin(bool isPin) override;
  void AutoAim(bool isActive, float rangeAttack, float offsetAngleAim) override;
  void ChangeGravity(float gravityScale) override;
  void Clear() override;
  void ApplyAccessoryToHuman(engine::Node& _accessory, engine::Node& _bodyPart,
                             bool isApplyUsingMenu) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  /// Worn: the wearer's root name and the limb's; loose: one empty string.
  std::optional<std::vector<ParaValue>> GetParasObject() override;
  void SetParasObject(const std::vector<std::string>& paras,
                      const PyxenFramework::ModelObjectData* dataObject) override;

  /// The wearer; null while loose.
  HumanController* Wearer() const;

 protected:
  /// The pose and tuning of this accessory on a limb the wearer accepted.
  virtual void OnPutOn(HumanController& wearer, engine::Node& limb) = 0;
  /// Whether a limb dropped on it may take it (beyond a living wearer and the right kind of limb).
  virtual bool AcceptsLimb(BaseBodyPartController&) { return true; }
  virtual void OnResumeGame();
};

}  // namespace Bramwick
