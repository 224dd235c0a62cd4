#pragma once
// Our own file picker: the files of one kind in the import folder of the data folder ("import", made on
// first use), one button a file, and cancel. A tap on a file closes the picker and hands its path on.
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "framework/views/base_ui.h"

namespace engine {
class Template;
}

namespace Bramwick {

class UIFilePicker : public PyxenFramework::BaseUI {
  TB_COMPONENT(UIFilePicker, PyxenFramework::BaseUI)
 public:
  enum class Kind { ModFile, Picture };
  using Picked = std::function<void(const std::filesystem::path&)>;
  static constexpr const char* kRowTemplate = "UI/FilePickerRow";

  /// Shows the picker over the home screens; `onPicked` hears the chosen file, nothing on cancel.
  static void Open(Kind kind, Picked onPicked);
  /// The files of the folder that the kind takes (".ragdollmob", or PNG and JPEG pictures), by name.
  static std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, Kind kind);

  void OnEnable() override;

 protected:
  void LoadPrefab() override;
  void GetAllComponents() override;
  void SetUIEvents() override;

 private:
  void fill();
  void close();

  Kind kind_ = Kind::ModFile;
  Picked onPicked_;
  const engine::Template* rowTemplate_ = nullptr;
  engine::Ref<engine::Node> content_, empty_, title_, folder_;
};

}  // namespace Bramwick
