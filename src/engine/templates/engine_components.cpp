// Every engine component that templates may name, one line each, grouped by module.
#include "engine/audio/audio_source.h"
#include "engine/effects/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace engine {

void registerEngineComponents(ComponentRegistry& registry) {
  // audio
  registry.add<AudioSource>();
  // effects
  registry.add<Animator>();
  registry.add<ParticleSystem>();
  registry.add<TrailRenderer>();
  // ui
  registry.add<Button>();
  registry.add<Canvas>();
  registry.add<CanvasGroup>();
  registry.add<ContentSizeFitter>();
  registry.add<Dropdown>();
  registry.add<EventTrigger>();
  registry.add<GridLayoutGroup>();
  registry.add<HorizontalLayoutGroup>();
  registry.add<InputField>();
  registry.add<LayoutElement>();
  registry.add<RectMask>();
  registry.add<RectTransform>();
  registry.add<ScrollRect>();
  registry.add<Slider>();
  registry.add<Toggle>();
  registry.add<ToggleGroup>();
  registry.add<UiImage>();
  registry.add<UiText>();
  registry.add<VerticalLayoutGroup>();
}

}  // namespace engine
