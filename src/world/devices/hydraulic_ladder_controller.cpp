/*
 * Moves the platform with a single tween between two heights and derives everything else from
 * where the platform is. Active and Deactive pick the goal, MoveTo replaces the running tween, and
 * each tween update calls UpdateLadder to fold the arms and shrink the column. Pin only pauses or
 * resumes that tween, so an interrupted move goes on from where it stopped.
 */
#include "world/devices/hydraulic_ladder_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/utils/extensions.h"
#include "sandbox/game_context.h"

namespace Bramwick {

using PyxenFramework::TransformExtension;

void HydraulicLadderController::OnCreate() {
  BaseObjectController::OnCreate();
  trTop = TransformExtension::FindTransformRecursive(node(), "topLadder");
  if (!trTop) engine::fault("{} has no platform \"topLadder\"", node().path());
  maxHeight = trTop->localPosition().y;
  // The template's platform height counts as fully raised, so it is read here, before OnEnable
  // lowers the platform. A template height of 1 gives a low position of 0.3.
  minHeight = kLowShare * maxHeight;
  trContainPart = TransformExtension::FindTransformRecursive(node(), "containPart");
  // UpdateLadder offsets the parts from these stored heights, not from their current ones, so
  // repeated updates do not add up.
  if (trContainPart)
    for (const auto& part : trContainPart->children()) defLocalPosYPart.push_back(part->localPosition().y);
  trMiddleCollider = TransformExtension::FindTransformRecursive(node(), "trMiddeCollider");
  for (engine::SpriteRenderer* r : node().getAllInChildren<engine::SpriteRenderer>(true))
    if (&r->node() != &node() && r->node().name() != "highlight") spriteChilds.emplace_back(r);
}

void HydraulicLadderController::OnEnable() {
  BaseObjectController::OnEnable();
  if (!trTop) return;
  // Enabling snaps the platform to its low position without a tween, so the arms and the column
  // have to be updated by hand.
  trTop->setLocalPosition({trTop->localPosition().x, minHeight});
  UpdateLadder();
}

float HydraulicLadderController::Height() const { return trTop ? trTop->localPosition().y : 0; }

void HydraulicLadderController::Active() {
  dictStatusActions.set(ActionObjectType::Active, true);
  MoveTo(maxHeight);
}

void HydraulicLadderController::Deactive() {
  dictStatusActions.set(ActionObjectType::Active, false);
  MoveTo(minHeight);
}

void HydraulicLadderController::MoveTo(float height) {
  if (!trTop) return;
  // Two live tweens would both write the platform's height. The new one starts at the current
  // height, so a reversal halfway does not jump.
  move_.kill();
  engine::Node& top = *trTop;
  // With speedBased, kSpeed is a pace and not a duration: from 0.3 to 1 is 0.7 units, which takes
  // 1.75 seconds.
  move_ = scene()
              .tweens()
              .value(
                  this, [&top] { return top.localPosition().y; },
                  [&top](float y) {
                    top.setLocalPosition({top.localPosition().x, y});
                  },
                  height, kSpeed)
              .speedBased()
              .fixedStep()
              .target(&top)
              .onUpdate([this] { UpdateLadder(); });
  // A pinned lift still gets its new tween, but paused; letting it go then carries out the latest
  // order.
  if (dictStatusActions.at(ActionObjectType::Freeze)) {
    move_.pause();
  } else if (std::abs(Height() - height) > kQuietDistance) {
    game().PlaySound(node(), "Sounds/hydraulic");
  }
}

void HydraulicLadderController::Pin(bool isPin) {
  BaseObjectController::Pin(isPin);
  if (isPin) {
    move_.pause();
  } else {
    move_.resume();
  }
}

void HydraulicLadderController::UpdateLadder() {
  const float h = Height();
  // Each of three stages takes a third of the drop. With maxHeight 1 and h 0.7, c is 0.1, fold
  // about 0.61 and the arms stand at about 27 degrees. At h 0.3, c / sizeLadderPart is about 1.41,
  // which the clamp holds at 1, or 45 degrees.
  const float c = (maxHeight - h) / 3;
  const float fold = std::clamp(c / sizeLadderPart, 0.0f, 1.0f);
  if (trContainPart)
    for (size_t i = 0; i < trContainPart->childCount() && i < defLocalPosYPart.size(); ++i) {
      engine::Node& part = trContainPart->child(i);
      // A part sinks by half its own stage and by all the stages before it: with c 0.1, the first
      // three go down 0.05, 0.15 and 0.25.
      part.setLocalPosition(
          {part.localPosition().x, defLocalPosYPart[i] - c * (static_cast<float>(i) + 0.5f)});
      if (part.childCount() >= 2) {
        part.child(0).setLocalRotation(kArmAngle * fold);
        part.child(1).setLocalRotation(-kArmAngle * fold);
      }
    }
  if (trMiddleCollider && maxHeight > 0)
    trMiddleCollider->setLocalScale({trMiddleCollider->localScale().x, h / maxHeight});
}

void HydraulicLadderController::ShowHighLight(engine::Color colorOverlay) {
  BaseObjectController::ShowHighLight(colorOverlay);
  // The overlay's alpha is dropped, so a faint highlight colour cannot make the lift see-through.
  paint({colorOverlay.r, colorOverlay.g, colorOverlay.b, 1});
}

void HydraulicLadderController::HideHighLight() {
  BaseObjectController::HideHighLight();
  paint({1, 1, 1, 1});
}

void HydraulicLadderController::paint(engine::Color c) {
  for (const auto& r : spriteChilds)
    if (r) r->color = c;
}

}  // namespace Bramwick
