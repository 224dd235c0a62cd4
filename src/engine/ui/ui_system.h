#pragma once
// The UI's part of the frame. Before the physics it lays out the canvases in which something changed and
// turns this frame's touches, wheel and typed text into pointer steps for widgets (and for world colliders
// that no widget covers); after the world is drawn it draws the canvases in sort order. It runs on real
// time, so the menus keep working while the game is paused.
//
// What the layout reads tells it when it changes: a widget's rectangle, layout group, layout element,
// fitter and text values (Watched), its node's moves, its components and nodes coming, going, shown and
// hidden, and its place among its siblings (layoutChanged). Each marks its topmost canvas, and a
// frame lays out only the canvases so marked: none while nothing changes. A layout that moves something
// marks its canvas again, so a canvas is laid out until a pass of it changes nothing, as one laid out
// every frame would settle.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class Canvas;
class Graphic;
class InputField;
class UiPainter;
class Renderer;
struct Touch;

class UiSystem : public SceneSystem {
 public:
  /// Registers itself as the scene's UiSystem service; the caller adds it to the frame.
  explicit UiSystem(Scene& scene);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  void beforePhysics() override;
  void draw() override;

  Scene& scene() const { return scene_; }

  // ---- screen and layout
  /// The picture's size in pixels. Taken from the renderer when the scene has one; set it by hand otherwise.
  void setScreenSize(Vec2 pixels) { screen_ = pixels; }
  Vec2 screenSize() const { return screen_; }
  /// Fits every canvas to the screen and lays out now those in which something changed since their last
  /// layout.
  void layout();
  /// Fits every canvas to the screen and lays out all of them, changed or not.
  void layoutEverything();
  struct LayoutCounts {
    int canvases = 0;
    size_t nodes = 0;
  };
  /// What this frame laid out: the canvases and the nodes in them, in the frame's own layout and any
  /// asked for since.
  LayoutCounts frameLayout() const { return frameLayout_; }
  /// Canvases in drawing order: by sort order, then by when they were enabled.
  std::vector<Canvas*> canvases() const;
  void addCanvas(Canvas& c);
  void removeCanvas(Canvas& c);

  // ---- hit tests
  /// The topmost raycast target under a screen point, on any canvas; nullptr when there is none.
  Node* raycast(Vec2 screen) const;
  bool isPointOverUI(Vec2 screen) const { return raycast(screen) != nullptr; }
  /// Whether that finger is down (or was lifted this frame) over a widget; every finger is while the
  /// input blocker holds.
  bool isPointerOverUI(int fingerId) const;

  /// Finds the world node under a screen point (and sets the point in world units), for presses that no
  /// widget takes. By default: the nearest collider under the point, through the main camera, whose
  /// node has a component taking presses or clicks.
  using WorldPicker = std::function<Node*(Vec2 screen, Vec2& world)>;
  void setWorldPicker(WorldPicker picker) { worldPicker_ = std::move(picker); }

  /// While this answers true (a full-screen ad covers the game) the UI takes no input: presses in progress
  /// end as cancelled and new ones are ignored until it answers false again.
  void setInputBlocker(std::function<bool()> blocked) { inputBlocked_ = std::move(blocked); }

  /// Movement in pixels after which a press becomes a drag: scroll views then win over buttons.
  float dragThreshold() const;
  /// The drag threshold in reference canvas units.
  static constexpr float kDragThresholdUnits = 10;

  // ---- input, as beforePhysics feeds it from the scene's Input (tests feed it directly)
  void processTouches(const std::vector<Touch>& touches);
  /// Ends every press in progress as cancelled.
  void cancelPointers();
  /// The game takes the finger from the screens (an item pulled out of a list into the world): its press
  /// and drag end as cancelled, and no widget hears of it again until it is lifted.
  void releaseFinger(int fingerId);
  /// Wheel steps at a screen point; positive is away from the player.
  void processScroll(Vec2 at, float steps);
  /// Text typed and the editing keys pressed this frame, for the focused text field.
  void processText(std::string_view typed, bool backspace, bool submit, bool cancel);

  // ---- focus of text entry
  void setFocus(InputField* field);
  InputField* focus() const;
  /// A text field is being edited: the platform shows the on-screen keyboard and sends text events.
  bool wantsTextInput() const { return focus() != nullptr; }

  /// What one finger is doing, while it is down and for the frame in which it is lifted.
  struct Pointer {
    int fingerId = 0;
    Vec2 position, delta, pressPosition, worldPosition;
    Ref<Node> hit, hovered, pressed, dragged;
    bool overWorld = false, dragging = false, eligibleForClick = false, ended = false;
    bool taken = false;  // by the game, with releaseFinger: no widget hears of it any more
  };
  const Pointer* pointer(int fingerId) const;

 private:
  Node* pick(Vec2 screen, bool& overWorld, Vec2& world) const;
  Node* pickWorld(Vec2 screen, Vec2& world) const;
  void press(Pointer& p);
  void move(Pointer& p);
  void release(Pointer& p, bool canceled);
  /// Ends the finger's press and drag without a click; the pointer itself stays until lifted.
  void letGo(Pointer& p, bool canceled);
  void updateHover(Pointer& p, Node* target);
  PointerEvent eventOf(const Pointer& p) const;
  void refreshScreenSize();
  void drawNode(Node& node, UiPainter& painter, float alpha, const Graphic* caretText);

  Scene& scene_;
  Vec2 screen_{1100, 600};
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Pointer> pointers_;
  WorldPicker worldPicker_;
  std::function<bool()> inputBlocked_;
  Ref<Object> focus_;
  LayoutCounts frameLayout_;
};

// ---- pointer steps, for widgets that pass them on

/// Whether the component takes that kind of pointer step now.
bool acceptsPointer(const Component& c, PointerEventType type);
/// The first node from `from` upwards (to `top` inclusive, or the root) with a component that takes it.
Node* findPointerHandler(Node* from, PointerEventType type, const Node* top = nullptr);
/// Sends the step to every component of the node that takes it, each inside the fault boundary.
void sendPointer(Node& node, PointerEventType type, const PointerEvent& e);

}  // namespace engine
