// Helper programs on POSIX through posix_spawn; the output pipe is read to its
// end before waiting, so a chatty helper never blocks on a full pipe.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/helper_process.h"

extern char** environ;

namespace lumora {

namespace fs = std::filesystem;

namespace {

// More than any path a dialog prints; the rest is read and dropped.
constexpr size_t outputLimit = 65536;

}  // namespace

fs::path findExecutable(std::string_view name, const char* pathList) {
  // A name with a slash could lead out of the listed folders, so it is refused.
  if (pathList == nullptr || name.empty() || name.find('/') != std::string_view::npos) return {};
  std::string_view rest(pathList);
  while (true) {
    const size_t colon = rest.find(':');
    // Without a further colon the length is npos, and substr takes all that remains. For
    // "/usr/bin::bin" the folders are "/usr/bin", an empty one and "bin"; only the first is
    // searched.
    const std::string_view folder = rest.substr(0, colon);
    if (!folder.empty() && folder.front() == '/') {
      fs::path candidate = fs::path(folder) / name;
      struct stat info {};
      // Folders usually pass the X_OK test too, so the regular file test has to rule them out.
      if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
        return candidate;
    }
    if (colon == std::string_view::npos) return {};
    rest.remove_prefix(colon + 1);
  }
}

std::optional<int> runHelper(const fs::path& program, const std::vector<std::string>& argv, std::string& output) {
  output.clear();
  if (program.empty() || argv.empty()) return std::nullopt;
  int pipeEnds[2];
  // Close-on-exec keeps both pipe ends out of the helper; the copy that dup2 makes on its stdout
  // stays open.
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);

  // The pointers refer to the strings in `argv`, which outlive the call, and the list must end in
  // a null pointer.
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  pid_t child = 0;
  const int spawnError = ::posix_spawn(&child, program.c_str(), &actions, nullptr, args.data(), environ);
  // The write end is closed here as well, since read reports the end only once no writer is left.
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  if (spawnError != 0) {
    ::close(pipeEnds[0]);
    return std::nullopt;
  }

  char chunk[4096];
  while (true) {
    const ssize_t n = ::read(pipeEnds[0], chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // With 65000 bytes held, a chunk of 4096 adds only 536. Reading goes on past the limit so that
    // the helper can finish writing.
    const size_t room = outputLimit - std::min(output.size(), outputLimit);
    output.append(chunk, std::min(static_cast<size_t>(n), room));
  }
  ::close(pipeEnds[0]);

  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  // A helper ended by a signal has no exit status to return.
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

}  // namespace lumora
