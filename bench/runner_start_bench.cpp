#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The whole runner as a process: start, load the two-scene fixture, run its first frame, quit.
// Reports the wall time per run and the largest peak memory (resident set) of any run.
void RunnerStartToFirstFrame(benchmark::State& state) {
  const std::string script = std::string(BENCH_WORK_DIR) + "/first_frame.script";
  if (FILE* f = std::fopen(script.c_str(), "w")) {
    std::fputs("frames 1\nquit\n", f);
    std::fclose(f);
  }
  std::vector<std::string> args = {ADVENTURE_BINARY, "--headless", "--content", TWO_SCENES_CONTENT,
                                   "--data-dir", std::string(BENCH_WORK_DIR) + "/data", "--script", script};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  long peakKb = 0;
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
  }
  posix_spawn_file_actions_destroy(&quiet);
  state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(RunnerStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
