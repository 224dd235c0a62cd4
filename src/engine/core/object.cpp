/*
 * Gives each object a table slot and generation on construction and retires that generation on
 * destruction, so older handles to a reused slot fail the lookup. Slots freed last are reused
 * first.
 */
#include "engine/core/object.h"

namespace engine {

std::vector<ObjectTable::Entry>& ObjectTable::entries() {
  static std::vector<Entry> e = {Entry{nullptr, 1}};  // slot 0 stays empty
  return e;
}
std::vector<uint32_t>& ObjectTable::freeSlots() {
  static std::vector<uint32_t> f;
  return f;
}
Object::Object() {
  auto& entries = ObjectTable::entries();
  auto& free = ObjectTable::freeSlots();
  if (!free.empty()) {
    slot_ = free.back();
    free.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(entries.size());
    entries.push_back({});
  }
  entries[slot_].object = this;
  generation_ = entries[slot_].generation;
}

Owner::Owner(const Object* o) {
  if (!o) return;
  slot = o->slot();
  generation = o->generation();
  epoch = o->epoch();
}

bool Owner::valid() const {
  Object* o = ObjectTable::lookup(slot, generation);
  // The same object in a later epoch does not count: work begun before the epoch moved stays
  // ended.
  return o && o->epoch() == epoch && o->runsOwnedWork();
}
bool Owner::alive() const { return ObjectTable::lookup(slot, generation) != nullptr; }

Object::~Object() {
  auto& e = ObjectTable::entries()[slot_];
  e.object = nullptr;
  // Wrap-around skips 0, the generation of an empty handle.
  if (++e.generation == 0) e.generation = 1;
  ObjectTable::freeSlots().push_back(slot_);
}

}  // namespace engine
