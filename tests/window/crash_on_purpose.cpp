// Crashes on purpose, the way its first argument names (segv, abort, throw), after installing the
// crash report with its log in the folder of the second argument, so that the crash report test
// can look at what a crash leaves behind.
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "app/crash_report.h"
#include "engine/base/log.h"
#include "engine/time/clock.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string_view how = argv[1];
  const runner::CrashReport report("9.8.7", "/games/lighthouse");
  runner::CrashReport::logTo(argv[2]);
  engine::log::info(std::string("about to crash by ") + argv[1]);
  engine::Clock clock;
  for (int i = 0; i < 42; ++i) clock.advance(0.016);
  const runner::CrashReport::ClockWatch watch(clock);
  if (how == "segv") std::raise(SIGSEGV);
  if (how == "abort") {
    runner::CrashReport::noteScriptLine(17);
    std::abort();
  }
  if (how == "throw") throw std::runtime_error("the door has no key");
  return 0;
}
