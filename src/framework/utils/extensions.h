#pragma once
// Small operations on one node, widget rectangle, body, vector or colour. The partial updates take NaN
// for a component that is to stay as it is; the colour updates keep a component whose value is out of
// range instead.
#include <functional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/event_trigger.h"

namespace PyxenFramework {

struct TransformExtension {
  /// The first descendant of that exact name: the direct children first, then each child's subtree in
  /// turn. The parent itself is never matched.
  static engine::Node* FindTransformRecursive(const engine::Node& parent, std::string_view name);

  static void ChangePosition(engine::Node& node, float x, float y);
  static void ChangeLocalPosition(engine::Node& node, float x, float y);
  /// Degrees, anticlockwise; NaN leaves it.
  static void ChangeLocalEulerAngle(engine::Node& node, float z);
  static void ChangeLocalScale(engine::Node& node, float x, float y);
  /// The local scale that gives this world scale under the node's parent.
  static void ChangeWorldScale(engine::Node& node, float x, float y);
  /// The node and every descendant, inactive ones too.
  static void ChangeLayerChilds(engine::Node& root, int layer);
  /// Turns the node so that its x axis points at the target; a target on the node leaves it as it is.
  static void LookAtPivotX(engine::Node& node, engine::Vec2 target);
};

struct RectTransformExtension {
  static void ChangeAnchorPos(engine::RectTransform& rect, float x, float y);
  static void ChangeSizeDelta(engine::RectTransform& rect, float width, float height);
};

struct GameobjectExtension {
  /// Appends an entry for that pointer step to the node's trigger (added when missing); it lasts while
  /// `owner` lives.
  static void AddEventTriggerEvent(engine::Node& node, engine::PointerEventType type,
                                   engine::Ref<engine::Object> owner,
                                   engine::EventTrigger::Callback callback);
  static void AddEventTriggerEvent(engine::Node& node, engine::PointerEventType type,
                                   engine::Ref<engine::Object> owner, std::function<void()> callback);
};

struct VectorExtension {
  static engine::Vec2 ChangeMember(engine::Vec2 v, float x, float y);
};

struct OtherExtension {
  /// A component is replaced only by a value from 0 to 255.
  static engine::Color32 ChangeMember(engine::Color32 c, int r, int g, int b, int a);
  /// A component is replaced only by a value in [0, 1]; NaN keeps it.
  static engine::Color ChangeMember(engine::Color c, float r, float g, float b, float a);
};

struct RigiBody2DExtension {
  /// Pushes the body away from `centre` with a force falling linearly from `maxForce` there to 0 at
  /// `radius`, plus `upwardModifier` unscaled (all the body gets at the centre or beyond the radius).
  static void AddExplosionForce(engine::Rigidbody& body, float maxForce, float radius, engine::Vec2 centre,
                                engine::Vec2 upwardModifier,
                                engine::ForceMode mode = engine::ForceMode::Force);
  static void ChangePosition(engine::Rigidbody& body, float x, float y);
};

}  // namespace PyxenFramework
