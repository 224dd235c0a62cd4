#pragma once
// Fades, locks or lets touches through a whole subtree: a popup that comes and goes, a menu being hidden.
#include "engine/scene/component.h"

namespace engine {

class CanvasGroup : public Component {
  TB_COMPONENT(CanvasGroup, Component)
 public:
  /// Multiplies the alpha of everything below; 0 hides it.
  float alpha = 1;
  /// When false, buttons and other controls below do not respond (they still cover what lies below).
  bool interactable = true;
  /// When false, touches pass through the whole subtree.
  bool blocksRaycasts = true;
  TB_FIELDS(alpha, interactable, blocksRaycasts)
};

/// Product of the alphas of the enabled groups at and above the node.
float groupAlpha(const Node& node);
/// No enabled group at or above the node forbids interaction.
bool groupInteractable(const Node& node);

}  // namespace engine
