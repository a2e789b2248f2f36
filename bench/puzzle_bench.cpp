#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/reflect/engine_components.h"
#include "engine/reflect/registry.h"
#include "engine/render/scene_text_label.h"
#include "game/audio/sound_manager.h"
#include "game/core/event_handler.h"
#include "game/game_components.h"
#include "game/puzzles/correct_sequential_input_puzzle_glass.h"
#include "game/puzzles/jig_saw_puzzle_color.h"
#include "game/puzzles/position_controller.h"
#include "game/puzzles/sequencial_input_controller.h"
#include "../tests/support/code_scenes.h"

namespace {

using namespace Varnholt::Knotwork;

constexpr double kFrame = 1.0 / 60;

// An output that plays nothing and keeps no record, so that the figures hold the game's work.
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

// The game's registry: the elements' numbers are private, scene-set fields.
const engine::Registry& registry() {
  struct GameRegistry : engine::Registry {
    GameRegistry() {
      engine::registerEngineComponents(*this);
      registerGameComponents(*this);
    }
  };
  static const GameRegistry reg;
  return reg;
}

void setField(engine::Component& c, std::string_view field, const nlohmann::json& value) {
  std::string error;
  registry().setField(c, field, value, error);
}

// A scene with the sound manager and one puzzle built by `build`, run for one frame so that the
// elements have taken their numbers. The log is captured, not printed.
struct PuzzleWorld {
  engine::log::Capture log;
  test::CodeScenes scenes;
  engine::Resources resources{CONTENT_DIR};
  engine::Engine engine{test::settingsWithScenes({}), scenes, &resources};
  engine::Scene& scene = engine.createScene("Bench");

  PuzzleWorld() {
    EventHandler::Reset();
    engine.setAudio(std::make_unique<SilentAudio>());
    engine::GameObject* sound = scene.createObject("Sound");
    sound->addComponent<engine::AudioSource>()->playOnAwake = false;
    sound->addComponent<SoundManager>();
  }
  ~PuzzleWorld() { EventHandler::Reset(); }
};

// One tap on a tile of a 5 × 5 swap picture, through the swap and the judgement of all 25
// numbers. Each iteration is a pair of taps (the first only judges, the second swaps and
// judges); per_tap is half the pair. The arrangement never solves. The target is 2 µs a tap and
// no allocation beyond the tap's log line: the one left (allocs_per_tap) is the log capture's
// copy of that line.
void SwapTap25(benchmark::State& state) {
  PuzzleWorld w;
  engine::GameObject* board = w.scene.createObject("Board");
  auto* puzzle = w.scene.createObject("Puzzle")->addComponent<JigSawPuzzleColor>();
  puzzle->correctString = "never";
  std::vector<PositionController*> tiles;
  for (int i = 0; i < 25; ++i) {
    engine::GameObject* o = w.scene.createObject("Tile" + std::to_string(i), board);
    o->transform().setLocalPosition({static_cast<float>(i % 5), static_cast<float>(i / 5), 0});
    auto* tile = o->addComponent<PositionController>();
    setField(*tile, "value", i + 1);
    tiles.push_back(tile);
    puzzle->tiles.emplace_back(tile);
  }
  puzzle->StartGame();
  w.engine.step(kFrame);
  size_t taps = 0;
  const size_t before = bench::allocations();
  for (auto _ : state) {
    tiles[3]->OnValueChanged();
    tiles[17]->OnValueChanged();
    taps += 2;
    // The capture keeps every line; emptying it now and then keeps its list from growing.
    if (w.log.lines().size() > 4096) w.log.clear();
  }
  state.counters["allocs_per_tap"] =
      benchmark::Counter(static_cast<double>(bench::allocations() - before) / static_cast<double>(taps ? taps : 1));
  state.counters["per_tap"] =
      benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(SwapTap25);

// One press of a keypad button through `Result()`: the log line, the entry, the display's star,
// the key sound and the judgement. A four-digit answer that the presses never give, so every
// fourth press is judged wrong and wipes the entry. The target is 1 µs a press and no
// allocation beyond the press's log line: the one left (allocs_per_press) is the log capture's
// copy of that line.
void KeypadPress(benchmark::State& state) {
  PuzzleWorld w;
  auto* screen = w.scene.createObject("Screen")->addComponent<engine::SceneTextLabel>();
  auto* hint = w.scene.createObject("Hint")->addComponent<engine::SceneTextLabel>();
  engine::GameObject* lock = w.scene.createObject("Lock");
  lock->setActive(false);  // the lists are set before the lock wakes and starts itself
  auto* puzzle = lock->addComponent<CorrectSequentialInputPuzzleGlass>();
  setField(*puzzle, "answers", {"2345"});
  setField(*puzzle, "hints", {"Four digits"});
  puzzle->screenText = screen;
  puzzle->hintText = hint;
  auto* button = w.scene.createObject("Key1")->addComponent<SequencialInputController>();
  setField(*button, "value", 1);
  puzzle->buttons.emplace_back(button);
  lock->setActive(true);
  w.engine.step(kFrame);
  size_t presses = 0;
  const size_t before = bench::allocations();
  for (auto _ : state) {
    button->OnValueChanged();
    ++presses;
    if (w.log.lines().size() > 4096) w.log.clear();
  }
  state.counters["allocs_per_press"] = benchmark::Counter(static_cast<double>(bench::allocations() - before) /
                                                          static_cast<double>(presses ? presses : 1));
  state.counters["per_press"] =
      benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(KeypadPress);

}  // namespace
