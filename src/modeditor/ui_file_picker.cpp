/*
 * Lists the import folder's matching files as pooled button rows and hands the tapped path to the
 * caller's callback. Open shows the screen, stores the kind and callback, then calls fill, which
 * rebuilds the rows from the disk each time. The callback is used at most once: a tap moves it
 * out, and close drops it.
 */
#include "modeditor/ui_file_picker.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "engine/ui/visuals/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "framework/config/game_config.h"
#include "framework/mods/mod_records.h"
#include "framework/pool/simple_pool.h"
#include "framework/views/find_descendant.h"
#include "modeditor/editor_hub.h"

namespace Bramwick {

using PyxenFramework::findDescendant;

namespace {
std::string lower(std::string s) {
  // The parameter is unsigned char because std::tolower is undefined for negative values, which
  // bytes outside ASCII can have as plain char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}
bool takes(UIFilePicker::Kind kind, const std::filesystem::path& file) {
  // Lowering the extension lets "CAT.PNG" count as a picture.
  const std::string ext = lower(file.extension().string());
  if (kind == UIFilePicker::Kind::ModFile)
    return ext == std::string(".") + PyxenFramework::GameConfig::ModExtension;
  return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}
}  // namespace

std::vector<std::filesystem::path> UIFilePicker::ListFiles(const std::filesystem::path& folder, Kind kind) {
  std::vector<std::filesystem::path> out;
  // With an error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  std::error_code ec;
  for (auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec) && takes(kind, entry.path())) out.push_back(entry.path());
  // Directory iteration has no set order, so the names are sorted; the comparison minds case, and
  // "Zoo.png" comes before "ant.png".
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.filename() < b.filename(); });
  return out;
}

void UIFilePicker::Open(Kind kind, Picked onPicked) {
  // The picker's first showing runs its creation hooks; the kind is set before it fills itself.
  engine::Node& screen =
      editor_hub::show(PyxenFramework::UIName::UIFilePicker, PyxenFramework::CanvasType::CanvasPopupHome);
  auto& picker = screen.require<UIFilePicker>();
  picker.kind_ = kind;
  picker.onPicked_ = std::move(onPicked);
  // Showing a picker built earlier can already have filled it through OnEnable with the previous
  // kind; this call replaces those rows.
  picker.fill();
}

void UIFilePicker::LoadPrefab() { rowTemplate_ = &scene().require<engine::Templates>().load(kRowTemplate); }

void UIFilePicker::GetAllComponents() {
  content_ = &findDescendant(node(), "Content");
  empty_ = &findDescendant(node(), "txt_empty");
  title_ = &findDescendant(node(), "txt_title");
  folder_ = &findDescendant(node(), "txt_folder");
}

void UIFilePicker::SetUIEvents() {
  findDescendant(node(), "bt_cancel").require<engine::Button>().onClick.subscribe(this, [this] { close(); });
}

void UIFilePicker::OnEnable() {
  // content_ is null until GetAllComponents has run, and fill dereferences it.
  if (content_) fill();
}

void UIFilePicker::fill() {
  while (content_->childCount() > 0) {
    engine::Node& row = content_->child(content_->childCount() - 1);
    // Detaching the row first makes childCount fall on every pass, so the loop ends whatever
    // Despawn does with the node.
    row.setParent(nullptr, true);
    PyxenFramework::SimplePool::Despawn(&row);
  }
  const std::filesystem::path folder = editor_hub::importFolder();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  title_->require<engine::UiText>().setText(kind_ == Kind::ModFile ? "Import a mod file"
                                                                   : "Choose a picture");
  folder_->require<engine::UiText>().setText(
      (kind_ == Kind::ModFile ? "Mod files (.ragdollmob) in " : "PNG and JPEG pictures in ") +
      folder.string());
  const auto files = ListFiles(folder, kind_);
  empty_->setActive(files.empty());
  for (const auto& file : files) {
    engine::Node& row = PyxenFramework::SimplePool::Spawn(*rowTemplate_, *content_);
    row.setLocalScale({1, 1});
    row.setName(file.filename().string());
    findDescendant(row, "txt").require<engine::UiText>().setText(file.filename().string());
    auto& button = row.require<engine::Button>();
    // A row from the pool may still carry the subscription of its last use; left in place, one tap
    // would run the handlers of two files.
    button.onClick.unsubscribeAll(this);
    button.onClick.subscribe(this, [this, file] {
      // close clears onPicked_, so the callback is moved out first. It runs after the picker has
      // gone and can open another screen, or the picker again.
      Picked picked = std::move(onPicked_);
      close();
      if (picked) picked(file);
    });
  }
}

void UIFilePicker::close() {
  onPicked_ = nullptr;
  PyxenFramework::SimplePool::Despawn(&node());
}

}  // namespace Bramwick
