#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "engine/text/font.h"
#include "engine/text/text_label_model.h"

namespace {

// 200 characters of Chinese, English and markup (161 shown), as a dialog line with a highlighted
// word.
const std::string kMixedText =
    "你推开那扇旧<b><color=#FFA500FF>门</color></b>，屋里很暗。The old door creaks open and dust falls "
    "from the frame. 桌上放着一把钥匙和一张写满字的纸条，你小心地把它拿了起来。"
    "<i>Someone was here before you</i>, and left in a hurry. 窗外传来脚步声，越来越近。";

std::shared_ptr<engine::Font> contentFont() {
  static const std::shared_ptr<engine::Font> font =
      engine::Font::load(std::filesystem::path(CONTENT_DIR) / "fonts/NotoSansSC-Subset.otf");
  return font;
}

engine::TextLabelModel dialogLabel() {
  engine::TextLabelModel label;
  label.setFont(contentFont());
  label.setFontSize(28);
  label.setRectSize({900, 200});
  label.setText(kMixedText);
  return label;
}

// Markup parsing and layout of the mixed line, glyphs already rasterised (the steady cost of a
// label whose text changes every frame, as a typewriter's does).
void TextLayoutMixed200(benchmark::State& state) {
  engine::TextLabelModel label = dialogLabel();
  label.forceMeshUpdate();
  size_t allocations = 0;
  for (auto _ : state) {
    const size_t before = bench::allocations();
    label.forceMeshUpdate();
    allocations += bench::allocations() - before;
    benchmark::DoNotOptimize(label.layout().quads().data());
  }
  state.counters["quads"] = static_cast<double>(label.layout().quads().size());
  state.counters["allocations_per_layout"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(TextLayoutMixed200);

// A frame's reads of 50 labels whose fields do not change: no layout and no allocation.
void TextUnchangedLabels(benchmark::State& state) {
  std::vector<engine::TextLabelModel> labels(50, dialogLabel());
  for (auto& label : labels) label.layout();
  size_t allocations = 0;
  uint64_t buildsBefore = 0;
  for (const auto& label : labels) buildsBefore += label.buildCount();
  for (auto _ : state) {
    const size_t before = bench::allocations();
    for (auto& label : labels) benchmark::DoNotOptimize(label.layout().quads().data());
    allocations += bench::allocations() - before;
  }
  uint64_t builds = 0;
  for (const auto& label : labels) builds += label.buildCount();
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["layouts_per_frame"] =
      static_cast<double>(builds - buildsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(TextUnchangedLabels);

}  // namespace
