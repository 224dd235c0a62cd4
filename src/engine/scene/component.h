#pragma once
// Components carry all behaviour. A component overrides the steps it needs; only those that override a
// per-frame or contact step are called for it.
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/reflect.h"

namespace engine {

class Node;
class Scene;
class Collider;
class Joint;
struct Collision;
struct PointerEvent;

/// Bits of the steps that a component class overrides, so that the scene calls only those.
enum StepBits : uint32_t {
  kStepUpdate = 1u << 0,
  kStepFixedUpdate = 1u << 1,
  kStepCollision = 1u << 2,
  kStepTrigger = 1u << 3,
  kStepJointBreak = 1u << 4,
  kStepPointer = 1u << 5,       // any of the pointer steps below
  kStepPointerPress = 1u << 6,  // OnPointerDown, OnPointerUp
  kStepPointerClick = 1u << 7,
  kStepPointerHover = 1u << 8,    // OnPointerEnter, OnPointerExit
  kStepDrag = 1u << 9,            // OnBeginDrag, OnDrag, OnEndDrag
  kStepCollisionStay = 1u << 10,  // OnCollisionStay, besides kStepCollision
  kStepTriggerStay = 1u << 11,    // OnTriggerStay, besides kStepTrigger
};

class Component : public Object {
 public:
  Node& node() const { return *node_; }
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  /// Enables or disables this component alone; OnEnable or OnDisable follow when its node is active.
  void setEnabled(bool on);
  /// Enabled, created, and on a node that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  /// Destroys this component at the end of the frame. Until then it still answers, though a component
  /// that `leavesAtOnce` is switched off at once (OnDisable runs now).
  void destroy();
  bool destroying() const { return destroying_; }

  /// The node's component of class or interface T, or nullptr.
  template <class T>
  T* get() const;

  virtual std::string_view typeName() const = 0;
  bool runsOwnedWork() const override { return running_; }
  uint32_t stepMask() const { return steps_; }

  /// The node's path in the scene, for messages.
  std::string path() const;

  // ---- steps, overridden by game code. Kept public so that subclasses may override them anywhere.
  /// Once, after the whole instance is built with its template values and references, parents first.
  virtual void OnCreate() {}
  /// Each time the component becomes active and enabled.
  virtual void OnEnable() {}
  /// Once, before the first update after its first enable.
  virtual void OnStart() {}
  /// Every rendered frame.
  virtual void OnUpdate() {}
  /// Every physics step, before the world is stepped.
  virtual void OnFixedUpdate() {}
  /// Each time it stops being active and enabled, and before OnDestroy.
  virtual void OnDisable() {}
  /// Once, at the end of the frame in which it or its node was destroyed.
  virtual void OnDestroy() {}
  /// True for a component that must not act for the rest of the frame once it is destroyed: a rigid
  /// body would otherwise take part in one more physics step, pushing and pushed by what it was on.
  virtual bool leavesAtOnce() const { return false; }

  /// Contacts, after the physics step: on the collider's node and on the body's node.
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  /// A joint on this node broke; it is destroyed after this call.
  virtual void OnJointBreak(Joint&) {}

  /// Pointer steps, for widgets and for world colliders that are pressed.
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  /// The engine's template values of the base class; TB_FIELDS extends it.
  static void describeFields(FieldList&) {}

 protected:
  Component() = default;
  /// One of this component's Watched values was set to a new value (watched.h).
  virtual void valueChanged() {}
  template <class>
  friend class Watched;

 private:
  friend class Node;
  friend class Scene;
  Node* node_ = nullptr;
  uint32_t steps_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;  // between OnEnable and OnDisable
  bool destroying_ = false;
  int32_t updateIndex_ = -1;
  int32_t fixedIndex_ = -1;
};

/// Works out which steps a class overrides. TB_COMPONENT makes it a friend, so steps may be private.
struct ComponentSteps {
  template <class T>
  static constexpr uint32_t mask() {
    uint32_t m = 0;
    if (!std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>) m |= kStepUpdate;
    if (!std::is_same_v<decltype(&T::OnFixedUpdate), void (Component::*)()>) m |= kStepFixedUpdate;
    if (!std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)>)
      m |= kStepCollision;
    if (!std::is_same_v<decltype(&T::OnCollisionStay), void (Component::*)(const Collision&)>)
      m |= kStepCollision | kStepCollisionStay;
    if (!std::is_same_v<decltype(&T::OnCollisionExit), void (Component::*)(const Collision&)>)
      m |= kStepCollision;
    if (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>) m |= kStepTrigger;
    if (!std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>)
      m |= kStepTrigger | kStepTriggerStay;
    if (!std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)>) m |= kStepTrigger;
    if (!std::is_same_v<decltype(&T::OnJointBreak), void (Component::*)(Joint&)>) m |= kStepJointBreak;
    using P = void (Component::*)(const PointerEvent&);
    if (!std::is_same_v<decltype(&T::OnPointerDown), P> || !std::is_same_v<decltype(&T::OnPointerUp), P>)
      m |= kStepPointer | kStepPointerPress;
    if (!std::is_same_v<decltype(&T::OnPointerClick), P>) m |= kStepPointer | kStepPointerClick;
    if (!std::is_same_v<decltype(&T::OnPointerEnter), P> || !std::is_same_v<decltype(&T::OnPointerExit), P>)
      m |= kStepPointer | kStepPointerHover;
    if (!std::is_same_v<decltype(&T::OnBeginDrag), P> || !std::is_same_v<decltype(&T::OnDrag), P> ||
        !std::is_same_v<decltype(&T::OnEndDrag), P>)
      m |= kStepPointer | kStepDrag;
    return m;
  }
};

}  // namespace engine

/// Opens a component class: its name for templates and messages, and its base for template values.
///   class Spinner : public engine::Component {
///     TB_COMPONENT(Spinner, engine::Component)
///    public:
///     float speed = 90;  // degrees per second
///     TB_FIELDS(speed)
///   };
#define TB_COMPONENT(Class, Base)                                  \
 public:                                                           \
  using Super = Base;                                              \
  using Self = Class;                                              \
  static constexpr std::string_view kTypeName = #Class;            \
  std::string_view typeName() const override { return kTypeName; } \
                                                                   \
 private:                                                          \
  friend struct ::engine::ComponentSteps;
