/*
 * Groups the catalogue's editable rows by category, builds a block of buttons for each group and
 * leads from a tapped one to the editor. GetAllComponents dereferences the two templates that
 * LoadPrefab loads, so LoadPrefab has to run first. Both ways out show the next screen and then
 * despawn this one.
 */
#include "modeditor/ui_choose_template.h"

#include <algorithm>

#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "engine/ui/visuals/ui_image.h"
#include "engine/ui/visuals/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/pool/simple_pool.h"
#include "framework/views/find_descendant.h"
#include "modeditor/editor_hub.h"
#include "modeditor/ui_mod_editor.h"

namespace Bramwick {

using namespace PyxenFramework;

namespace {
engine::Node& instantiateUnder(const engine::Template& t, engine::Node& parent) {
  engine::Templates::Placement at;
  at.parent = &parent;
  return parent.scene().require<engine::Templates>().instantiate(t, at);
}
}  // namespace

void UIChooseTemplate::LoadPrefab() {
  auto& templates = scene().require<engine::Templates>();
  blockTemplate_ = &templates.load(kBlockTemplate);
  itemTemplate_ = &templates.load(kItemTemplate);
}

void UIChooseTemplate::GetAllComponents() {
  // The map sorts by enum value; this list keeps the categories in the order the catalogue first
  // names them. The count check must come before the push below, because operator[] creates the
  // entry.
  std::vector<CategoryItemType> order;
  for (const DataItem& row : editor_hub::catalogue().dataWeapons) {
    if (!row.isCanModEditor) continue;
    if (!dictModItem.count(row.groupType)) order.push_back(row.groupType);
    dictModItem[row.groupType].push_back(row.id);
  }
  engine::Node& content = findDescendant(node(), "Content");
  for (CategoryItemType category : order) {
    engine::Node& block = instantiateUnder(*blockTemplate_, content);
    block.setName(engine::enumName(category));
    findDescendant(block, "txt_category").require<engine::UiText>().setText(engine::enumName(category));
    engine::Node& cells = findDescendant(block, "content");
    for (ObjectID id : dictModItem[category]) {
      engine::Node& item = instantiateUnder(*itemTemplate_, cells);
      item.setName(engine::enumName(id));
      const DataItem& row = editor_hub::row(id);
      findDescendant(item, "lock").setActive(false);
      findDescendant(item, "icon")
          .require<engine::UiImage>()
          .setSprite(engine::Sprites::load(row.spriteUIPath));
      findDescendant(item, "txt").require<engine::UiText>().setText(row.name);
      // The id is captured by value, so each button keeps its own after the loop has moved on.
      item.require<engine::Button>().onClick.subscribe(this, [this, id] { OnClickItemMod(id); });
    }
  }
}

void UIChooseTemplate::SetUIEvents() {
  findDescendant(node(), "bt_close").require<engine::Button>().onClick.subscribe(this, [this] {
    editor_hub::show(UIName::UIScreenMobData, CanvasType::CanvasPopupHome);
    SimplePool::Despawn(&node());
  });
}

void UIChooseTemplate::OnClickItemMod(ObjectID id) {
  // Has to be set before LoadDefaultMod, which reads it to choose the template, icon and
  // properties.
  UIModEditor::currentObjectMod = id;
  engine::Node& editor = editor_hub::show(UIName::UIModEditor, CanvasType::CanvasPopupHome);
  editor.require<UIModEditor>().LoadDefaultMod();
  SimplePool::Despawn(&node());
}

}  // namespace Bramwick
