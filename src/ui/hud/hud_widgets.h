#pragma once
// Small helpers the HUD's files share: children looked up by name (a missing one is a fault, since the
// names are a contract with the templates), marks shown and hidden, templates instantiated under a parent.
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/visuals/ui_image.h"
#include "framework/views/find_descendant.h"
#include "sandbox/object_interfaces.h"

namespace Bramwick::hud {

using PyxenFramework::findDescendant;

/// The on-mark of buttons, tabs and cells.
inline constexpr std::string_view kActive = "active";

/// The actions of an object of the selection, or null when it has none or is gone.
inline IBaseActionObject* actionsOf(const engine::Ref<engine::Node>& n) {
  return n ? n->get<IBaseActionObject>() : nullptr;
}

inline engine::Node& directChild(const engine::Node& parent, std::string_view name) {
  return parent.require(name);
}

inline void setDirect(const engine::Node& parent, std::string_view name, bool shown) {
  directChild(parent, name).setActive(shown);
}
inline bool directShown(const engine::Node& parent, std::string_view name) {
  return directChild(parent, name).activeSelf();
}
inline void setDescendant(const engine::Node& parent, std::string_view name, bool shown) {
  findDescendant(parent, name).setActive(shown);
}
inline bool descendantShown(const engine::Node& parent, std::string_view name) {
  return findDescendant(parent, name).activeSelf();
}

inline void showIcon(const engine::Node& parent, std::string_view child, std::string_view spritePath) {
  findDescendant(parent, child).require<engine::UiImage>().setSprite(std::string(spritePath));
}

inline engine::Node& instantiate(const engine::Template& prefab, engine::Node& parent) {
  engine::Templates::Placement placement;
  placement.parent = &parent;
  return parent.scene().require<engine::Templates>().instantiate(prefab, placement);
}

inline const engine::Template& loadTemplate(engine::Scene& scene, std::string_view path) {
  return scene.require<engine::Templates>().load(path);
}

inline engine::RectTransform& rectOf(engine::Node& node) { return node.require<engine::RectTransform>(); }

}  // namespace Bramwick::hud
