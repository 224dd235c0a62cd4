/*
 * Guards a component's own switches and leaves the callbacks to the scene.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

Scene& Component::scene() const { return node_->scene(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The flag is stored either way; activateComponents reads it once the node becomes active.
  if (!created_ || destroying_ || !node_->activeInHierarchy()) return;
  if (on) {
    scene().enableComponent(*this);
  } else {
    scene().disableComponent(*this);
  }
}

bool Component::isActiveAndEnabled() const { return running_; }

void Component::destroy() {
  if (destroying_) return;
  scene().queueDestroy(*this);
  // Queued first, so destroying_ is already set while OnDisable runs.
  if (leavesAtOnce() && created_ && node_->activeInHierarchy()) scene().disableComponent(*this);
}

std::string Component::path() const { return node_->path() + ":" + std::string(typeName()); }

}  // namespace engine
