// Command-line handling of replay, bench, load and stats. Everything that goes to
// standard output is built first and written only once the command succeeded.
#include "tools/sim/commands.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <type_traits>

#include "core/version.h"
#include "persistence/action_script.h"
#include "persistence/run_history.h"
#include "persistence/run_save.h"
#include "tools/sim/bench.h"
#include "tools/sim/ladder.h"
#include "tools/sim/replay.h"
#include "tools/sim/script_file.h"
#include "tools/sim/stats.h"

namespace lumora::sim {

namespace {

// Turns a list of words into one command run and an exit code. runCommand picks the command by its
// first word; replay, bench and ladder walk the rest with Arguments and check numbers with
// parseNumber, while load and stats take exactly one file. A complaint about the words goes
// through badUsage, and a command that has done its work ends in finishOutput, so a failed write
// changes the exit code. Replay has the strictest order: script read and parsed, log opened, run
// played, log put in place, save printed.
constexpr const char* usage =
    "usage: lumora-sim replay [--seed S] [--mode M] [--starter T] [--echo-mult X --echo-fav C] [--tier N] [--log "
    "FILE]\n"
    "                          ACTIONS\n"
    "       lumora-sim bench [--runs N] [--seed S] [--first-run K] [--jobs J] [--tier N] [--player P]\n"
    "       lumora-sim ladder [--runs N] [--jobs J]\n"
    "       lumora-sim load FILE\n"
    "       lumora-sim stats FILE\n"
    "       lumora-sim --help | --version\n";

constexpr const char* help =
    "Plays runs of Lumora Poker without a window.\n"
    "\n"
    "  replay ACTIONS  play the action file ACTIONS (\"-\" reads standard input), print the save file;\n"
    "                  a .lumorareplay file names its own seed, mode, starter and Echo set-up\n"
    "  bench           play runs with the built-in player; print rates, results and a signature\n"
    "  ladder          play the same runs at every tier with both players; print win rates and mean antes\n"
    "  load FILE       print a run save file saved again, or refuse it with exit code 1\n"
    "  stats FILE      print the totals, collection and achievements of a run history file, or refuse it with exit "
    "code 1\n"
    "  --seed S        replay: the run's seed; bench: the first run's seed (default 32491)\n"
    "  --mode M        replay: run mode 0..3, Classic, Daily seed, Relic draft, Echo table (default 0)\n"
    "  --starter T     replay: starter 0..2, Balanced, Planner, Performer (default 0)\n"
    "  --echo-mult X   replay: Echo table target multiplier 1.0..1.8\n"
    "  --echo-fav C    replay: Echo table favoured hand category -1..9\n"
    "  --log FILE      replay: write the action, a tab, 1 or 0, a tab and the message, per action\n"
    "  --runs N        bench: number of runs (default 1000)\n"
    "  --first-run K   bench: play runs K .. K + N - 1 of a larger bench, and print its sums for a merge\n"
    "  --jobs J        bench, ladder: threads playing runs (default: one per core); the results do not depend on it\n"
    "  --tier N        replay, bench: the ladder's tier 0..8 the runs play at (default 0, the house's own rules)\n"
    "  --player P      bench: plain (default) or strong, the player who discards, picks relics and rerolls\n"
    "  --runs N        ladder: runs per tier and player (default 480)\n"
    "  --help          print this help and exit\n"
    "  --version       print the version and exit\n"
    "\n"
    "Exit codes: 0 done, 1 not a valid run save or history, or output failed, 2 bad arguments or action script.\n";

// Returns the exit code, so a caller can report and leave in one statement.
int badUsage(std::ostream& err, const std::string& why) {
  err << "lumora-sim: " << why << '\n' << usage;
  return exitBadInput;
}

// Standard output may be a full disk or a closed pipe: that is a failure too.
int finishOutput(std::ostream& out, std::ostream& err) {
  // Flushed before the test, because a write error may show only when buffered text leaves the
  // program.
  out << std::flush;
  if (out) return exitOk;
  err << "lumora-sim: cannot write to standard output\n";
  return exitRefused;
}

// Every number option goes through here: the whole text is the number (no
// spaces, no '+', nothing after it), finite and within low..high.
template <typename T>
bool parseNumber(const std::string& text, T low, T high, T& value) {
  T parsed{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
  // from_chars stops at the first character that does not fit, so "12x" leaves ptr short of end; a
  // number too large for T, such as 4294967296 for uint32_t, comes back in ec.
  if (text.empty() || ec != std::errc() || ptr != end) return false;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars also reads "inf" and "nan" as floating-point numbers.
    if (!std::isfinite(parsed)) return false;
  }
  // Written so that a NaN fails too.
  if (!(parsed >= low && parsed <= high)) return false;
  // Written only after the last check, so a refused text leaves the caller's default as it was.
  value = parsed;
  return true;
}

// The replay's log. A regular file (or none yet) is replaced whole: the log
// goes to a new file beside it, renamed over it once complete, so a failed
// run leaves the old file as it was. Anything else (a terminal, /dev/null, a
// pipe) is written in place; a pipe nobody reads is refused, not waited on.
class LogFile {
 public:
  // A name still in temporary_ means the log was never put in place, so the unfinished file goes.
  // It is closed first, since some systems will not remove an open file, and the error_code
  // overload keeps the destructor from throwing.
  ~LogFile() {
    if (!temporary_.empty()) {
      file_.close();
      std::error_code ignored;
      std::filesystem::remove(temporary_, ignored);
    }
  }

