/*
 * Settles on creation whether an object stays across scene loads, using a list of kept identifiers
 * that all instances share.
 */
#include "framework/hub/dont_destroy_on_load_object.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace PyxenFramework {

void DontDestroyOnLoadObject::OnCreate() {
  // Entries of dead objects go first; otherwise their identifiers would still count as kept and
  // the new object would destroy itself.
  std::erase_if(listObjectLoaded, [](const Kept& k) { return !k.object; });
  const bool kept = std::any_of(listObjectLoaded.begin(), listObjectLoaded.end(),
                                [this](const Kept& k) { return k.idObject == idObject; });
  if (kept) {
    node().destroy();
    return;
  }
  node().root().setKeepOnLoad(true);
  listObjectLoaded.push_back({idObject, &node()});
}

}  // namespace PyxenFramework
