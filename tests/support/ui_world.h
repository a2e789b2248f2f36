#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/code_scenes.h"

namespace test {

/// A live scene "UI" with one canvas (reference resolution 200 x 100, the screen's size unless
/// a test changes it) and helpers that add rectangles, press the pointer and record events.
struct UiWorld {
  using Journal = std::vector<std::string>;

  /// Writes "NAME.EVENT" for the pointer events it is told to take.
  class Probe : public engine::Component, public engine::ui::PointerHandler {
   public:
    Probe(Journal& journal, std::vector<engine::ui::PointerEvent> takes)
        : journal_(journal), takes_(std::move(takes)) {}
    bool handlesPointer(engine::ui::PointerEvent e) const override {
      for (auto t : takes_)
        if (t == e) return true;
      return false;
    }
    void onPointer(engine::ui::PointerEvent e) override {
      static const char* names[] = {"enter", "exit", "down", "up", "click"};
      journal_.push_back(gameObject()->name() + "." + names[static_cast<int>(e)]);
    }

   private:
    Journal& journal_;
    std::vector<engine::ui::PointerEvent> takes_;
  };

  /// A click listener that writes "NAME.click".
  struct Listener {
    Journal* journal;
    std::string name;
    void clicked() { journal->push_back(name + ".click"); }
  };

  Journal journal;
  CodeScenes scenes;
  engine::Engine engine{settings(), scenes};
  engine::Scene& scene = engine.createScene("UI");
  engine::GameObject* canvas = scene.createObject("Canvas");
  engine::GameObject* events = scene.createObject("Events");
  std::deque<Listener> listeners;

  UiWorld() {
    canvas->addComponent<engine::ui::Canvas>();
    events->addComponent<engine::ui::EventSystem>();
  }

  static engine::EngineSettings settings() {
    engine::EngineSettings s = settingsWithScenes({"P"});
    s.game.referenceResolution = {200, 100};
    return s;
  }

  /// A rectangle anchored at its parent's centre (or as given) with an image.
  engine::GameObject* box(const std::string& name, engine::GameObject* parent, engine::Vec2 anchored,
                          engine::Vec2 size) {
    engine::GameObject* o = scene.createObject(name, parent ? parent : canvas);
    auto* rect = o->addComponent<engine::ui::RectTransform>();
    rect->setSize(size);
    rect->setAnchoredPosition(anchored);
    o->addComponent<engine::ui::Image>();
    return o;
  }
  /// `box` with a button whose clicks are journalled.
  engine::GameObject* button(const std::string& name, engine::GameObject* parent, engine::Vec2 anchored,
                             engine::Vec2 size) {
    engine::GameObject* o = box(name, parent, anchored, size);
    auto* b = o->addComponent<engine::ui::Button>();
    listeners.push_back({&journal, name});
    b->onClick.addListener(engine::Delegate<void()>::bind<&Listener::clicked>(&listeners.back()));
    return o;
  }

  void frame() { engine.step(1.0 / 60); }
  void moveTo(engine::Vec2 screen) {
    engine.input().movePointer(screen);
    frame();
  }
  void press() {
    engine.input().buttonDown();
    frame();
  }
  void release() {
    engine.input().buttonUp();
    frame();
  }
  void clickAt(engine::Vec2 screen) {
    engine.input().movePointer(screen);
    engine.input().buttonDown();
    engine.input().buttonUp();
    frame();
  }
  Journal take() { return std::exchange(journal, {}); }

  /// The canvases' quads as they would be drawn now.
  engine::DrawList draw() {
    engine::DrawList list;
    engine.ui().appendTo(list);
    return list;
  }
};

}  // namespace test