  // Chooses between the two ways of writing; stream() and commit() then follow that choice by
  // looking at inPlace_. False means the log cannot be written, and the destructor clears up
  // whatever was begun.
  bool open(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    target_ = path;
    // The file a link names is the one replaced, not the link.
    if (fs::is_symlink(target_, ec)) {
      const fs::path resolved = fs::weakly_canonical(target_, ec);
      if (!ec) target_ = resolved;
    }
    const std::optional<FileFacts> facts = factsOfPath(target_.string());
    // A finished log could not be renamed over a folder, so it is refused before the run is
    // played.
    if (facts && facts->folder) return false;
    if (facts && !facts->regular) {
      // Three layers, each using the one before: the descriptor, a stream buffer over it, and the
      // ostream that callers see.
      special_.emplace(target_.string());
      if (special_->fd < 0) return false;
      writer_.emplace(special_->fd);
      inPlace_.emplace(&*writer_);
      return true;
    }
    // Never over a file that is already there.
    for (int n = 0; temporary_.empty() || fs::exists(temporary_, ec); ++n) {
      // For run.log the names tried are run.log.tmp, run.log.tmp1, run.log.tmp2 and so on until
      // one is free. Staying in the target's folder matters, as a rename does not work across file
      // systems.
      temporary_ = target_;
      temporary_ += n == 0 ? std::string(".tmp") : ".tmp" + std::to_string(n);
    }
    file_.open(temporary_, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(file_);
  }

  std::ostream& stream() { return inPlace_ ? *inPlace_ : file_; }

  // Closes the log and puts it in place.
  bool commit() {
    // Text written in place is already where it belongs, so only the flush can fail.
    if (inPlace_) return static_cast<bool>(inPlace_->flush());
    // Closing writes out what is still buffered, so a full disk shows in the stream state before
    // the old log is replaced.
    file_.close();
    if (!file_) return false;
    // No log was opened, so there is nothing to move.
    if (temporary_.empty()) return true;
    std::error_code ec;
    std::filesystem::rename(temporary_, target_, ec);
    if (ec) return false;
    // The file now bears its final name; an empty temporary_ tells the destructor to remove
    // nothing. After a failed rename the name stays set and the file is removed.
    temporary_.clear();
    return true;
  }

 private:
  std::ofstream file_;
  // Written in place; declared in the order they are made, so they go in reverse.
  std::optional<OutputFile> special_;
  std::optional<FileWriter> writer_;
  std::optional<std::ostream> inPlace_;
  // Where the finished log ends up, with a link already resolved.
  std::filesystem::path target_;
  // Name of the unfinished log; empty before open, after a successful commit, and for a log
  // written in place.
  std::filesystem::path temporary_;
};

// Walks "--name value" pairs and at most one positional argument.
class Arguments {
 public:
  explicit Arguments(const std::vector<std::string>& args) : args_(args) {}

  bool done() const { return next_ >= args_.size(); }
  // Does not check the end: call it only while done() is false.
  const std::string& take() { return args_[next_++]; }

