/*
 * Gives the two end marks the inverse of the node's x scale, on enable and on each update.
 */
#include "sandbox/gameplay/preview_line_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace Bramwick {

void PreviewLineView::keepMarksRound() {
  constexpr float kShortest = 1e-4f;
  // The floor keeps 1 / length finite for a line of no length; at x scale 4 a mark gets 0.25.
  const float length = std::max(kShortest, std::abs(node().localScale().x));
  for (const char* name : {"start", "end"})
    if (engine::Node* mark = node().find(name)) mark->setLocalScale({1 / length, 1});
}

}  // namespace Bramwick
