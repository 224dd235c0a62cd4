#pragma once
// The template chooser: one block per category of the catalogue's rows that the mod editor takes, one
// cell per template; a tap starts a new mob from it in the editor.
#include <map>
#include <vector>

#include "framework/config/enums.h"
#include "framework/views/base_ui.h"

namespace engine {
class Node;
class Template;
}  // namespace engine

namespace Bramwick {

class UIChooseTemplate : public PyxenFramework::BaseUI {
  TB_COMPONENT(UIChooseTemplate, PyxenFramework::BaseUI)
 public:
  static constexpr const char* kBlockTemplate = "UI/CategoryModPrefab";
  static constexpr const char* kItemTemplate = "UI/ModEditor/TemplateItem";

  void OnClickItemMod(PyxenFramework::ObjectID id);
  std::map<PyxenFramework::CategoryItemType, std::vector<PyxenFramework::ObjectID>> dictModItem;

 protected:
  void LoadPrefab() override;
  void GetAllComponents() override;
  void SetUIEvents() override;

 private:
  const engine::Template* blockTemplate_ = nullptr;
  const engine::Template* itemTemplate_ = nullptr;
};

}  // namespace Bramwick
