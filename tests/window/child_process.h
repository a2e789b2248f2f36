#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace test {

/// A program started with its standard output in a file and its standard error in another (or
/// discarded), the environment changed as asked (`set` as NAME=VALUE, `unset` as NAME).
class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& args, const std::filesystem::path& output,
               const std::vector<std::string>& set = {}, const std::vector<std::string>& unset = {},
               const std::filesystem::path& errors = "/dev/null")
      : output_(output), errors_(errors) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      const std::string name = entry.substr(0, entry.find('='));
      bool drop = false;
      for (const std::string& u : unset) drop = drop || u == name;
      for (const std::string& s : set) drop = drop || s.substr(0, s.find('=')) == name;
      if (!drop) env.push_back(entry);
    }
    env.insert(env.end(), set.begin(), set.end());
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~ChildProcess() {
    if (pid_ > 0 && !finished_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// False when the program could not be started.
  bool started() const { return pid_ > 0; }
  /// True while the program has not ended.
  bool running() {
    if (finished_) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == 0) return true;
    finished_ = true;
    exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return false;
  }
  /// Sends a signal to the program.
  void signal(int number) const { ::kill(pid_, number); }
  /// The exit status once it ends within `limit`; -1 when it had to be killed or died of a signal.
  int wait(std::chrono::seconds limit) {
    if (finished_) return exitStatus_;
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        finished_ = true;
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    finished_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  /// The lines the program printed on standard output.
  std::vector<std::string> lines() const { return linesOf(output_); }
  /// The lines the program printed on standard error.
  std::vector<std::string> errorLines() const { return linesOf(errors_); }

 private:
  static std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

  std::filesystem::path output_;
  std::filesystem::path errors_;
  pid_t pid_ = -1;
  bool finished_ = false;
  int exitStatus_ = -1;
};

}  // namespace test
