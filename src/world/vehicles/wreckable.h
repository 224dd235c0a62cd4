#pragma once
// A machine with health that blows wear down and that is wrecked, once, when it runs out: the tank, the
// flyers, the two mechs, the excavator and the missile truck. Wrecked, it smokes (its child "breakEffect"
// shown), does what its own look asks (stops its guns, its walk, its animation) and crashes once; the map
// file keeps whether it is wrecked, its size and its health, and a saved wreck comes back smoking without a
// second crash. What differs between the machines is their look, not a second copy of these steps.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "framework/utils/paras_reader.h"
#include "sandbox/base_object_controller.h"

namespace Bramwick {

/// Whether it is wrecked, its size and its health, as saved.
struct WreckStrings {
  bool broken = false;
  float size = 1;
  float health = 0;

  /// All three when they read and the size is above 0; otherwise nothing, and the machine keeps what
  /// the template gave it.
  static std::optional<WreckStrings> Read(const std::vector<std::string>& paras, const engine::Node& owner);
};

/// Taken by a BaseObjectController beside its other bases.
class Wreckable : public IDamage {
 public:
  float currentHealth = 0;
  /// Shown while it is wrecked.
  engine::Ref<engine::Node> breakEffect;

  void TakeDamage(float amount, engine::Vec2 point, SourceTakeDamage source) override;
  /// Its health set to `value`; at 0 or below it is wrecked.
  void Health(float value);
  /// Wrecked, once: the flag, the smoke, the machine's own look and the crash.
  void Wreck();

 protected:
  /// Its wrecked flag: its own, or its vehicle frame's.
  virtual bool& wreckedFlag() = 0;
  /// What being wrecked does to this machine beyond the smoke; also when a saved wreck comes back.
  virtual void ShowWrecked() = 0;

  /// Whether it is wrecked, its size and its health.
  std::vector<ParaValue> WreckRecord();
  /// Takes back what WreckRecord saved: the size, the health and, for a wreck, the flag, the smoke and the
  /// look without the crash. False, taking nothing, when the strings do not read.
  bool ReadWreckRecord(const std::vector<std::string>& paras);

 private:
  /// The item this is a part of: every wreckable is a BaseObjectController.
  BaseObjectController& machine();
};

}  // namespace Bramwick
