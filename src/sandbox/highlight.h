#pragma once
// The selection highlight of an item or a limb: a child named "highlight" that draws the white overlay of
// its sprite in the selection colour over the effects, hidden until the item is selected.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Node;
class Scene;
class Sprite;
}  // namespace engine

namespace Bramwick::Highlight {

/// The child's name.
inline constexpr const char* kName = "highlight";
/// The child that outlines `sprite`, made at `pixelsPerUnit` and scaled by `scale` under `parent`, at
/// `sortingOrder` among the effects. It is shown as it is made.
engine::Node& Make(engine::Scene& scene, engine::Node& parent, const engine::Sprite& sprite, float scale,
                   float pixelsPerUnit, int sortingOrder);
/// Shows it in `colour`; one shown already keeps its colour. Nothing when there is none.
void Show(const engine::Ref<engine::Node>& highlight, engine::Color colour);
void Hide(const engine::Ref<engine::Node>& highlight);
/// The highlights of an item drawn in several parts: each shown and given `colour`, also one shown
/// already; and each hidden. Those gone are skipped.
void ShowAll(const std::vector<engine::Ref<engine::Node>>& highlights, engine::Color colour);
void HideAll(const std::vector<engine::Ref<engine::Node>>& highlights);

}  // namespace Bramwick::Highlight
