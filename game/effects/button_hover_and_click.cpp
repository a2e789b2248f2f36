/*
 * Drives a button with two separate sets of tweens: an endless breath on its own object while the
 * pointer is over it, and a click sequence that pulses two other objects side by side. `start`
 * looks up the components and subscribes the handlers. On a ready click each half runs from
 * `startPulse` through `pulseGrown` to `pulseEnded`, each step started by the completion of the
 * one before, with the half travelling along as the bound argument. `isDeactivating` spans both
 * halves and turns clicks in the meantime into mere information.
 */
#include "game/effects/button_hover_and_click.h"

#include "engine/reflect/registry.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/event_trigger.h"
#include "game/audio/globals.h"
#include "game/audio/sound_manager.h"
#include "game/core/missing_reference.h"

namespace {

// Replaces the image's whole colour, alpha included, rather than tinting it.
constexpr engine::Color kNotReadyGrey{0.5f, 0.5f, 0.5f, 1};

void playSound(std::string_view path) {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(path, 1);
}

}  // namespace

void ButtonHoverAndClick::start() {
  engine::GameObject* self = gameObject();
  button = self->getComponent<engine::ui::Button>();
  rectTransform = self->getComponent<engine::ui::RectTransform>();
  image = self->getComponent<engine::ui::Image>();
  // Taken before the listeners are added, so it cannot pick up the grey of a hover. It is read
  // just once: a leave while not ready puts this colour back even if the image was recoloured
  // since.
  if (image) originalColor = image->color();
  if (info) info->setActive(false);
  using Listener = engine::Delegate<void()>;
  // The button and the trigger are wired independently, so an object lacking one of them still
  // reacts through the other.
  if (button)
    button->onClick.addListener(Listener::bind<&ButtonHoverAndClick::OnButtonClick>(this));
  else
    reportMissing(*this, "ButtonHoverAndClick", "button (a Button on its object)");
  if (auto* trigger = self->getComponent<engine::ui::EventTrigger>()) {
    trigger->addListener(engine::ui::PointerEvent::Enter, Listener::bind<&ButtonHoverAndClick::OnHoverEnter>(this));
    trigger->addListener(engine::ui::PointerEvent::Exit, Listener::bind<&ButtonHoverAndClick::OnHoverExit>(this));
  } else {
    reportMissing(*this, "ButtonHoverAndClick", "EventTrigger (on its object)");
  }
}

void ButtonHoverAndClick::OnHoverEnter() {
  isHovering = true;
  if (!isReady) {
    if (image) image->setColor(kNotReadyGrey);
    return;
  }
  engine::Transform& t = transform();
  // A second enter without an exit starts the breath again from where the first began, rather
  // than from a swing of it.
  if (breath) {
    breath.kill();
    t.setLocalScale(breathRest);
  }
  // Read only after the restore above. With a scale of 1 and the default settings the breath
  // swings between 1 and 1.1, 0.15 seconds each way; a rest read in mid-swing at 1.05 would aim at
  // 1.155 instead.
  breathRest = t.localScale();
  breath = engine::TweenManager::of(engine())
               .scale(gameObject(), breathRest * (1 + scaleMultiplier), animationDuration * 0.5f)
               .ease(engine::Ease::InOutQuad)
               .loops(-1, engine::LoopType::Yoyo);
}

void ButtonHoverAndClick::OnHoverExit() {
  isHovering = false;
  if (!isReady) {
    if (image) image->setColor(originalColor);
    return;
  }
  // The transform's tweens only: as an Object, the scene object stands for its transform.
  engine::TweenManager::of(engine()).kill(static_cast<const engine::Object*>(gameObject()));
  transform().setLocalScale({1, 1, 1});
}

void ButtonHoverAndClick::OnButtonClick() {
  // A click during a running sequence takes the same path as one on a button that is not ready.
  // This keeps a new pulse from taking a half-grown scale as its rest.
  if (!isReady || sequenceRunning()) {
    if (info) info->setActive(true);
    playSound(Globals::sound_Click);
    return;
  }
  // With neither object set no pulse starts, so the flag stays clear and `onfinish` is not
  // invoked.
  if (objectToActivate || objectToDeactivate) isDeactivating = true;
  startPulse(Half::Show);
  startPulse(Half::Hide);
  playSound(Globals::sound_stepcastle);
}

