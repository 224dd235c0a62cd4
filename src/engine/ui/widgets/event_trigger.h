#pragma once
// Callbacks per kind of pointer step, on any node: a button that acts on press and on release. It takes
// only the kinds it has entries for, so a trigger for presses inside a scroll view leaves dragging to the
// scroll view.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class EventTrigger : public Component {
  TB_COMPONENT(EventTrigger, Component)
 public:
  using Callback = std::function<void(const PointerEvent&)>;

  /// Appends an entry for that kind; earlier entries stay. It lasts while `owner` lives.
  void add(PointerEventType type, Ref<Object> owner, Callback callback);
  void add(PointerEventType type, Ref<Object> owner, std::function<void()> callback);
  bool has(PointerEventType type) const;

  void OnPointerDown(const PointerEvent& e) override { fire(PointerEventType::PointerDown, e); }
  void OnPointerUp(const PointerEvent& e) override { fire(PointerEventType::PointerUp, e); }
  void OnPointerClick(const PointerEvent& e) override { fire(PointerEventType::PointerClick, e); }
  void OnPointerEnter(const PointerEvent& e) override { fire(PointerEventType::PointerEnter, e); }
  void OnPointerExit(const PointerEvent& e) override { fire(PointerEventType::PointerExit, e); }
  void OnBeginDrag(const PointerEvent& e) override { fire(PointerEventType::BeginDrag, e); }
  void OnDrag(const PointerEvent& e) override { fire(PointerEventType::Drag, e); }
  void OnEndDrag(const PointerEvent& e) override { fire(PointerEventType::EndDrag, e); }

 private:
  struct Entry {
    PointerEventType type;
    Event<const PointerEvent&> callback{"EventTrigger"};
  };
  void fire(PointerEventType type, const PointerEvent& e);
  std::vector<std::unique_ptr<Entry>> entries_;
};

/// Adds an entry to the node's EventTrigger, adding the trigger first when the node has none.
EventTrigger& addEventTriggerEntry(Node& node, PointerEventType type, Ref<Object> owner,
                                   EventTrigger::Callback callback);

}  // namespace engine
