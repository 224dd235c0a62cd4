#pragma once
// An elastic band: a rope whose spring pulls its ends together only while it is stretched beyond its rest
// length, and that exerts no force while slack.
#include "sandbox/tools/base_rope_controller.h"

namespace Bramwick {

class ElasticController : public BaseRopeController {
  TB_COMPONENT(ElasticController, BaseRopeController)
 public:
  void OutOfInitDistance() override;
  void InsideInitDistance() override;

 private:
  void switchSpring(bool on);
};

}  // namespace Bramwick
