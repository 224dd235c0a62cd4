#pragma once
// Automatic layout: groups that place their active children in a row, a column or a grid, an element
// that states a child's wishes, and a fitter that sizes a node to its content (the content of a scroll
// view). The UI system lays out every canvas once a frame, top down, before touches are handled and
// before drawing; UiSystem::layout() does it at once.
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/watched.h"
#include "engine/ui/alignment.h"

namespace engine {

class RectTransform;

/// Overrides what a layout group reads of one child. Negative sizes mean "not set".
class LayoutElement final : public Component {
  TB_COMPONENT(LayoutElement, Component)
 public:
  Watched<bool> ignoreLayout{this, false};
  Watched<float> minWidth{this, -1}, minHeight{this, -1};
  Watched<float> preferredWidth{this, -1}, preferredHeight{this, -1};
  /// Shares of the room left over, when the group controls the child's size.
  Watched<float> flexibleWidth{this, -1}, flexibleHeight{this, -1};
  TB_FIELDS(ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight)

 protected:
  void valueChanged() override;
};

/// The size a node would like along an axis (0 = x, 1 = y): its LayoutElement's, its layout group's
/// content, its graphic's content, or else its present size.
float preferredSize(const Node& node, int axis);
float minimumSize(const Node& node, int axis);
float flexibleSize(const Node& node, int axis);

class LayoutGroup : public Component {
  TB_COMPONENT(LayoutGroup, Component)
 public:
  Watched<float> paddingLeft{this, 0}, paddingRight{this, 0}, paddingTop{this, 0}, paddingBottom{this, 0};
  Watched<Alignment> childAlignment{this, Alignment::UpperLeft};
  TB_FIELDS(paddingLeft, paddingRight, paddingTop, paddingBottom, childAlignment)

  void OnCreate() override;
  /// Places the children inside this node's rectangle.
  virtual void arrange() = 0;
  /// The size the children need along an axis, padding included.
  virtual float preferred(int axis) const = 0;

 protected:
  /// The active children that take part, in sibling order.
  std::vector<RectTransform*> layoutChildren() const;
  /// Puts a child at (x, y) from this rectangle's upper-left corner (y downwards), with that size.
  void place(RectTransform& child, Vec2 offsetFromUpperLeft, Vec2 size) const;
  float padding(int axis) const {
    return axis == 0 ? paddingLeft + paddingRight : paddingTop + paddingBottom;
  }
  void valueChanged() override;
};

/// A row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup).
class LinearLayoutGroup : public LayoutGroup {
  TB_COMPONENT(LinearLayoutGroup, LayoutGroup)
 public:
  Watched<float> spacing{this, 0};
  /// The group sets the children's sizes to their preferred sizes (plus shares of spare room).
  Watched<bool> childControlWidth{this, false}, childControlHeight{this, false};
  /// Controlled children share the spare room (along the row) or fill the cross direction.
  Watched<bool> childForceExpandWidth{this, false}, childForceExpandHeight{this, false};
  Watched<bool> reverseArrangement{this, false};
  TB_FIELDS(spacing, childControlWidth, childControlHeight, childForceExpandWidth, childForceExpandHeight,
            reverseArrangement)

  void arrange() override;
  float preferred(int axis) const override;

 protected:
  explicit LinearLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

 private:
  bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
  int mainAxis_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
  TB_COMPONENT(HorizontalLayoutGroup, LinearLayoutGroup)
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
  TB_COMPONENT(VerticalLayoutGroup, LinearLayoutGroup)
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

TB_ENUM(GridCorner, uint8_t, UpperLeft, UpperRight, LowerLeft, LowerRight)
TB_ENUM(GridAxis, uint8_t, Horizontal, Vertical)
TB_ENUM(GridConstraint, uint8_t, Flexible, FixedColumnCount, FixedRowCount)

/// Cells of one size, filled line by line from a corner.
class GridLayoutGroup : public LayoutGroup {
  TB_COMPONENT(GridLayoutGroup, LayoutGroup)
 public:
  Watched<Vec2> cellSize{this, {100, 100}};
  Watched<Vec2> spacing{this};
  Watched<GridCorner> startCorner{this, GridCorner::UpperLeft};
  /// Horizontal fills a row before the next one.
  Watched<GridAxis> startAxis{this, GridAxis::Horizontal};
  Watched<GridConstraint> constraint{this, GridConstraint::Flexible};
  Watched<int> constraintCount{this, 2};
  TB_FIELDS(cellSize, spacing, startCorner, startAxis, constraint, constraintCount)

  void arrange() override;
  float preferred(int axis) const override;
  /// Columns and rows for `count` cells in the present width.
  std::pair<int, int> gridShape(int count) const;
};

TB_ENUM(FitMode, uint8_t, Unconstrained, MinSize, PreferredSize)

/// Sizes this node to its content along the chosen axes.
class ContentSizeFitter final : public Component {
  TB_COMPONENT(ContentSizeFitter, Component)
 public:
  Watched<FitMode> horizontalFit{this, FitMode::Unconstrained};
  Watched<FitMode> verticalFit{this, FitMode::Unconstrained};
  TB_FIELDS(horizontalFit, verticalFit)

  void OnCreate() override;
  void fit();

 protected:
  void valueChanged() override;
};

/// Lays out one node's subtree, top down: fitters, then groups, then every RectTransform's position.
/// Answers how many nodes it laid out.
size_t layoutTree(Node& node);

}  // namespace engine
