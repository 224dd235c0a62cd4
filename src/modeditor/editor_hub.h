#pragma once
// What the mod editor's screens need of the game: the catalogue and its mod records, the events, screens
// and toasts, templates, the main camera and the ads. The screens' layer answers it
// (ui/screens/mod_editor_hub.cpp), so the editor never names the hub.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "framework/config/enums.h"

namespace engine {
class Camera;
class Node;
class Template;
}  // namespace engine

namespace PyxenFramework {
class BaseUI;
class GameDataMgr;
class GameEvents;
struct DataItem;
}  // namespace PyxenFramework

namespace Bramwick::editor_hub {

PyxenFramework::GameDataMgr& catalogue();
const PyxenFramework::DataItem& row(PyxenFramework::ObjectID id);
PyxenFramework::GameEvents& events();
/// Takes the screen from the pool onto the canvas.
engine::Node& show(PyxenFramework::UIName screen, PyxenFramework::CanvasType canvas);
/// A short message on the general popup canvas.
void toast(const std::string& text);
void logEvent(const std::string& name);
const engine::Template* modTemplate(PyxenFramework::ObjectID id);
engine::Camera* mainCamera();
/// The editor's screen, for the colour field and the escape key.
void registerEditor(PyxenFramework::BaseUI* editor);
/// The escape key does not quit while this says so.
void setQuitGuard(std::function<bool()> holdsUnsavedWork);
/// Coming back from the file picker shows no app-open ad.
void markLeavingForPicker();
void requestInterstitial();
/// The mod folder, and the folder the file picker lists ("import" in the data folder).
std::filesystem::path modFolder();
std::filesystem::path importFolder();

}  // namespace Bramwick::editor_hub
