#include "app/runner.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

#include "app/input_recorder.h"
#include "app/script.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/headless/headless_platform.h"

namespace runner {
namespace {

void printLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Window mode needs the SDL backend, which this build does not have yet.
int runWindow() {
  engine::log::error("There is no window backend yet; run with --headless (and --script FILE) instead");
  return 2;
}

bool readScript(const std::string& source, std::string& text) {
  if (source == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return true;
  }
  std::ifstream in(source, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return true;
}

}  // namespace

int runCommandLine(int argc, const char* const* argv) {
  engine::log::Capture log(true);
  Options options;
  std::string error;
  if (!parseCommandLine(argc, argv, options, error)) {
    engine::log::error(error);
    return 2;
  }
  if (options.help) {
    printLine(kUsage);
    return 0;
  }
  return run(options, Output::bind<&printLine>(), log);
}

int run(const Options& options, Output output, engine::log::Capture& log) {
  if (!options.headless) return runWindow();
  (void)output;
  (void)log;
  std::string text;
  if (options.script && !readScript(*options.script, text)) {
    engine::log::error("--script: cannot read \"" + *options.script + "\"");
    return 2;
  }
  Script script;
  std::string error;
  if (!parseScript(text, script, error)) {
    engine::log::error(error);
    return 1;
  }
  return 2;
}

}  // namespace runner
