#pragma once
// What a widget or a pressed world collider is told about a finger.
#include <cstdint>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Node;

TB_ENUM(PointerEventType, uint8_t, PointerDown, PointerUp, PointerClick, PointerEnter, PointerExit, BeginDrag,
        Drag, EndDrag)

struct PointerEvent {
  int fingerId = 0;
  /// Screen pixels of the drawn picture, origin bottom left, y up (as Input gives them).
  Vec2 position;
  /// Movement since the last frame, in screen pixels.
  Vec2 delta;
  Vec2 pressPosition;
  /// The point in world units, for presses on world colliders; otherwise the same as `position`.
  Vec2 worldPosition;
  /// The node that took the press (received OnPointerDown), if any.
  Ref<Node> pressed;
  /// The node that takes the drag, if any.
  Ref<Node> dragged;
  /// The topmost target under the finger now.
  Ref<Node> hit;
  bool dragging = false;
  /// The press landed on a world collider rather than on a widget.
  bool overWorld = false;
  /// The press ends without the finger lifting: the system cancelled the touch, or the game took the
  /// finger from the screens.
  bool canceled = false;
};

}  // namespace engine
