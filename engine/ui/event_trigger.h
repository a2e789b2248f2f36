#pragma once

#include <utility>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/object/callback_list.h"
#include "engine/object/component.h"
#include "engine/ui/pointer_handler.h"

namespace engine {
class Registry;
}

namespace engine::ui {

/// A list of pointer events with the calls each one runs.
class EventTrigger : public Component, public PointerHandler {
 public:
  /// One event and what it runs.
  struct Entry {
    /// The event it answers.
    PointerEvent event = PointerEvent::Click;
    /// What it runs then.
    CallbackList callbacks;
  };

  /// In order; every entry of an event runs when it arrives. Add entries from code through
  /// `addListener`, which is safe while the trigger runs.
  std::vector<Entry> entries;

  /// Appends an entry that calls `listener` on `event`. From inside one of this trigger's own
  /// calls the entry is appended once the running event is done. A listener bound to a
  /// component is skipped once that component is destroyed (see `CallbackList`):
  ///
  ///   trigger->addListener(PointerEvent::Enter, Callback::bind<&Hover::OnEnter>(this, tile));
  void addListener(PointerEvent event, Callback listener);

  bool handlesPointer(PointerEvent event) const override;
  void onPointer(PointerEvent event) override;

 private:
  // Appending to `entries` while an entry runs would move the running list; such additions
  // wait here.
  std::vector<std::pair<PointerEvent, Callback>> pending_;
  int running_ = 0;
};

/// Registers `EventTrigger`, its entry record and the event names for scene files.
void registerEventTrigger(Registry& registry);

}  // namespace engine::ui
