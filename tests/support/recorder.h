#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace test {

/// A component that writes "object.step" into a shared journal at every lifecycle step, and can
/// run an action inside any step (to test changes made from within steps).
class Recorder : public engine::Component {
 public:
  using Action = std::function<void(Recorder&)>;

  explicit Recorder(std::vector<std::string>& journal, std::string label = {})
      : journal_(journal), label_(std::move(label)) {}

  Action onAwake, onEnableAction, onStart, onUpdate, onDisableAction, onDestroyAction;

 protected:
  void awake() override { step("awake", onAwake); }
  void onEnable() override { step("enable", onEnableAction); }
  void start() override { step("start", onStart); }
  void update() override { step("update", onUpdate); }
  void onDisable() override { step("disable", onDisableAction); }
  void onDestroy() override { step("destroy", onDestroyAction); }

 private:
  void step(const char* name, Action& action) {
    journal_.push_back((label_.empty() ? gameObject()->name() : label_) + "." + name);
    if (action) action(*this);
  }

  std::vector<std::string>& journal_;
  std::string label_;
};

}  // namespace test
