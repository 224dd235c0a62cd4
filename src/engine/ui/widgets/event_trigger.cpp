/*
 * Keeps typed callbacks on a node and runs those matching a pointer event, in the order they were
 * added.
 */
#include "engine/ui/widgets/event_trigger.h"

#include "engine/scene/node.h"

namespace engine {

void EventTrigger::add(PointerEventType type, Ref<Object> owner, Callback callback) {
  auto e = std::make_unique<Entry>();
  e->type = type;
  e->callback.subscribe(owner, std::move(callback));
  // Entries are allocated one by one, so the one being raised stays in place when its callback
  // adds another and the vector grows.
  entries_.push_back(std::move(e));
}

void EventTrigger::add(PointerEventType type, Ref<Object> owner, std::function<void()> callback) {
  add(type, owner, [cb = std::move(callback)](const PointerEvent&) { cb(); });
}

bool EventTrigger::has(PointerEventType type) const {
  // An entry with no subscribers left does not count, so its kind of event is no longer claimed.
  for (auto& e : entries_)
    if (e->type == type && e->callback.count() > 0) return true;
  return false;
}

void EventTrigger::fire(PointerEventType type, const PointerEvent& ev) {
  // An entry may add entries while it runs; those wait for the next step.
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i)
    if (entries_[i]->type == type) entries_[i]->callback.raise(ev);
}

EventTrigger& addEventTriggerEntry(Node& node, PointerEventType type, Ref<Object> owner,
                                   EventTrigger::Callback callback) {
  EventTrigger* t = node.get<EventTrigger>();
  if (!t) t = &node.add<EventTrigger>();
  t->add(type, owner, std::move(callback));
  return *t;
}

}  // namespace engine
