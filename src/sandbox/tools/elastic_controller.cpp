/*
 * Switches the joint itself on or off from the rope's redraw, touching it only when its state
 * differs.
 */
#include "sandbox/tools/elastic_controller.h"

namespace Bramwick {

void ElasticController::OutOfInitDistance() { switchSpring(true); }
void ElasticController::InsideInitDistance() { switchSpring(false); }

void ElasticController::switchSpring(bool on) {
  if (jointConnect && jointConnect->enabled() != on) jointConnect->setEnabled(on);
}

}  // namespace Bramwick
