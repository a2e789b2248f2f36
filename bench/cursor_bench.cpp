#include <benchmark/benchmark.h>

#include <memory>

#include "allocation_counter.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/ui/ui_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/sound_manager.h"
#include "game/core/event_handler.h"
#include "game/flow/object_manager.h"
#include "game/interaction/cursor_manager.h"
#include "game/interaction/interactive.h"
#include "game/interaction/item.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/inventory_ui.h"
#include "game/inventory/item_tooltip.h"
#include "game/inventory/slot_ui.h"
#include "../tests/support/code_scenes.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// Lets the benchmark call the cursor's per-frame step alone.
class BenchCursor : public CursorManager {
 public:
  using CursorManager::update;
};

// An output that plays nothing and keeps no record, so that the figures hold the game's work and
// not the headless recorder's growing list of every sound started.
class SilentAudio : public engine::AudioDevice {
 public:
  engine::Voice play(const std::shared_ptr<const engine::AudioClip>&, const engine::VoiceSettings&) override {
    return static_cast<engine::Voice>(1);
  }
  void stop(engine::Voice) override {}
  void setVolume(engine::Voice, float) override {}
  bool isSounding(engine::Voice) const override { return false; }
  void setPaused(bool) override {}
};

// A room of 300 unit colliders on a 30 × 10 grid (every tenth an interactive object, one a
// pick-up at the grid's first cell), the camera, the cursor with its hand held, the inventory
// with its catalogue, the object registry, the bar with its slot, and an event system with the
// bar strip at the bottom of the screen.
struct TapWorld {
  engine::log::Capture log;
  test::CodeScenes scenes;
  engine::Resources resources{CONTENT_DIR};
  engine::Engine engine{test::settingsWithScenes({}), scenes, &resources};
  engine::Scene& scene = engine.createScene("Bench");
  std::shared_ptr<ItemDataList> catalogue = std::make_shared<ItemDataList>();
  BenchCursor* cursor = nullptr;
  InventoryManager* inventory = nullptr;
  Item* item = nullptr;

  TapWorld() {
    EventHandler::Reset();
    engine.setAudio(std::make_unique<SilentAudio>());
    catalogue->itemDetailsList = {{ItemName::Heart, std::make_shared<engine::Sprite>()}};
    scene.createObject("Camera")->addComponent<engine::Camera>();
    engine::GameObject* sound = scene.createObject("Sound");
    sound->addComponent<engine::AudioSource>()->playOnAwake = false;
    sound->addComponent<SoundManager>();
    scene.createObject("ObjectManager")->addComponent<ObjectManager>();
    engine::GameObject* canvas = scene.createObject("Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    scene.createObject("EventSystem")->addComponent<engine::ui::EventSystem>();
    engine::GameObject* barObject = scene.createObject("Bar", canvas);
    auto* barRect = barObject->addComponent<engine::ui::RectTransform>();
    barRect->setSize({1920, 100});
    barRect->setAnchoredPosition({0, -490});
    barObject->addComponent<engine::ui::Image>();
    engine::GameObject* slotObject = scene.createObject("Slot", barObject);
    slotObject->addComponent<engine::ui::RectTransform>();
    SlotUI* slot = slotObject->addComponent<SlotUI>();
    slot->itemImage = slotObject->addComponent<engine::ui::Image>();
    engine::GameObject* tip = scene.createObject("Tooltip", canvas);
    tip->addComponent<engine::ui::RectTransform>();
    slot->tooltip = tip->addComponent<ItemTooltip>();
    auto* bar = barObject->addComponent<InventoryUI>();
    bar->slotUI = slot;
    bar->leftButton = scene.createObject("Left", canvas)->addComponent<engine::ui::Button>();
    bar->rightButton = scene.createObject("Right", canvas)->addComponent<engine::ui::Button>();
    inventory = scene.createObject("Inventory")->addComponent<InventoryManager>();
    inventory->itemData = catalogue;
    inventory->slotUI = slot;
    engine::GameObject* hand = scene.createObject("Hand", canvas);
    auto* handRect = hand->addComponent<engine::ui::RectTransform>();
    cursor = scene.createObject("Cursor")->addComponent<BenchCursor>();
    cursor->hand = handRect;
    for (int i = 0; i < 300; ++i) {
      engine::GameObject* o = scene.createObject("Thing" + std::to_string(i));
      o->transform().setLocalPosition({static_cast<float>(i % 30) * 0.3f - 4.5f, static_cast<float>(i / 30) * 0.3f, 0});
      o->addComponent<engine::BoxCollider2D>()->size = {0.25f, 0.25f};
      if (i == 0) {
        o->setTag("Item");
        item = o->addComponent<Item>();
        item->itemName = ItemName::Heart;
      } else if (i % 10 == 0) {
        o->setTag("Interactive");
        o->addComponent<Interactive>();
      }
    }
    engine.step(kFrame);
    ItemDetails held{ItemName::BoxKey, nullptr};
    EventHandler::CallItemSelectedEvent(&held, true);
  }
  ~TapWorld() { EventHandler::Reset(); }

  void pointAt(engine::Vec2 world) { engine.input().movePointer(engine::Camera::main(engine)->worldToScreen(world)); }
};

// The cursor's per-frame step with the pointer over a collider and no press: one point query
// over 300 colliders, the pointer-over test and, when holding (argument 1), the hand moved. The
// target is 1 µs and no allocation. Empty-handed (argument 0) nothing moves, so the physics keeps
// its world boxes; set beside the holding figure, it shows what their recomputation costs.
void CursorFrame300(benchmark::State& state) {
  TapWorld w;
  if (state.range(0) == 0) EventHandler::CallItemSelectedEvent(nullptr, false);
  w.pointAt({-1.5f, 1.5f});
  w.engine.input().beginFrame();
  // The frame step routes the pointer before the per-frame steps; the pointer-over test answers
  // from that routing.
  w.engine.ui().routePointer();
  const size_t before = bench::allocations();
  for (auto _ : state) w.cursor->update();
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(bench::allocations() - before), benchmark::Counter::kAvgIterations);
  state.counters["per_frame"] =
      benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(CursorFrame300)->ArgName("holding")->Arg(1)->Arg(0);

// A whole tap on a pick-up, from the press to the end of its dispatch: the point queries, the
// inventory's add with its pick-up sound and log line, the bar's update of buttons and slot,
// the registry's mark. The sound's file is loaded before timing starts. The target is 10 µs.
void TapPickUp300(benchmark::State& state) {
  TapWorld w;
  w.pointAt({-4.5f, 0});
  for (auto _ : state) {
    state.PauseTiming();
    w.inventory->itemList.clear();
    w.item->gameObject()->setActive(true);
    w.log.clear();
    w.engine.input().buttonDown();
    w.engine.input().buttonUp();
    w.engine.input().beginFrame();
    // The reset re-activated the pick-up; the collider list it changed is rebuilt here, as it
    // would be in an earlier frame of the game.
    benchmark::DoNotOptimize(w.engine.physics().overlapPoint({0, 0}));
    state.ResumeTiming();
    w.cursor->update();
  }
  if (w.inventory->itemList.size() != 1) state.SkipWithError("the tap did not pick the item up");
  state.counters["per_tap"] =
      benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(TapPickUp300);

}  // namespace