 private:
  // A reference, so the list of words must outlive this object.
  const std::vector<std::string>& args_;
  size_t next_ = 1;  // args[0] is the command
};

// Leaves through many early returns. Faults in the words or the script return before the log is
// opened, so they leave an existing log alone; a log that cannot be put in place returns
// exitRefused before the save is printed.
int replayCommand(const std::vector<std::string>& args, std::istream& in, int inputFile, std::ostream& out,
                  std::ostream& err) {
  RunSetup setup;
  bool setupGiven = false;
  std::optional<std::string> logPath;
  std::optional<std::string> scriptPath;

  Arguments list(args);
  while (!list.done()) {
    const std::string option = list.take();
    // A bare "-" fails this test and is taken as the script name, meaning standard input.
    if (option.size() > 2 && option.starts_with("--")) {
      if (list.done()) return badUsage(err, quoteInput(option) + " needs a value");
      // Taken whatever it looks like, so "--echo-fav -1" works.
      const std::string value = list.take();
      int number = 0;
      double real = 0.0;
      // Remembers that an option other than --log was given; a replay file is refused later if so.
      setupGiven = setupGiven || option != "--log";
      if (option == "--seed") {
        // The type is spelled out because 0 and UINT32_MAX have different types, from which T
        // could not be deduced.
        if (!parseNumber<uint32_t>(value, 0, UINT32_MAX, setup.seed))
          return badUsage(err, "--seed takes a number 0..4294967295");
      } else if (option == "--mode") {
        if (!parseNumber(value, 0, 3, number)) return badUsage(err, "--mode takes 0..3");
        setup.mode = static_cast<RunMode>(number);
      } else if (option == "--starter") {
        if (!parseNumber(value, 0, 2, number)) return badUsage(err, "--starter takes 0..2");
        setup.starter = static_cast<Starter>(number);
      } else if (option == "--echo-mult") {
        if (!parseNumber(value, 1.0, 1.8, real)) return badUsage(err, "--echo-mult takes 1.0..1.8");
        setup.echoMultiplier = real;
      } else if (option == "--echo-fav") {
        if (!parseNumber(value, -1, 9, number)) return badUsage(err, "--echo-fav takes -1..9");
        setup.echoFavored = number;
      } else if (option == "--tier") {
        if (!parseNumber(value, 0, maxTier, setup.tier)) return badUsage(err, "--tier takes 0..8");
      } else if (option == "--log") {
        logPath = value;
      } else {
        return badUsage(err, "unknown option " + quoteInput(option));
      }
    } else if (!scriptPath) {
      scriptPath = option;
    } else {
      return badUsage(err, "one action file only");
    }
  }
  // Rules that join several options wait until the words are used up, so --echo-mult 1.5 may stand
  // before --mode 3.
  if (!scriptPath) return badUsage(err, "replay needs an action file (\"-\" for standard input)");
  // The Echo table set-up takes the strongest build's strength, and its favoured hand with it.
  if ((setup.echoMultiplier || setup.echoFavored) && setup.mode != RunMode::EchoTable)
    return badUsage(err, "--echo-mult and --echo-fav need --mode 3");
  if (setup.echoFavored && !setup.echoMultiplier) return badUsage(err, "--echo-fav needs --echo-mult");

  // 1. Measure the script where it is a regular file, then read and check it
  //    whole before anything is played.
  std::optional<InputFile> file;
  // Declared out here because script may point into this chain, which has to last until the text
  // has been read.
  std::optional<FileReader> fileReader;
  std::optional<std::istream> fileStream;
  std::istream* script = &in;
  // Kept apart from scriptFacts: with a named script, standard input may still be redirected from
  // another file that the log must not overwrite.
  const std::optional<FileFacts> inputFacts = inputFile >= 0 ? factsOf(inputFile) : std::nullopt;
  std::optional<FileFacts> scriptFacts = inputFacts;
  if (*scriptPath != "-") {
    file.emplace(*scriptPath);
    // Asked of the open descriptor, not the path, so the facts belong to the very file that is
    // read.
    scriptFacts = file->fd >= 0 ? factsOf(file->fd) : std::nullopt;
    if (!scriptFacts) {
      err << "lumora-sim: cannot read " << quoteInput(*scriptPath) << '\n';
      return exitBadInput;
    }
    // A named FIFO, device or folder could block or never end: standard
    // input ("-") is the way to pipe a script in.
    if (!scriptFacts->regular) {
      err << "lumora-sim: " << quoteInput(*scriptPath) << " is not a regular file\n";
      return exitBadInput;
    }
    fileReader.emplace(file->fd);
    fileStream.emplace(&*fileReader);
    script = &*fileStream;
  }
  // Only a regular file can be measured ahead. The limit itself passes: 16777216 bytes are
  // accepted, one more is refused.
  if (scriptFacts && scriptFacts->regular && scriptFacts->remaining > maxScriptBytes) {
    err << "lumora-sim: " << quoteInput(*scriptPath) << ": the script is larger than " << maxScriptBytes << " bytes\n";
    return exitBadInput;
  }
  if (logPath) {
    // A log that does not exist yet has no facts and cannot clash with an input.
    if (const std::optional<FileFacts> logFacts = factsOfPath(*logPath)) {
      const bool overScript = scriptFacts && scriptFacts->regular && logFacts->sameFileAs(*scriptFacts);
      const bool overInput = inputFacts && inputFacts->regular && logFacts->sameFileAs(*inputFacts);
      // With "-" both tests can hold for one file; the message then calls it the action script.
      if (overScript || overInput) {
        err << "lumora-sim: --log " << quoteInput(*logPath)
            << (overScript ? " is the action script" : " is the file on standard input")
            << "; the log would write over it\n";
        return exitBadInput;
      }
    }
  }
  // A replay file names its own run; a bare action file takes the options.
  std::vector<ScriptLine> actions;
  std::string error;
  std::string text;
  std::string readError;
  bool parsed = readScriptText(*script, text, readError, error);
  // Decided by the text and not the file's name, so a replay file may also come through standard
  // input.
  const bool replayFile = parsed && looksLikeReplay(text);
  std::optional<Game> opening;
  if (replayFile) {
    if (setupGiven)
      return badUsage(err, "a replay file sets its own run: no --seed, --mode, --starter, --echo-* or --tier");
    Replay file;
    const ReplayRead read = parseReplay(text, file);
    parsed = read.fault == ReplayFault::None;
    error = read.error;
    // A resumed journal starts at its first checkpoint, not at the deal.
    if (parsed) opening = openingOf(file);
    // Comes after openingOf, which takes the whole replay; the move empties its list of actions.
    actions = std::move(file.actions);
  } else if (parsed) {
    parsed = parseActionLines(text, 1, actions, error);
  }
  // A read error is reported only if the text that was read parsed, so a fault in the text itself
  // is named first.
  if (parsed && !readError.empty()) {
    parsed = false;
    error = readError;
  }
  if (!parsed) {
    err << "lumora-sim: " << quoteInput(*scriptPath) << ": " << error << '\n';
    return exitBadInput;
  }

  // 2. Play it, logging if asked.
  LogFile log;
  if (logPath && !log.open(*logPath)) {
    err << "lumora-sim: cannot write " << quoteInput(*logPath) << '\n';
    return exitBadInput;
  }
  // Only a replay file fills opening; a bare action file starts from the options, or from their
  // defaults.
  Game game = opening ? std::move(*opening) : startRun(setup);
  replay(game, actions, logPath ? &log.stream() : nullptr, replayFile);
  // Before anything is printed, so a log that fails leaves standard output empty.
  if (logPath && !log.commit()) {
    err << "lumora-sim: cannot write " << quoteInput(*logPath) << '\n';
    return exitRefused;
  }

  // 3. Print the save text.
  out << saveText(game);
  return finishOutput(out, err);
}

// Takes name and value pairs only: a lone word, as in "bench 100", is refused for lacking a value.
// Options not given keep the defaults of BenchConfig.
int benchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  BenchConfig config;
  Arguments list(args);
  while (!list.done()) {
    const std::string option = list.take();
    if (list.done()) return badUsage(err, quoteInput(option) + " needs a value");
    const std::string value = list.take();
    if (option == "--runs") {
      if (!parseNumber(value, 1, 100000000, config.runs)) return badUsage(err, "--runs takes 1..100000000");
    } else if (option == "--seed") {
      if (!parseNumber<uint32_t>(value, 0, UINT32_MAX, config.seed))
        return badUsage(err, "--seed takes a number 0..4294967295");
    } else if (option == "--first-run") {
      // With the limit on --runs, the highest index stays below 2000000000 + 100000000 =
      // 2100000000, which fits a 32-bit int (at most 2147483647).
      if (!parseNumber(value, 0, 2000000000, config.firstRun)) return badUsage(err, "--first-run takes 0..2000000000");
      // Set even for --first-run 0, since the first shard must print its sums for the merge too.
      config.shard = true;
    } else if (option == "--jobs") {
      // 0, one thread per core, is the default and cannot be asked for by number.
      if (!parseNumber(value, 1, 256, config.jobs)) return badUsage(err, "--jobs takes 1..256");
    } else if (option == "--tier") {
      if (!parseNumber(value, 0, maxTier, config.tier)) return badUsage(err, "--tier takes 0..8");
    } else if (option == "--player") {
      if (value != "plain" && value != "strong") return badUsage(err, "--player takes plain or strong");
      config.strong = value == "strong";
    } else {
      return badUsage(err, "unknown option " + quoteInput(option));
    }
  }
  // The bench is complete before printBench starts, so a run that throws prints no partial table.
  printBench(runBench(config), out);
  return finishOutput(out, err);
}

// Offers no --seed: the ladder's seed is fixed in LadderConfig, so two ladders with equal --runs
// play the same seeds.
int ladderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  LadderConfig config;
  Arguments list(args);
  while (!list.done()) {
    const std::string option = list.take();
    if (list.done()) return badUsage(err, quoteInput(option) + " needs a value");
    const std::string value = list.take();
    if (option == "--runs") {
      if (!parseNumber(value, 1, 1000000, config.runs)) return badUsage(err, "--runs takes 1..1000000");
    } else if (option == "--jobs") {
      if (!parseNumber(value, 1, 256, config.jobs)) return badUsage(err, "--jobs takes 1..256");
    } else {
      return badUsage(err, "unknown option " + quoteInput(option));
    }
  }
  printLadder(runLadder(config), out);
  return finishOutput(out, err);
}

// Prints the loaded run as saveText writes it, not the bytes of the file.
int loadCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) return badUsage(err, "load takes one file");
  // Only a target for loadRun to fill; it is printed only after a successful load.
  Game game(1);
  bool loaded = false;
  try {
    loaded = loadRun(game, args[1]);
  } catch (const std::exception&) {
    // A read error (a folder, a failing disk) can escape the save reader.
    loaded = false;
  }
  if (!loaded) {
    err << "not a valid run save\n";
    return exitRefused;
  }
  out << saveText(game);
  return finishOutput(out, err);
}

int statsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) return badUsage(err, "stats takes one file");
  HistoryRead read;
  bool loaded = false;
  try {
    // Every result other than Loaded counts as a refusal, with the same message.
    loaded = loadHistory(args[1], read) == FileLoad::Loaded;
  } catch (const std::exception&) {
    loaded = false;
  }
  if (!loaded) {
    err << "not a valid run history\n";
    return exitRefused;
  }
  // Damaged lines cost only themselves: said on the side, the rest counted.
  if (const std::string notice = historyReadNotice(read); !notice.empty()) err << notice << '\n';
  // Damaged lines do not change the exit code: with a notice on err the command still ends in
  // exitOk if its output can be written.
  printHistoryTotals(read.records, out);
  return finishOutput(out, err);
}

}  // namespace

// Looks at the first word only, so --help counts just there: "replay --help" is an option without
// a value and is refused. Only replay needs in and inputFile.
int runCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
               int inputFile) {
  if (args.empty()) return badUsage(err, "no command");
  if (args[0] == "--help") {
    out << usage << help << std::flush;
    return out ? exitOk : exitRefused;
  }
  if (args[0] == "--version") {
    out << "lumora-sim " << programVersion << '\n' << std::flush;
    return out ? exitOk : exitRefused;
  }
  if (args[0] == "replay") return replayCommand(args, in, inputFile, out, err);
  if (args[0] == "bench") return benchCommand(args, out, err);
  if (args[0] == "ladder") return ladderCommand(args, out, err);
  if (args[0] == "load") return loadCommand(args, out, err);
  if (args[0] == "stats") return statsCommand(args, out, err);
  return badUsage(err, "unknown command " + quoteInput(args[0]));
}

}  // namespace lumora::sim
