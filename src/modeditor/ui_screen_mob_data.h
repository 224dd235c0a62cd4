#pragma once
// The mod library: one row per saved mob (its icon and name, whether the item bar shows it, edit,
// delete), a new mob from a template, and the import of a mod file through the file picker.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"
#include "framework/mods/mod_records.h"
#include "framework/views/base_ui.h"

namespace engine {
class Template;
}

namespace Bramwick {

class UIScreenMobData : public PyxenFramework::BaseUI {
  TB_COMPONENT(UIScreenMobData, PyxenFramework::BaseUI)
 public:
  static constexpr const char* kRowTemplate = "UI/itemFileModBar";
  static constexpr const char* kBadFile = "Fomat file is incorrect!";
  /// Shown once when the library opens after a launch found mod files it could not read (kept as they are).
  static std::string UnreadFilesMessage(const std::vector<std::filesystem::path>& files);

  void OnCreate() override;
  void OnEnable() override;

  void LoadDataMob(const std::shared_ptr<DataMobFile>& record);
  void OnAddMobFileEvent(const std::shared_ptr<DataMobFile>& record);
  void OnChangeMobFileEvent(const std::shared_ptr<DataMobFile>& record, int index);
  void OnClickCheckboxMobFile(const std::shared_ptr<DataMobFile>& record, engine::Node& mark);
  void OnClickEditMobFile(const std::shared_ptr<DataMobFile>& record);
  void OnClickDeleteMobFile(const std::shared_ptr<DataMobFile>& record);
  /// Deletes the record whose delete was confirmed, its file first: a file that stays keeps the record.
  void OnClickOkDelete();
  /// Reads a picked mod file and opens it in the editor; a file that is no mob leaves the library open.
  void ImportFile(const std::filesystem::path& file);

  engine::SpritePtr spriteDefIcon;
  engine::Ref<engine::Node> trContentMobFile, panelDeleteFile;
  std::map<std::shared_ptr<DataMobFile>, engine::Ref<engine::Node>> dictMobUI;
  std::shared_ptr<DataMobFile> mobFileSelected;

 protected:
  void LoadPrefab() override;
  void GetAllComponents() override;
  void SetUIEvents() override;
  void AddDelegateEvent() override;
  void RemoveDelegateEvent() override;

 private:
  engine::Node& makeRow(const std::shared_ptr<DataMobFile>& record);
  void showRecord(engine::Node& row, const DataMobFile& record);
  void removeRow(const std::shared_ptr<DataMobFile>& record);
  void refreshEmpty();
  void edit(const std::shared_ptr<DataMobFile>& record);

  const engine::Template* rowTemplate_ = nullptr;
};

}  // namespace Bramwick
