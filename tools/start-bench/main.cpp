// lumora-start-bench [--runs N] [--small] BARE [--data DIR] GAME [[--data DIR] GAME...]:
// how long a player waits for the window to show something. Starts the bare
// window program and each game build in turn, N rounds (default 10), each
// game as "GAME --test-session" with LUMORA_START_REPORT=1 (or, after
// "--data DIR", on the data folder of XDG_DATA_HOME=DIR), and takes from each start
// to the first picture in the window and to the first full table (the bare
// program has only the first). Prints the medians in milliseconds and their
// ratios to the bare program's first frame, all from this one run: on a busy
// machine only the ratios hold still. Run it under a display (xvfb-run).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using Marks = std::map<std::string, double>;  // milliseconds from the start

long long nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Starts the program, reads its report from its standard output and waits
// for it; an empty result when it could not be started or failed.
Marks startOnce(const std::vector<std::string>& command, const std::string& dataHome) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  std::vector<std::string> environment{"LUMORA_START_REPORT=1"};
  if (!dataHome.empty()) environment.push_back("XDG_DATA_HOME=" + dataHome);
  for (char** e = environ; *e != nullptr; ++e) {
    const bool replaced = std::strncmp(*e, "LUMORA_START_REPORT=", 20) == 0 ||
                          (!dataHome.empty() &&
                           (std::strncmp(*e, "XDG_DATA_HOME=", 14) == 0 || std::strncmp(*e, "LOCALAPPDATA=", 13) == 0));
    if (!replaced) environment.emplace_back(*e);
  }
  std::vector<char*> envp, argv;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = command;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  const long long start = nowNs();
  pid_t child = 0;
  const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  std::string output;
  char buffer[512];
  for (ssize_t n; !failed && (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
  close(pipeEnds[0]);
  int status = 0;
  if (failed || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};

  // raylib's own warnings share standard output; only the marks are read.
  Marks marks;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string name;
    long long ns = 0;
    if ((words >> name >> ns) && (name == "first-frame" || name == "full-table"))
      marks[name] = static_cast<double>(ns - start) / 1e6;
  }
  return marks;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 10;
  bool small = false;
  std::vector<std::string> programs, dataHomes;
  std::string dataHome;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--small") {
      small = true;
    } else if (arg == "--data" && i + 1 < argc) {
      dataHome = argv[++i];
    } else {
      programs.push_back(arg);
      dataHomes.push_back(std::exchange(dataHome, {}));
    }
  }
  if (programs.size() < 2) {
    std::fprintf(stderr,
                 "usage: lumora-start-bench [--runs N] [--small] BARE [--data DIR] GAME [[--data DIR] GAME...]\n");
    return 2;
  }

  // Per program, per mark, the milliseconds of each round.
  std::vector<std::map<std::string, std::vector<double>>> taken(programs.size());
  for (int round = 0; round < runs; ++round) {
    for (size_t p = 0; p < programs.size(); ++p) {
      std::vector<std::string> command{programs[p]};
      if (p > 0 && dataHomes[p].empty()) command.emplace_back("--test-session");
      if (small) command.emplace_back("--small");
      const Marks marks = startOnce(command, dataHomes[p]);
      if (marks.empty()) {
        std::fprintf(stderr, "lumora-start-bench: %s gave no report\n", programs[p].c_str());
        return 1;
      }
      for (const auto& [name, ms] : marks) taken[p][name].push_back(ms);
    }
  }

  const double bare = median(taken[0]["first-frame"]);
  std::printf("%d rounds, %s window; medians, and ratios to the bare window's first frame\n", runs,
              small ? "960 x 600" : "1280 x 800");
  std::printf("%-40s %12s %7s %12s %7s\n", "program", "first frame", "ratio", "full table", "ratio");
  for (size_t p = 0; p < programs.size(); ++p) {
    const double first = median(taken[p]["first-frame"]);
    const std::string name = dataHomes[p].empty() ? programs[p] : programs[p] + " on " + dataHomes[p];
    std::printf("%-40s %9.1f ms %7.2f", name.c_str(), first, first / bare);
    if (taken[p].count("full-table") != 0) {
      const double full = median(taken[p]["full-table"]);
      std::printf(" %9.1f ms %7.2f", full, full / bare);
    }
    std::printf("\n");
  }
  return 0;
}
