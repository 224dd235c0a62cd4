#pragma once
// The mod editor: one template (a human's fourteen limbs or the shotgun) in the world at the origin, and
// the screen around it. Tabs: the icon and name, the drawings (repaint a part pixel by pixel, scale it or
// take a picture), the colliders (boxes, circles and capsules by their handles and numbers) and, for the
// gun, its properties. Saving writes a mod file and lists the mob in the library and the item bar.
// ui_mod_editor.cpp: the screen, the parts and painting; _input.cpp: the touch routines; _panels.cpp: the
// tabs, collider lists, properties; _save.cpp: records in and out.
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/texture.h"
#include "engine/motion/routine.h"
#include "engine/scene/node.h"
#include "engine/ui/visuals/ui_image.h"
#include "engine/ui/visuals/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "framework/mods/mod_records.h"
#include "framework/views/base_ui.h"
#include "modeditor/collider_visualize.h"

namespace engine {
class Input;
class Template;
struct Touch;
}  // namespace engine

namespace Bramwick {

using PyxenFramework::HandPointerDownResult;

/// The editing state of one part, from its first selection until the editor is left.
struct ModelLinkedPart {
  engine::Ref<engine::Node> goContainVisualCollider;  // its shapes
  engine::Ref<engine::Node> goScrollviewCollider;     // its collider list
  engine::Ref<engine::Node> trContentPanelCollider;   // the list's rows
  /// Row -> shape, in the order they were added.
  std::vector<std::pair<engine::Ref<engine::Node>, engine::Ref<engine::Node>>> dictVisualCollider;
  engine::Ref<engine::Node> goDrawTexture;  // the painting board; its first child shows the drawing
  engine::TexturePtr textureDrawing;        // 64 x 64
  bool isInitDrawTexture = true;
  float scaleTexture = 1;
};

/// One painted pixel and the colour it had before.
struct DrawStep {
  int x = 0, y = 0;
  engine::Color32 color;
};

class UIModEditor : public PyxenFramework::BaseUI {
  TB_COMPONENT(UIModEditor, PyxenFramework::BaseUI)
 public:
  static inline ObjectID currentObjectMod = ObjectID::TomatoMan2;
  static constexpr int MaxStepDrawCache = 50;
  static constexpr float MIN_DISTANCE_MOVE = 0.01f, MAX_TIME_HOLD = 0.2f;
  static constexpr int kDrawingSide = 64;
  static constexpr const char* kSaveDone = "Save Done!";
  static constexpr const char* kSaveFailed = "Save failed!";
  static constexpr const char* kBadName = "Choose a name without / \\ or control characters";
  static constexpr const char* kBadPicture = "That picture cannot be read";
  /// The categories the mob may be listed under, in the drop-down's order.
  static const std::vector<CategoryItemType>& CategoryOptions();

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  // ---- the template, the parts and painting
  void LoadDefaultMod();
  void FocusCamToObject(engine::Node& part);
  void DisableAllPanel();
  static void ClearTexture(engine::Texture& texture);
  void CopyTextureOriginToDrawing();
  void EnableColliderDrawing();
  /// One painting step at a screen point.
  void Drawtexture(engine::Vec2 screenPoint);
  void UndoDraw();
  void OnSelectColorChange(float x, float y);
  void OnClickColor(int index);
  void OnSliderOpacityChange(float value);
  void OnScaleTexture(float value);
  /// The part's drawing cropped to its drawn pixels; nothing when no pixel is drawn.
  engine::SpritePtr GetStretchSpritePart(engine::Node& part);
  /// A picked picture for the selected part (icon false) or the icon (true): taken as it is when it fits,
  /// else offered for shrinking. A file that does not decode changes nothing.
  void LoadPicture(const std::filesystem::path& file, bool icon);
  /// Opens the file picker on the import folder's pictures.
  void PickPicture(bool icon);
  void OnClickOkResize();
  void OnClickCancelResize();

  // ---- touches
  engine::Routine ieInputAction();
  engine::Routine ieDrawTextureMobile();
  engine::Routine ieEditColliderMobile();
  engine::Routine ieInputActionPropertiesMobile();
  engine::Node* CheckCastObject(engine::Vec2 worldPoint) const;

  // ---- tabs, colliders and properties
  void OpenTab(const std::string& button);
  BaseColliderVisualize& AddCollider(ColliderType type, engine::Node& part);
  void RemoveCollider(engine::Node& row);
  void OnDropDownColliderChange(engine::Node& row, int index);

  // ---- records
  void ApplyMobFileData(const DataMobFile& record);
  /// A new record of the template's kind, filled from the editor (not written).
  std::shared_ptr<DataMobFile> SaveCurrentMob();
  /// Fills the record from the editor (the icon image first becomes the first part's drawing unless it is
  /// a picked picture). Writing is the caller's.
  void SaveCurrentMobTo(DataMobFile& record);
  void OnClickSave();
  void OnClickOkOverride();
  void OnClickBack();
  void ClearAllMobObject();
  /// Whether the editor shows anything that differs from what was last started, loaded or saved.
  bool HoldsUnsavedWork() const;

