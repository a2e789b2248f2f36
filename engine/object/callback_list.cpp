/*
 * Runs a list of calls set up from scene data and then the listeners added by code, while letting
 * those same handlers edit the listener list. `running_` counts the invokes in progress, nested
 * ones included. While it is above zero, removal only blanks entries, so the indices held by the
 * loops stay valid.
 */
#include "engine/object/callback_list.h"

#include <algorithm>
#include <cassert>

#include "engine/reflect/registry.h"

namespace engine {

void CallbackList::invoke() {
  ++running_;
  for (const Call& call : calls_) {
    GameObject* target = call.target.get();
    if (!target) continue;
    void* self = call.component->selfOn(*target);
    if (!self) continue;
    call.method->call(self, call.arg);
  }
  // Listeners added meanwhile wait for the next invoke; removed ones are blanked, not erased.
  // A listener whose object has gone skips itself.
  const size_t count = listeners_.size();
  for (size_t i = 0; i < count; ++i)
    if (listeners_[i]) listeners_[i]();
  // A listener may invoke this same list again, taking `running_` to 2; the inner call brings it
  // back to 1 and leaves the blanks for the outermost one to erase.
  if (--running_ == 0) prune();
}

void CallbackList::prune() {
  std::erase_if(listeners_, [](const Callback& d) { return !d || d.expired(); });
}

void CallbackList::addListener(Callback listener) {
  if (running_ == 0) prune();
  listeners_.push_back(listener);
}

void CallbackList::removeListener(Callback listener) {
  auto it = std::find(listeners_.begin(), listeners_.end(), listener);
  if (it == listeners_.end()) return;
  if (running_ > 0)
    *it = {};
  else
    listeners_.erase(it);
}

void CallbackList::removeAllListeners() {
  if (running_ > 0) {
    for (auto& l : listeners_) l = {};
  } else {
    listeners_.clear();
  }
}

size_t CallbackList::listenerCount() const {
  return static_cast<size_t>(
      std::count_if(listeners_.begin(), listeners_.end(), [](const Callback& d) { return d && !d.expired(); }));
}

void CallbackList::setCalls(std::vector<Call> calls) {
  // `invoke` iterates `calls_` directly, so replacing the vector from within a call would
  // invalidate that loop.
  assert(running_ == 0 && "scene-set calls replaced while the list runs");
  calls_ = std::move(calls);
}

}  // namespace engine
