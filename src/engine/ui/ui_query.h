#pragma once
// Widgets as a script or a test sees them: found by name, showing or not, where they are on the screen,
// whether something else would take a tap at their centre, and brought into view inside scroll views.
// The script driver's `click NAME` and `expect NAME` rest on it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Node;
class UiSystem;

class UiQuery {
 public:
  explicit UiQuery(UiSystem& ui) : ui_(ui) {}

  /// The widget of that name, or of that path of names ("HUD/bottomLeft/bt_setting"), on any canvas:
  /// canvases from the top one down, shallower nodes first, a showing one before a hidden one.
  Node* find(std::string_view nameOrPath) const;
  /// Active, on an enabled canvas, not faded out, and at least partly on the screen and inside every
  /// clip above it.
  bool isShowing(const Node& node) const;
  /// Its rectangle's bounds in screen pixels (nothing for a node without a RectTransform).
  std::optional<Rect> screenRect(const Node& node) const;
  /// The part of it that shows: its bounds cut by the screen and the clips above it; empty when none.
  Rect visibleRect(const Node& node) const;
  /// Where a tap on it lands: the centre of what shows of it; nothing when it is not showing.
  std::optional<Vec2> tapPoint(const Node& node) const;
  /// What takes a tap at its tap point, or nullptr.
  Node* hitAt(const Node& node) const;
  /// Something else would take that tap (a popup over it). A tap on a label inside a button is the
  /// button's, so neither covers the other.
  bool isCovered(const Node& node) const;
  /// Scrolls the scroll views around it, innermost first, until it shows whole if it can. Returns
  /// whether it shows afterwards.
  bool scrollIntoView(Node& node) const;
  /// One line on its state, for a script's failure message.
  std::string describe(const Node& node) const;

  /// What a player would notice on the screen under `root`, one line each, for tests that open a
  /// screen at several resolutions: a control under 44 units on a side, something showing cut by the
  /// screen's edge (scroll views clip on purpose and do not count), two controls overlapping, a wrapped
  /// text taller than its box.
  std::vector<std::string> layoutProblems(const Node& root) const;

 private:
  bool visibleContent(const Node& node) const;
  UiSystem& ui_;
};

}  // namespace engine
