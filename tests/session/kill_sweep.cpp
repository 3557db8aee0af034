// Kills a playing session with SIGKILL at random moments, and right after a
// losing hand or a new run's first action, on a normal disk and with every
// fsync slowed to 300 ms, then opens the data folder as the next start would
// and checks that its files agree: nothing torn, nothing recorded twice,
// nothing missing, no record beside a run still in play.
//
//   lumora-kill-sweep [ROUNDS]   (default 100: 60 on the normal disk, 40 slowed)
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "persistence/replay_journal.h"
#include "session/run_session.h"

namespace {

std::atomic<int> slowFsyncMs{0};

}  // namespace

// Every fsync the session's writer makes comes through here, so a slow disk
// can be played without one.
extern "C" int fsync(int fd) {
  if (const int ms = slowFsyncMs.load()) ::usleep(static_cast<useconds_t>(ms) * 1000);
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace lumora {
namespace {

namespace fs = std::filesystem;

// The child: plays one card a hand, so runs are lost within a dozen
// actions, and starts the next run at once; it tells the parent through
// `marks` when a hand was just lost ('L') or a new run took its first action ('N').
[[noreturn]] void play(const fs::path& folder, int marks, unsigned seed) {
  RunSession session;
  session.open(folder);
  std::mt19937 random(seed);
  bool fresh = false;
  while (true) {
    // A quick player, not a spinning one: the writer, not the player, is what is tested.
    ::usleep(500);
    const Game& run = session.run();
    if (run.phase == RunPhase::Lost || run.phase == RunPhase::Won) {
      session.start(plainStart(static_cast<uint32_t>(random()), static_cast<RunMode>(random() % 3), Starter::Balanced));
      fresh = true;
      continue;
    }
    if (run.phase == RunPhase::Shop) {
      // The story and the draft are answered before the shop can be left.
      if (run.clubStoryPending()) session.act({ActionKind::Story, 0});
      if (!session.run().draftResolved) session.act({ActionKind::Pass});
      session.act({ActionKind::Next});
    } else if (random() % 5 == 0 && run.discards > 0) {
      session.act({ActionKind::ToggleAt, 1});
      session.act({ActionKind::Discard});
    } else {
      session.act({ActionKind::ToggleAt, static_cast<int>(1 + random() % 3)});
      const bool wasPlaying = session.run().phase == RunPhase::Playing;
      session.act({ActionKind::Play});
      if (wasPlaying && session.run().phase == RunPhase::Lost && ::write(marks, "L", 1) < 0) ::_exit(3);
    }
    if (fresh && ::write(marks, "N", 1) < 0) ::_exit(3);
    fresh = false;
  }
}

// Waits up to `ms` for the child to send `mark`.
bool waitForMark(int marks, char mark, int ms) {
  while (ms > 0) {
    pollfd p{marks, POLLIN, 0};
    if (::poll(&p, 1, 10) > 0) {
      char c = 0;
      if (::read(marks, &c, 1) == 1 && c == mark) return true;
    }
    ms -= 10;
  }
  return false;
}

int failures = 0;

void fail(int round, const std::string& what) {
  std::fprintf(stderr, "round %d: %s\n", round, what.c_str());
  ++failures;
}

// Opens the folder as the next start would and checks what it holds.
void check(const fs::path& folder, int round) {
  RunSession session;
  const SessionOpening opening = session.open(folder);
  if (!opening.runNotice.empty() || !opening.journalNotice.empty() || !opening.historyNotice.empty())
    fail(round, "start-up found damage: " + opening.runNotice + opening.journalNotice + opening.historyNotice);
  if (!session.flush()) fail(round, "start-up could not write what it put right");

  std::set<std::string> ids;
  for (const RunRecord& r : session.history())
    if (!r.runId.empty() && !ids.insert(r.runId).second) fail(round, "run " + r.runId + " recorded twice");
  if (findRecord(session.history(), session.runId()) && !recordedResult(session.run()))
    fail(round, "a record stands beside run " + session.runId() + ", still in play");

  for (const auto& entry : fs::directory_iterator(folder / "replays")) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".tmp")) fail(round, "left " + name);
    if (!name.ends_with(replayExtension)) continue;
    const JournalRead read = readJournal(entry.path());
    if (read.fault != ReplayFault::None || read.damaged || read.cutTail) fail(round, name + " is torn or damaged");
    if (name.starts_with("current")) {
      if (read.replay.runId != session.runId()) fail(round, "a second journal is left: " + name);
      continue;
    }
    if (read.replay.actions.empty()) fail(round, "a replay with no action was filed: " + name);
    const JournalPoint end = endOf(read.replay);
    if (recordedResult(end.run) && !findRecord(session.history(), read.replay.runId))
      fail(round, "the finished run of " + name + " has no record");
  }
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().ends_with(".tmp")) fail(round, "left " + entry.path().filename().string());
}

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
  using namespace lumora;
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 100;
  const fs::path folder = fs::temp_directory_path() / ("lumora-kill-sweep-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  std::mt19937 random(20261231u);
  int markedKills = 0;
  for (int round = 0; round < rounds; ++round) {
    const bool slow = round >= rounds * 3 / 5;
    int marks[2];
    if (::pipe(marks) != 0) return 2;
    const pid_t child = ::fork();
    if (child < 0) return 2;
    if (child == 0) {
      ::close(marks[0]);
      slowFsyncMs = slow ? 300 : 0;
      play(folder, marks[1], static_cast<unsigned>(random() + static_cast<unsigned>(round)));
    }
    ::close(marks[1]);
    // A third of the kills at a random moment, a third right after a losing
    // hand, a third right after a new run's first action.
    const int kind = round % 3;
    const int window = slow ? 1200 : 250;
    bool marked = false;
    if (kind == 0)
      ::usleep(static_cast<useconds_t>(random() % window) * 1000);
    else
      marked = waitForMark(marks[0], kind == 1 ? 'L' : 'N', slow ? 8000 : 3000);
    if (marked) {
      ++markedKills;
      ::usleep(static_cast<useconds_t>(random() % 3000));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(marks[0]);
    check(folder, round);
  }
  // A failing sweep leaves the folder as it found it, to look at.
  if (failures == 0)
    fs::remove_all(folder);
  else
    std::printf("kill sweep: the data folder is left at %s\n", folder.c_str());
  std::printf("kill sweep: %d kills (%d right after a loss or a new run's first action), %d faults\n", rounds,
              markedKills, failures);
  return failures == 0 ? 0 : 1;
}
