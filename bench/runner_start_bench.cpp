#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the whole runner as a process, headless, on `content` with a script of `commands`, once
// per iteration. Reports the wall time per run, the processor time per run (user and system:
// what the run itself costs, whatever else the machine is doing) and the largest peak memory
// (resident set) of any run.
void runRunner(benchmark::State& state, const std::string& content, const char* scriptName, const char* commands) {
  const std::string script = std::string(BENCH_WORK_DIR) + "/" + scriptName;
  if (FILE* f = std::fopen(script.c_str(), "w")) {
    std::fputs(commands, f);
    std::fclose(f);
  }
  std::vector<std::string> args = {ADVENTURE_BINARY, "--headless", "--content",
                                   content,          "--data-dir", std::string(BENCH_WORK_DIR) + "/data",
                                   "--script",       script};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  long peakKb = 0;
  double cpuSeconds = 0;
  for (auto _ : state) {
    pid_t pid;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start the runner");
      break;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the runner failed");
      break;
    }
    peakKb = std::max(peakKb, usage.ru_maxrss);
    cpuSeconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                  static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  }
  posix_spawn_file_actions_destroy(&quiet);
  state.counters["peak_MiB"] = static_cast<double>(peakKb) / 1024.0;
  state.counters["cpu_ms"] = cpuSeconds * 1000 / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}

// Start, load the content, run its first frame, quit: on the two-scene fixture, the largest test
// fixture, the sandbox and the chapter.
void RunnerStartToFirstFrame(benchmark::State& state, const std::string& content) {
  runRunner(state, content, "first_frame.script", "frames 1\nquit\n");
}
BENCHMARK_CAPTURE(RunnerStartToFirstFrame, two_scenes, std::string(TWO_SCENES_CONTENT))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(RunnerStartToFirstFrame, scenes_fixture, std::string(SCENES_FIXTURE_CONTENT))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(RunnerStartToFirstFrame, sandbox, std::string(CONTENT_DIR) + "/sandbox")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(RunnerStartToFirstFrame, chapter, std::string(CONTENT_DIR))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A headless start that does nothing: the script only quits, on the two-scene fixture.
void RunnerHeadlessStart(benchmark::State& state) { runRunner(state, TWO_SCENES_CONTENT, "quit.script", "quit\n"); }
BENCHMARK(RunnerHeadlessStart)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
