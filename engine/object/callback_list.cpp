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
    Component* component = call.component->findOn(*target);
    if (!component) continue;
    call.method->call(call.component->self(component), call.arg);
  }
  // Listeners added meanwhile wait for the next invoke; removed ones are blanked, not erased.
  const size_t count = listeners_.size();
  for (size_t i = 0; i < count; ++i)
    if (listeners_[i]) listeners_[i]();
  if (--running_ == 0 && removedWhileRunning_) {
    std::erase_if(listeners_, [](const Delegate<void()>& d) { return !d; });
    removedWhileRunning_ = false;
  }
}

void CallbackList::addListener(Delegate<void()> listener) { listeners_.push_back(listener); }

void CallbackList::removeListener(Delegate<void()> listener) {
  auto it = std::find(listeners_.begin(), listeners_.end(), listener);
  if (it == listeners_.end()) return;
  if (running_ > 0) {
    *it = {};
    removedWhileRunning_ = true;
  } else {
    listeners_.erase(it);
  }
}

void CallbackList::removeAllListeners() {
  if (running_ > 0) {
    for (auto& l : listeners_) l = {};
    removedWhileRunning_ = true;
  } else {
    listeners_.clear();
  }
}

size_t CallbackList::listenerCount() const {
  return static_cast<size_t>(std::count_if(listeners_.begin(), listeners_.end(), [](const auto& d) { return bool(d); }));
}

void CallbackList::setCalls(std::vector<Call> calls) {
  assert(running_ == 0 && "scene-set calls replaced while the list runs");
  calls_ = std::move(calls);
}

}  // namespace engine
