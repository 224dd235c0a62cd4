/*
 * Builds the shared pool set on first use and ties it to a scene.
 */
#include "minigames/duel/duelist_pool.h"

namespace Jungle::Rumble {

PyxenFramework::PoolSet& DuelistPool::pools() {
  static PyxenFramework::PoolSet all;
  return all;
}

void DuelistPool::Use(engine::Scene& scene) { pools().Use(scene); }

}  // namespace Jungle::Rumble