  // ---- state (see above)
  engine::Ref<engine::Node> modObject, selectedPart;
  std::vector<std::pair<engine::Ref<engine::Node>, ModelLinkedPart>> dictPartLinked;
  std::deque<DrawStep> cacheStepDrawItem;
  int pixelPerUnit = 100;
  struct ColliderInfo {
    std::string name;
    const engine::Template* rowTemplate = nullptr;
    const engine::Template* shapeTemplate = nullptr;
  };
  std::vector<ColliderInfo> dictColliderInfo;  // by ColliderType
  engine::Ref<engine::Node> trContainVisualCollider, trContainDrawTexture, trContainScrollViewCollider;
  const engine::Template* scrollViewTemplate = nullptr;
  const engine::Template* areaDrawingTemplate = nullptr;
  float screenRatio = 1;
  engine::Vec2 minBoundMap{-1.2f, -1.2f}, maxBoundMap{1.2f, 1.2f};
  HandPointerDownResult resultPointerDown = HandPointerDownResult::None;
  engine::TexturePtr texturePanelColor, textureLoaded;
  std::function<void()> callBackResizeDone;
  bool isReplacedIconItem = false;
  engine::Color colorActiveButton{0.62352943f, 0.7137255f, 0.43529412f, 1};
  engine::Color paintColor{0.11f, 0.1f, 0.13f, 1};
  engine::RoutineId corouSelectItem = 0, corouDrawing = 0, corouEditCollider = 0, corouEditProperties = 0;
  engine::SpritePtr spriteDefIcon;

  // the screen's widgets
  engine::Ref<engine::InputField> inputFieldName, inputFieldDamage, inputFieldFirerate,
      inputFieldBulletPerShot;
  engine::Ref<engine::UiImage> itemIcon, imgColorPreview;
  engine::Ref<engine::Dropdown> dropDownType;
  engine::Ref<engine::Node> panelResize, panelItemSetting, panelDrawItem, panelSelectTexture,
      panelSetCollider, panelOverrideFile, panelSetProperties, contentLeftButton, contentListColor, knobColor;
  /// How to start, in the strip above the painting board while no panel is open: an open panel says what
  /// its tab does itself.
  engine::Ref<engine::Node> txtHint;
  engine::Ref<engine::Slider> sliderOpacity, sliderScaleTexture;
  engine::Ref<engine::UiText> txtOpacity, txtResize;
  engine::Ref<engine::Button> btMuzzleFlash, btBulletShell;

 protected:
  void GetAllComponents() override;
  void SetUIEvents() override;

 private:
  ModelLinkedPart* linkedOf(const engine::Node& part);
  ModelLinkedPart& makeLinked(engine::Node& part);
  void stopRoutines();
  void hideContainers();
  engine::Camera& cam() const;
  engine::Vec2 toWorld(engine::Vec2 screen) const;
  /// Where the camera stands from the part it shows: half the panels' width less the tabs' (canvas units
  /// of the screen template) to the right, so the part stands in the middle of the free area.
  static constexpr float kFreeAreaShift = (384 - 104) / 2.0f;
  engine::Vec2 viewShift() const;
  bool inScene(int touchIndex) const;
  void onButton(const char* name, std::function<void()> action);
  /// The end of an edit in a gun field: clamped into its range; text that is no number puts back the last
  /// good one.
  void clampField(engine::InputField& field, float lo, float hi, bool whole);
  void fillField(engine::InputField& field, const std::string& text);
  /// Fills the record as the editor stands, without touching the screen.
  void buildRecord(DataMobFile& record) const;
  void fillPart(engine::Node& part, float scaleTexture, const std::vector<DataColliderSave>& colliders,
                const std::vector<uint8_t>& textureData);
  void setIcon(engine::SpritePtr sprite);
  void takePicture(engine::Image image, bool icon);
  void markSaved();
  std::string editorFingerprint() const;
  /// Writes the record to its file; false (and nothing changed) on failure.
  bool writeRecord(const DataMobFile& record, const std::filesystem::path& file) const;

  // Pan and zoom shared by the four routines; fresh for each run.
  struct TouchState {
    engine::Vec2 worldTouchPos, posTouchDown;
    float timeTouchDown = 0;
    engine::Vec2 startPosCam, posTouchDownCamStatic, currentPosCam;
    bool isStartScale = false;
    float startDistane2Touch = 1, startCameraSize = 0.3f;
    bool isClickedOtherPart = false;
    engine::Ref<engine::Node> held;
    int lastPixelX = -1000, lastPixelY = -1000;
  };
  /// A routine of one tab: the two-finger zoom, else `step` with the one touch, a step each frame.
  engine::Routine touchRoutine(void (UIModEditor::*step)(const engine::Touch&));
  void stepSelect(const engine::Touch& t);
  void stepPaint(const engine::Touch& t);
  void stepCollider(const engine::Touch& t);
  void stepProperties(const engine::Touch& t);
  /// The held handle goes to the world point; its shape follows.
  void MovePointCollider(engine::Vec2 world);
  void startPan(TouchState& s, engine::Vec2 screen);
  void MoveCam(TouchState& s, engine::Vec2 screen);
  /// The two-finger zoom; true while two touches are down.
  bool stepZoom(TouchState& s, const engine::Input& input);
  /// The mouse wheel zooms about the pointer, as the sandbox's does, unless the pointer is over a panel.
  void stepWheel(const engine::Input& input);
  /// Where the camera may stand at its size: its view inside the bounds.
  engine::Vec2 clampCam(engine::Vec2 position) const;
  void tapToPick(const TouchState& s, const engine::Touch& t);
  engine::Vec2 staticWorld(engine::Vec2 screen) const;
  float gameNow() const;

  TouchState touch_;
  /// The still camera that pans are measured in: where it stands and its size.
  engine::Vec2 camStaticPos_;
  float camStaticSize_ = 0.35f;
  /// The camera as the home view had it.
  engine::Vec2 homeCamPos_;
  float homeCamSize_ = 0;
  bool pendingIcon_ = false;
  std::string savedFingerprint_;
  /// The name the overwrite question is about.
  std::string overrideName_;
  std::map<const engine::InputField*, std::string> lastGoodText_;
};

}  // namespace Bramwick