void ButtonHoverAndClick::startPulse(Half half) {
  engine::GameObject* target = (half == Half::Show ? objectToActivate : objectToDeactivate).get();
  if (!target) return;
  Pulse& p = pulse(half);
  // The pulse keeps its own reference, so assigning another object to the public field in
  // mid-pulse does not redirect the later steps. By default a scale of 1 grows to 1.1 in 0.3
  // seconds and shrinks back in another 0.3, so visibility flips after about 0.6 seconds.
  p.target = target;
  p.rest = target->transform().localScale();
  p.step = engine::TweenManager::of(engine())
               .scale(target, p.rest * (1 + scaleMultiplier), animationDuration)
               .onComplete(engine::Callback::bind<&ButtonHoverAndClick::pulseGrown>(this, half));
}

void ButtonHoverAndClick::pulseGrown(Half half) {
  Pulse& p = pulse(half);
  engine::GameObject* target = p.target.get();
  // With the object gone there is nothing to shrink, but the half must still end: `pulseEnded`
  // clears the flag and, for the hide half, invokes `onfinish`.
  if (!target) return pulseEnded(half);
  p.step = engine::TweenManager::of(engine())
               .scale(target, p.rest, animationDuration)
               .onComplete(engine::Callback::bind<&ButtonHoverAndClick::pulseEnded>(this, half));
}

void ButtonHoverAndClick::pulseEnded(Half half) {
  // This toggles rather than sets: an `objectToActivate` that is already active gets hidden, and
  // an inactive `objectToDeactivate` gets shown.
  if (engine::GameObject* target = pulse(half).target.get()) target->setActive(!target->activeSelf());
  // The sequence is over with its hide half, or with the show half when there is no hide half.
  if (half == Half::Hide) {
    // Cleared before the callbacks run, so a listener already finds the sequence over and the
    // object switched.
    isDeactivating = false;
    onfinish.invoke();
  } else if (!objectToDeactivate) {
    isDeactivating = false;
  }
}

bool ButtonHoverAndClick::sequenceRunning() {
  // A pulse whose object was destroyed is dropped without ending; the sequence is over then too.
  if (isDeactivating && !showPulse.step && !hidePulse.step) isDeactivating = false;
  return isDeactivating;
}

// A friend of the class, because private state such as `isHovering` and `originalColor` is
// registered too.
void registerButtonHoverAndClick(engine::Registry& reg) {
  reg.component<ButtonHoverAndClick>("ButtonHoverAndClick")
      .field<&ButtonHoverAndClick::objectToActivate>("objectToActivate",
                                                     "Pulses, then switches its visibility, on a ready click.")
      .field<&ButtonHoverAndClick::objectToDeactivate>(
          "objectToDeactivate", "Pulses, then switches its visibility; the end of its pulse invokes onfinish.")
      .field<&ButtonHoverAndClick::info>("info", "Hidden at start; shown by a click while the button is not ready.")
      .field<&ButtonHoverAndClick::isReady>("isReady", "Whether a click does the button's job or only shows info.")
      .field<&ButtonHoverAndClick::scaleMultiplier>(
          "scaleMultiplier", "A pulse grows to (1 + scaleMultiplier) times the scale it starts from.")
      .field<&ButtonHoverAndClick::animationDuration>("animationDuration",
                                                      "Seconds of one grow or shrink step of the click pulse.")
      .field<&ButtonHoverAndClick::button>("button", "The button of this object, taken when it wakes.")
      .field<&ButtonHoverAndClick::rectTransform>("rectTransform",
                                                  "The rectangle of this object that breathes and pulses.")
      .field<&ButtonHoverAndClick::originalColor>("originalColor",
                                                  "The image colour at start-up, given back when the pointer leaves.")
      .field<&ButtonHoverAndClick::isHovering>("isHovering", "Whether the pointer rests on the button.")
      .field<&ButtonHoverAndClick::isDeactivating>(
          "isDeactivating", "Set while a show-and-hide sequence runs; clicks meanwhile only inform.")
      .field<&ButtonHoverAndClick::onfinish>("onfinish", "Invoked when the pulse of objectToDeactivate ends.");
}
