/*
 * Runs the listeners listed for a pointer event and lets them add more while they run. `running_`
 * counts the `onPointer` calls in progress; while it is above zero, `addListener` parks additions
 * in `pending_`, and the outermost call moves them into `entries`.
 */
#include "engine/ui/event_trigger.h"

#include <algorithm>

#include "engine/reflect/registry.h"

namespace engine::ui {

void EventTrigger::addListener(PointerEvent event, Callback listener) {
  if (running_ > 0) {
    pending_.emplace_back(event, listener);
    return;
  }
  entries.push_back({event, {}});
  entries.back().callbacks.addListener(listener);
}

// An entry with no calls still takes its event.
bool EventTrigger::handlesPointer(PointerEvent event) const {
  return std::any_of(entries.begin(), entries.end(), [event](const Entry& e) { return e.event == event; });
}

void EventTrigger::onPointer(PointerEvent event) {
  ++running_;
  const size_t count = entries.size();
  // The count taken beforehand bounds the loop to the entries present at the start; the second
  // test stops it when a call has shortened the public list.
  for (size_t i = 0; i < count && i < entries.size(); ++i)
    if (entries[i].event == event) entries[i].callbacks.invoke();
  if (--running_ > 0) return;
  // `running_` is zero here, so `addListener` appends to `entries` and leaves `pending_` alone
  // while it is being walked.
  for (const auto& [e, listener] : pending_) addListener(e, listener);
  pending_.clear();
}

void registerEventTrigger(Registry& registry) {
  registry.enumeration<PointerEvent>("PointerEventType", {{"PointerEnter", PointerEvent::Enter},
                                                          {"PointerExit", PointerEvent::Exit},
                                                          {"PointerDown", PointerEvent::Down},
                                                          {"PointerUp", PointerEvent::Up},
                                                          {"PointerClick", PointerEvent::Click}});
  registry.record<EventTrigger::Entry>("EventTriggerEntry")
      .field<&EventTrigger::Entry::event>("event", "The pointer event the entry answers.")
      .field<&EventTrigger::Entry::callbacks>("callbacks", "The calls run when the event arrives.");
  registry.component<EventTrigger>("EventTrigger")
      .field<&EventTrigger::entries>("entries",
                                     "The pointer events over the object, each with the calls it runs, in order.");
}

}  // namespace engine::ui
