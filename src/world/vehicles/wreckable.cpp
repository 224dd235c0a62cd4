/*
 * Takes a machine from blow to wreck: TakeDamage goes through Health, which calls Wreck at 0 or
 * below, while ReadWreckRecord sets the flag, smoke and look itself, so that loading plays no
 * wreck sound.
 */
#include "world/vehicles/wreckable.h"

#include "engine/core/log.h"
#include "sandbox/game_context.h"

namespace Bramwick {

std::optional<WreckStrings> WreckStrings::Read(const std::vector<std::string>& paras,
                                               const engine::Node& owner) {
  WreckStrings out;
  PyxenFramework::ParasReader in(paras);
  if (!in.read(out.broken, out.size, out.health) || out.size <= 0) {
    engine::logWarning("{}: saved strings kept out: {}", owner.path(), in.error());
    return std::nullopt;
  }
  return out;
}

BaseObjectController& Wreckable::machine() { return dynamic_cast<BaseObjectController&>(*this); }

void Wreckable::TakeDamage(float amount, engine::Vec2, SourceTakeDamage) { Health(currentHealth - amount); }

void Wreckable::Health(float value) {
  engine::logInfo("{} health {} -> {}", machine().node().path(), currentHealth, value);
  currentHealth = value;
  if (currentHealth <= 0) Wreck();
}

// The flag is raised before ShowWrecked runs, so a blast set off there, or any later blow, ends at
// the first test.
void Wreckable::Wreck() {
  bool& wrecked = wreckedFlag();
  if (wrecked) return;
  wrecked = true;
  breakEffect->setActive(true);
  ShowWrecked();
  machine().game().PlaySound(machine().node(), "Sounds/vehicleWreck");
}

std::vector<ParaValue> Wreckable::WreckRecord() {
  return {wreckedFlag(), machine().node().localScale().y, currentHealth};
}

bool Wreckable::ReadWreckRecord(const std::vector<std::string>& paras) {
  const auto saved = WreckStrings::Read(paras, machine().node());
  if (!saved) return false;
  machine().Resize(saved->size);
  currentHealth = saved->health;
  // A saved health of 0 or less counts as wrecked even if the saved flag says otherwise.
  if (saved->broken || saved->health <= 0) {
    wreckedFlag() = true;
    breakEffect->setActive(true);
    ShowWrecked();
  }
  return true;
}

}  // namespace Bramwick
