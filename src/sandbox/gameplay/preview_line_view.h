#pragma once
// The line a tool drag shows from the touched object to the finger. The touch routine stretches the
// node's x scale to the line's length and turns it toward the finger; this keeps the marks at the two
// ends (the children named "start" and "end") round and of one size however long the line is.
#include "engine/scene/component.h"

namespace Bramwick {

class PreviewLineView : public engine::Component {
  TB_COMPONENT(PreviewLineView, engine::Component)
 public:
  void OnEnable() override { keepMarksRound(); }
  void OnUpdate() override { keepMarksRound(); }
  void keepMarksRound();
};

}  // namespace Bramwick
