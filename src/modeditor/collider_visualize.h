#pragma once
// The editable collider shapes of the mod editor's collider tab: a box, a circle and a capsule, each an
// outline with four draggable handles (the shape node's children 0 to 3) and tied to one row of a part's
// collider list, whose number fields show and set its centre and size. Every coordinate is local to the
// shape node, which sits at its part's position, so the numbers are offsets from the part in world units.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/graphics/line_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/input_field.h"
#include "framework/mods/mod_records.h"

namespace Bramwick {

/// A shape whose handles the collider tab drags; found on a handle's parent.
class IColliderEditable {
 public:
  virtual ~IColliderEditable() = default;
  /// The handle `trChildEdit` has moved: the other handles, the outline and the row's fields follow.
  virtual void UpdateVisualCollider(engine::Node& trChildEdit) = 0;
  virtual void ChangeColorVisual(engine::Color targetColor) = 0;
};

/// The text a number field shows for a value: at most four decimals, no trailing zeros, "0" for zero.
std::string ColliderNumberText(float value);

class BaseColliderVisualize : public engine::Component, public IColliderEditable {
  TB_COMPONENT(BaseColliderVisualize, engine::Component)
 public:
  engine::Ref<engine::LineRenderer> mainLine;

  void OnCreate() override;
  void OnDisable() override;

  /// Puts the handles at the shape's default size.
  virtual void ResetVisualCollider() = 0;
  void UpdateVisualCollider(engine::Node& trChildEdit) override = 0;
  /// Binds the row's number fields (their end of editing runs OnParaChange), then resets the shape and
  /// shows its numbers. Whatever the row was bound to before lets go of it.
  void SetParaUI(engine::Node& row);
  void ChangeColorVisual(engine::Color targetColor) override;
  /// The shape as the fields show it.
  virtual void GetDataSave(DataColliderSave& entry) const;
  /// Places the handles from a stored shape, as typed numbers would.
  void LoadDataCollider(const DataColliderSave& entry);
  /// The end of an edit in any field: an empty field counts as 0; a text that is not a finite number puts
  /// back what the field showed last, and changes nothing.
  void OnParaChange();

  virtual ColliderType type() const = 0;
  engine::Node& handle(int index) const { return node().child(static_cast<size_t>(index)); }
  engine::Vec2 handlePos(int index) const { return handle(index).localPosition(); }
  /// The fields' values as they read (x, y, then width and height or the radius).
  const std::vector<float>& values() const { return values_; }
  engine::Node* row() const { return row_.get(); }

 protected:
  /// The row's number fields, in the order of values().
  virtual std::vector<const char*> fieldNames() const = 0;
  virtual int outlinePointCount() const = 0;
  /// Places the handles from the fields' values.
  virtual void placeFromValues(const std::vector<float>& v) = 0;
  void setHandle(int index, engine::Vec2 local) const { handle(index).setLocalPosition(local); }
  /// Sets the outline from local points, and shows and remembers the values.
  void showOutline(const std::vector<engine::Vec2>& localPoints);
  void showValues(std::vector<float> v);

 private:
  void unbindRow();

  engine::Ref<engine::Node> row_;
  std::vector<engine::Ref<engine::InputField>> fields_;
  std::vector<engine::SubscriptionId> subscriptions_;
  std::vector<float> values_;
};

class BoxColliderVisualize : public BaseColliderVisualize {
  TB_COMPONENT(BoxColliderVisualize, BaseColliderVisualize)
 public:
  static constexpr float kHalfDefault = 0.05f;
  void ResetVisualCollider() override;
  void UpdateVisualCollider(engine::Node& trChildEdit) override;
  ColliderType type() const override { return ColliderType::Box; }

 protected:
  std::vector<const char*> fieldNames() const override;
  int outlinePointCount() const override { return 5; }
  void placeFromValues(const std::vector<float>& v) override;
};

class CircleColliderVisualize : public BaseColliderVisualize {
  TB_COMPONENT(CircleColliderVisualize, BaseColliderVisualize)
 public:
  int maxDepartCircle = 32;
  TB_FIELDS(maxDepartCircle)
  static constexpr float kDefaultRadius = 0.05f;
  void ResetVisualCollider() override;
  void UpdateVisualCollider(engine::Node& trChildEdit) override;
  ColliderType type() const override { return ColliderType::Circle; }

 protected:
  std::vector<const char*> fieldNames() const override;
  int outlinePointCount() const override { return maxDepartCircle + 1; }
  void placeFromValues(const std::vector<float>& v) override;
};

class CapsuleColliderVisualize : public BaseColliderVisualize {
  TB_COMPONENT(CapsuleColliderVisualize, BaseColliderVisualize)
 public:
  int maxDepartCircle = 32;
  /// No handle comes nearer to its opposite than this (world units).
  float minSizeCapsule = 0.02f;
  TB_FIELDS(maxDepartCircle, minSizeCapsule)
  static constexpr float kHalfWidthDefault = 0.05f, kHalfHeightDefault = 0.08f;
  void ResetVisualCollider() override;
  void UpdateVisualCollider(engine::Node& trChildEdit) override;
  ColliderType type() const override { return ColliderType::Capsule; }

 protected:
  std::vector<const char*> fieldNames() const override;
  int outlinePointCount() const override { return maxDepartCircle + 4; }
  void placeFromValues(const std::vector<float>& v) override;
};

}  // namespace Bramwick
