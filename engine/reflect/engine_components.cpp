/*
 * Fills a registry with the engine's built-in types by calling one registration function after
 * another. The registry keeps types in the order they arrive, so the sequence here is also the
 * order in which it later lists them.
 */
#include "engine/reflect/engine_components.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/reflect/registry.h"
#include "engine/render/camera.h"
#include "engine/render/particle_effect.h"
#include "engine/render/scene_text_label.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_switcher.h"
#include "engine/tween/move_tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "engine/video/video_player.h"

namespace engine {

// Each engine component type adds its registration call here as it is written.
void registerEngineComponents(Registry& registry) {
  // Goes first, ahead of the component classes. It enters its type through the same addComponent,
  // so running this whole function twice on one registry trips the "registered twice" assertion in
  // builds that have assertions.
  registry.registerObjectOperations();
  registerSceneSwitcher(registry);
  registerAudioSource(registry);
  registerCamera(registry);
  registerSpriteRenderer(registry);
  registerBoxCollider2D(registry);
  registerParticleEffect(registry);
  registerMoveTween(registry);
  ui::registerRectTransform(registry);
  ui::registerCanvas(registry);
  ui::registerEventSystem(registry);
  ui::registerImage(registry);
  ui::registerButton(registry);
  ui::registerCanvasGroup(registry);
  ui::registerEventTrigger(registry);
  registerRichTextLabel(registry);  // the alignments and the shared fields, before the kinds
  ui::registerTextLabel(registry);
  registerVideoPlayer(registry);
  registerSceneTextLabel(registry);
}

}  // namespace engine
