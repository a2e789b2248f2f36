#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/delegate.h"

namespace engine {

/// An ordered list of handlers of one signature. Subscribing appends, unsubscribing removes the
/// last equal entry, and a raise calls the handlers in order.
///
/// The list is copy-on-write: subscribe and unsubscribe install a new list, so a handler that
/// changes subscriptions during a raise only affects later raises. A raise walks the list it
/// started with; replaced lists are kept until no raise of this event is in progress. This keeps
/// a raise to a pointer read and the calls (no reference counting), which is what the game's
/// one-thread use of the bus allows.
template <typename... Args>
class Event {
 public:
  using Handler = Delegate<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  /// Appends a handler; the same handler subscribed twice runs twice.
  void subscribe(Handler handler) {
    auto next = std::make_unique<List>(*current_);
    next->push_back(handler);
    replace(std::move(next));
  }
  /// Binds and subscribes `Method` of `object`.
  template <auto Method, typename T>
  void subscribe(T* object) {
    subscribe(Handler::template bind<Method>(object));
  }

  /// Removes the last entry equal to `handler`; nothing happens when there is none.
  void unsubscribe(Handler handler) {
    const List& list = *current_;
    auto last = std::find(list.rbegin(), list.rend(), handler);
    if (last == list.rend()) return;
    auto next = std::make_unique<List>(list);
    next->erase(next->begin() + (std::distance(last, list.rend()) - 1));
    replace(std::move(next));
  }
  template <auto Method, typename T>
  void unsubscribe(T* object) {
    unsubscribe(Handler::template bind<Method>(object));
  }

  /// Calls every handler of the list as it is now, in order.
  void raise(Args... args) {
    const List* list = current_;
    if (list->empty()) return;
    ++raising_;
    for (const Handler& handler : *list) handler(args...);
    if (--raising_ == 0 && !retired_.empty()) retired_.clear();
  }

  size_t size() const { return current_->size(); }
  /// Drops every handler (between tests).
  void clear() { replace(std::make_unique<List>()); }

 private:
  using List = std::vector<Handler>;

  void replace(std::unique_ptr<List> next) {
    if (raising_ > 0) retired_.push_back(std::move(owned_));
    owned_ = std::move(next);
    current_ = owned_.get();
  }

  std::unique_ptr<List> owned_ = std::make_unique<List>();
  const List* current_ = owned_.get();
  std::vector<std::unique_ptr<List>> retired_;
  int raising_ = 0;
};

}  // namespace engine
