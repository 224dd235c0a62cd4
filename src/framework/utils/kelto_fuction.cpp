/*
 * Searches a node tree level by level, with one walker shared by both searches and a visitor that
 * decides when to stop.
 */
#include "framework/utils/kelto_fuction.h"

#include <deque>

namespace ZezUder::Vozavevurire {

namespace {
// The visitor returns false to end the walk. The queue holds plain pointers, so it must not remove
// nodes.
template <class Visit>
void breadthFirst(engine::Node& root, Visit visit) {
  std::deque<engine::Node*> queue{&root};
  while (!queue.empty()) {
    engine::Node* n = queue.front();
    queue.pop_front();
    if (!visit(*n)) return;
    // Children join the back of the queue, so the current level is finished before the next
    // begins.
    for (const auto& child : n->children()) queue.push_back(child.get());
  }
}
}  // namespace

engine::Node* KeltoFuction::FindFirstChildWithName(engine::Node& root, std::string_view name) {
  engine::Node* found = nullptr;
  breadthFirst(root, [&](engine::Node& n) {
    if (n.name() == name) found = &n;
    return found == nullptr;
  });
  return found;
}

std::vector<engine::Node*> KeltoFuction::FindAllChildrenWithName(engine::Node& root, std::string_view name) {
  std::vector<engine::Node*> out;
  breadthFirst(root, [&](engine::Node& n) {
    if (n.name() == name) out.push_back(&n);
    return true;
  });
  return out;
}

}  // namespace ZezUder::Vozavevurire
