#pragma once
// The items of a tab of the item bar (catalogue rows with a cell), found by what their templates carry,
// so that a test over "every gun" or "every human" takes a new item as soon as its row and template are
// in. Each template is made under a node that stays inactive, so nothing of it runs, and is let go at once.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "framework/catalogue/data_records.h"

namespace sandbox_testing {

/// Each row of the tab whose template's root carries a T, in the catalogue's order, with what `read`
/// takes from that T.
template <class T, class R>
std::vector<std::pair<PyxenFramework::ObjectID, R>> CatalogueItemsWith(
    engine::Scene& scene, engine::Templates& templates, const std::vector<PyxenFramework::DataItem>& rows,
    PyxenFramework::CategoryItemType tab, const std::function<R(T&)>& read) {
  std::vector<std::pair<PyxenFramework::ObjectID, R>> out;
  engine::Node& shelf = scene.createNode("shelf");
  shelf.setActive(false);
  for (const auto& row : rows) {
    if (row.groupType != tab || row.spriteUIPath.empty()) continue;
    if (!engine::Resources::exists(row.prefabPath, ".yaml")) continue;
    if (T* found = templates.instantiate(row.prefabPath, &shelf).get<T>())
      out.emplace_back(row.id, read(*found));
  }
  shelf.destroy();
  return out;
}

template <class T>
std::vector<PyxenFramework::ObjectID> CatalogueItemsWith(engine::Scene& scene, engine::Templates& templates,
                                                         const std::vector<PyxenFramework::DataItem>& rows,
                                                         PyxenFramework::CategoryItemType tab) {
  std::vector<PyxenFramework::ObjectID> out;
  const std::function<bool(T&)> any = [](T&) { return true; };
  for (const auto& item : CatalogueItemsWith(scene, templates, rows, tab, any)) out.push_back(item.first);
  return out;
}

}  // namespace sandbox_testing
