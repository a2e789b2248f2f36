#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "allocation_counter.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/ui/text_label.h"
#include "game/localization/localization_sys.h"
#include "game/localization/localization_table.h"
#include "game/localization/ui_text_localize.h"
#include "localization_bench_content.h"
#include "../tests/support/code_scenes.h"

namespace {

// The service connected to the full table, initialized (the table loaded) before timing.
struct FullTable {
  engine::Resources resources{bench::fullTableContent()};
  FullTable() {
    Lexora::AddLocalizationTableLoader(resources);
    Lexora::LocalizationSys::Connect(&resources, "en");
    benchmark::DoNotOptimize(Lexora::LocalizationSys::Localize(Lexora::TextKey::s100001));
  }
  ~FullTable() { Lexora::LocalizationSys::Reset(); }
};

// One lookup in the 592-row table, keys visited in a scattered order (target: at most 50 ns).
void LocalizationLookup(benchmark::State& state) {
  FullTable table;
  int32_t key = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    const Lexora::Localized found = Lexora::LocalizationSys::Localize(static_cast<Lexora::TextKey>(key));
    bytes += found.text.size();
    key = (key + 257) % Lexora::kTextKeyCount;
  }
  benchmark::DoNotOptimize(bytes);
}
BENCHMARK(LocalizationLookup);

// A frame with 100 static localized labels whose texts do not change (target: at most 20 us,
// no layout, no allocation).
void LocalizationStaticLabelsFrame(benchmark::State& state) {
  FullTable table;
  test::CodeScenes scenes;
  engine::Engine engine(test::settingsWithScenes({}), scenes, &table.resources);
  engine::Scene& scene = engine.createScene("Bench");
  std::vector<engine::ui::TextLabel*> labels;
  for (int i = 0; i < 100; ++i) {
    engine::GameObject* o = scene.createObject("Label");
    labels.push_back(o->addComponent<engine::ui::TextLabel>());
    o->addComponent<Lexora::UITextLocalize>();
  }
  engine.step(1.0 / 60);
  for (auto* label : labels) label->layout();
  uint64_t builds = 0;
  for (auto* label : labels) builds -= label->buildCount();
  size_t allocations = 0;
  for (auto _ : state) {
    const size_t before = bench::allocations();
    engine.step(1.0 / 60);
    for (auto* label : labels) label->layout();
    allocations += bench::allocations() - before;
  }
  for (auto* label : labels) builds += label->buildCount();
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["layouts"] = static_cast<double>(builds);
}
BENCHMARK(LocalizationStaticLabelsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
