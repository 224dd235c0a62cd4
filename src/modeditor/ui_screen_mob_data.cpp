/*
 * Lists the stored mods as rows and lets the player enable, edit, delete or import them. One
 * shared record links the catalogue, the row's buttons and the events, and dictMobUI finds the row
 * by that pointer. OnCreate makes rows for what the catalogue already holds; from then on the add,
 * change and delete events keep the list in step. Editing and importing meet in edit, which opens
 * the editor on the record. File work comes before changes to the list, so a failed write or
 * delete leaves the row as it was.
 */
#include "modeditor/ui_screen_mob_data.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/visuals/ui_image.h"
#include "engine/ui/visuals/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/events/game_events.h"
#include "framework/pool/simple_pool.h"
#include "framework/utils/file_ultil.h"
#include "framework/utils/ultils_funtion.h"
#include "framework/views/find_descendant.h"
#include "modeditor/editor_hub.h"
#include "modeditor/ui_file_picker.h"
#include "modeditor/ui_mod_editor.h"

namespace Bramwick {

using namespace PyxenFramework;
using engine::Node;

namespace {
engine::Button& buttonIn(const Node& parent, std::string_view name) {
  return findDescendant(parent, name).require<engine::Button>();
}
// A record keeps the file it came from; one without a file gets a path made from its name. An
// unusable name gives an empty path, which callers must treat as a failure.
std::filesystem::path fileOf(const DataMobFile& record) {
  if (!record.sourceFile.empty()) return record.sourceFile;
  return ModFiles::fileFor(editor_hub::modFolder(), record.itemName).value_or(std::filesystem::path{});
}
}  // namespace

// Has to run before the first row is made, since makeRow dereferences the template and showRecord
// falls back on the default icon.
void UIScreenMobData::LoadPrefab() {
  rowTemplate_ = &scene().require<engine::Templates>().load(kRowTemplate);
  spriteDefIcon = engine::Sprites::load("Objects/defIconMob");
}

// SetUIEvents looks for buttons inside panelDeleteFile, so these nodes must be found before it
// runs.
void UIScreenMobData::GetAllComponents() {
  trContentMobFile = &findDescendant(node(), "ContentMobFile");
  panelDeleteFile = &findDescendant(node(), "panelDeleteFile");
}

void UIScreenMobData::SetUIEvents() {
  buttonIn(node(), "bt_create_new").onClick.subscribe(this, [this] {
    editor_hub::show(UIName::UIChooseTemplate, CanvasType::CanvasPopupHome);
    SimplePool::Despawn(&node());
  });
  buttonIn(node(), "bt_back").onClick.subscribe(this, [this] {
    SimplePool::Despawn(&node());
    editor_hub::show(UIName::UIHome, CanvasType::CanvasMainHome);
  });
  buttonIn(*panelDeleteFile, "bt_cancel").onClick.subscribe(this, [this] {
    panelDeleteFile->setActive(false);
  });
  buttonIn(*panelDeleteFile, "bt_ok").onClick.subscribe(this, [this] { OnClickOkDelete(); });
  buttonIn(node(), "bt_load").onClick.subscribe(this, [this] {
    editor_hub::markLeavingForPicker();
    // The screen may be gone by the time a file is picked, so the callback tests a reference
    // first.
    engine::Ref<UIScreenMobData> self = this;
    UIFilePicker::Open(UIFilePicker::Kind::ModFile, [self](const std::filesystem::path& file) {
      if (self) self->ImportFile(file);
    });
  });
}

void UIScreenMobData::AddDelegateEvent() {
  // The editor raises these while this screen is away, so a mob saved there already has its row
  // when the library is shown again.
  GameEvents& events = editor_hub::events();
  events.onAddMobFile.subscribe(this,
                                [this](const std::shared_ptr<DataMobFile>& r) { OnAddMobFileEvent(r); });
  events.onChangeMobFile.subscribe(
      this, [this](const std::shared_ptr<DataMobFile>& r, int index) { OnChangeMobFileEvent(r, index); });
  // A record replaced by one of another kind leaves through here.
  events.onDeleteMobFile.subscribe(this, [this](const std::shared_ptr<DataMobFile>& r) { removeRow(r); });
}

void UIScreenMobData::RemoveDelegateEvent() {
  // Must name each event AddDelegateEvent subscribes to; one left out would go on calling this
  // screen.
  GameEvents& events = editor_hub::events();
  events.onAddMobFile.unsubscribeAll(this);
  events.onChangeMobFile.unsubscribeAll(this);
  events.onDeleteMobFile.unsubscribeAll(this);
}

void UIScreenMobData::OnCreate() {
  BaseUI::OnCreate();
  for (const auto& record : editor_hub::catalogue().dataMob)
    if (record) LoadDataMob(record);
  findDescendant(node(), "bt_load").setActive(true);
  refreshEmpty();
}

// Names the file when there is just one and gives a count otherwise: three files read "3 mod files
// are damaged, left as they are". The list must not be empty.
std::string UIScreenMobData::UnreadFilesMessage(const std::vector<std::filesystem::path>& files) {
  if (files.size() == 1)
    return fmt::format("Mod file {} is damaged, left as it is", files.front().filename().string());
  return fmt::format("{} mod files are damaged, left as they are", files.size());
}

void UIScreenMobData::OnEnable() {
  // Closes a delete question left open the last time the screen was shown.
  if (panelDeleteFile) panelDeleteFile->setActive(false);
  auto& unread = editor_hub::catalogue().unreadMobFiles;
  if (!unread.empty()) {
    editor_hub::toast(UnreadFilesMessage(unread));
    // Emptied once reported, so the message does not return at each showing.
    unread.clear();
  }
  // Rows added while the library was away start at the top, without sliding into place.
  if (trContentMobFile)
    if (auto* rect = trContentMobFile->get<engine::RectTransform>()) rect->setAnchoredPosition({0, 0});
  refreshEmpty();
}

// ---- rows

void UIScreenMobData::showRecord(Node& row, const DataMobFile& record) {
  engine::SpritePtr icon = UltilsFuntion::CreateSpriteFromByteArray(record.iconData);
  // A record whose icon bytes give no sprite shows the default icon.
  findDescendant(row, "img_icon").require<engine::UiImage>().setSprite(icon ? icon : spriteDefIcon);
  findDescendant(row, "txt_file_name").require<engine::UiText>().setText(record.itemName);
  row.setName(record.itemName);
}

Node& UIScreenMobData::makeRow(const std::shared_ptr<DataMobFile>& record) {
  engine::Templates::Placement at;
  at.parent = trContentMobFile.get();
  Node& row = scene().require<engine::Templates>().instantiate(*rowTemplate_, at);
  showRecord(row, *record);
  Node& mark = findDescendant(row, "v_selected");
  engine::Ref<Node> markRef = &mark;
  // The handlers hold the record by shared pointer, so it lives at least as long as the row's
  // buttons. The mark is held by a reference that is tested before use.
  buttonIn(row, "bt_select").onClick.subscribe(this, [this, record, markRef] {
    if (markRef) OnClickCheckboxMobFile(record, *markRef);
  });
  buttonIn(row, "bt_edit").onClick.subscribe(this, [this, record] { OnClickEditMobFile(record); });
  buttonIn(row, "bt_delete").onClick.subscribe(this, [this, record] { OnClickDeleteMobFile(record); });
  // The key is the pointer, not the name: a record refilled in place after an overwrite keeps its
  // row, even under a new name.
  dictMobUI[record] = &row;
  return row;
}

void UIScreenMobData::LoadDataMob(const std::shared_ptr<DataMobFile>& record) {
  Node& row = makeRow(record);
  findDescendant(row, "v_selected").setActive(record->isUsing);
}

void UIScreenMobData::OnAddMobFileEvent(const std::shared_ptr<DataMobFile>& record) {
  // A second row for the same record would take over its entry in dictMobUI, and the first could
  // no longer be found or removed.
  if (!record || dictMobUI.count(record)) return;
  makeRow(record);
  refreshEmpty();
}

void UIScreenMobData::OnChangeMobFileEvent(const std::shared_ptr<DataMobFile>& record, int) {
  // Only the icon and name are redrawn; the buttons need no new handlers because they hold this
  // same record.
  if (auto it = dictMobUI.find(record); it != dictMobUI.end() && it->second) showRecord(*it->second, *record);
}

void UIScreenMobData::removeRow(const std::shared_ptr<DataMobFile>& record) {
  auto it = dictMobUI.find(record);
  // Deleting reaches this twice, through the event and from OnClickOkDelete itself; the second
  // call ends here.
  if (it == dictMobUI.end()) return;
  if (it->second) {
    // Detached first so that the row leaves the list at once, whenever the node itself goes.
    it->second->setParent(nullptr, true);
    it->second->destroy();
  }
  dictMobUI.erase(it);
  refreshEmpty();
}

void UIScreenMobData::refreshEmpty() {
  if (Node* empty = TransformExtension::FindTransformRecursive(node(), "txt_empty"))
    empty->setActive(dictMobUI.empty());
}

// ---- row buttons

void UIScreenMobData::OnClickCheckboxMobFile(const std::shared_ptr<DataMobFile>& record, Node& mark) {
  editor_hub::logEvent("ModEditorEvent__FileMob_ClickCheckBox");
  const bool on = !mark.activeSelf();
  // Set before saving because the file must hold the new value. If the write fails it is turned
  // back and the mark is not touched, so switching on an item that cannot be saved leaves it off.
  record->isUsing = on;
  // The choice must outlast the run: the record's file is written again.
  const std::filesystem::path file = fileOf(*record);
  if (file.empty() || !ModFiles::save(*record, file)) {
    record->isUsing = !on;
    editor_hub::toast(UIModEditor::kSaveFailed);
    return;
  }
  // A record that had no file now remembers the one just written, so a later delete removes it.
  record->sourceFile = file;
  mark.setActive(on);
  editor_hub::toast(on ? "Enable item in game" : "Disable item in game");
}

void UIScreenMobData::OnClickEditMobFile(const std::shared_ptr<DataMobFile>& record) {
  editor_hub::logEvent("ModEditorEvent__FileMob_ClickEdit");
  edit(record);
}

// The order matters: the object id is set before the editor loads its template, and the template
// must be there before ApplyMobFileData, which does nothing without it.
void UIScreenMobData::edit(const std::shared_ptr<DataMobFile>& record) {
  editor_hub::catalogue().mobFileLoaded = record;
  UIModEditor::currentObjectMod = record->idItem;
  Node& editor = editor_hub::show(UIName::UIModEditor, CanvasType::CanvasPopupHome);
  auto& screen = editor.require<UIModEditor>();
  screen.LoadDefaultMod();
  screen.ApplyMobFileData(*record);
  SimplePool::Despawn(&node());
}

void UIScreenMobData::OnClickDeleteMobFile(const std::shared_ptr<DataMobFile>& record) {
  editor_hub::logEvent("ModEditorEvent__FileMob_ClickDelete");
  panelDeleteFile->setActive(true);
  // Only remembers the choice; nothing is deleted until the panel is confirmed.
  mobFileSelected = record;
}

void UIScreenMobData::OnClickOkDelete() {
  panelDeleteFile->setActive(false);
  // Moving the record out means a second confirmation finds nothing to delete, and the local
  // pointer keeps it alive while its row and its catalogue entry go.
  std::shared_ptr<DataMobFile> record = std::move(mobFileSelected);
  if (!record) return;
  // Only the file this record was read from or written to goes; a record never stored has none.
  if (!record->sourceFile.empty() && !FileUltil::DeleteFile(record->sourceFile.string())) {
    editor_hub::toast("Delete failed!");
    return;
  }
  // Raised while the record is still in the catalogue, so listeners can look it up there.
  editor_hub::events().onDeleteMobFile.raise(record);
  removeRow(record);
  auto& records = editor_hub::catalogue().dataMob;
  records.erase(std::remove(records.begin(), records.end(), record), records.end());
}

// ---- import

void UIScreenMobData::ImportFile(const std::filesystem::path& file) {
  std::unique_ptr<DataMobFile> read = ModFiles::readFile(file);
  // Checked whole before anything opens: a record of a kind we make, a usable name, a template to show.
  if (!read || !editor_hub::modTemplate(read->idItem)) {
    editor_hub::toast(kBadFile);
    return;
  }
  // The record is not added to the catalogue here; it gets an entry and a row when the player
  // saves it in the editor.
  std::shared_ptr<DataMobFile> record = std::move(read);
  editor_hub::catalogue().mobFileLoaded = record;
  edit(record);
}

}  // namespace Bramwick
