// Every engine component that templates may name, one line each, grouped by module.
#include "engine/audio/audio_source.h"
#include "engine/effects/animator.h"
#include "engine/effects/particle_renderer.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/physics/colliders.h"
#include "engine/physics/forces.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/visuals/ui_image.h"
#include "engine/ui/visuals/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/event_trigger.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/joystick.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"

namespace engine {

void registerEngineComponents(ComponentRegistry& registry) {
  // audio
  registry.add<AudioSource>();
  // effects
  registry.add<Animator>();
  registry.add<ParticleRenderer>();
  registry.add<ParticleSystem>();
  registry.add<TrailRenderer>();
  // physics
  registry.add<Rigidbody>();
  registry.add<BoxCollider>();
  registry.add<CircleCollider>();
  registry.add<CapsuleCollider>();
  registry.add<PolygonCollider>();
  registry.add<HingeJoint>();
  registry.add<SliderJoint>();
  registry.add<WheelJoint>();
  registry.add<DistanceJoint>();
  registry.add<SpringJoint>();
  registry.add<FixedJoint>();
  registry.add<RelativeJoint>();
  registry.add<TargetJoint>();
  registry.add<FrictionJoint>();
  registry.add<ConstantForce>();
  registry.add<SurfaceEffector>();
  // graphics
  registry.add<Camera>();
  registry.add<SpriteRenderer>();
  registry.add<LineRenderer>();
  registry.add<MeshRenderer>();
  registry.add<TextMesh>();
  // ui
  registry.add<Canvas>();
  registry.add<RectTransform>();
  registry.add<UiImage>();
  registry.add<UiText>();
  registry.add<RectMask>();
  registry.add<CanvasGroup>();
  registry.add<Button>();
  registry.add<Toggle>();
  registry.add<ToggleGroup>();
  registry.add<Slider>();
  registry.add<Joystick>();
  registry.add<InputField>();
  registry.add<Dropdown>();
  registry.add<ScrollRect>();
  registry.add<HorizontalLayoutGroup>();
  registry.add<VerticalLayoutGroup>();
  registry.add<GridLayoutGroup>();
  registry.add<LayoutElement>();
  registry.add<ContentSizeFitter>();
  registry.add<EventTrigger>();
}

}  // namespace engine
