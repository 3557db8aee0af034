// Run records: built from a finished run, written one line each, read back
// line by line so one damaged record costs only itself.
#include "persistence/run_history.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/relics.h"
#include "persistence/run_id.h"
#include "persistence/tokens.h"
#include "platform/files.h"

namespace lumora {

namespace {

// The position in this list is the number of the RunResult: readResult casts it and recordLine
// looks it up. The order must follow the enum, or stored lines would change their meaning.
constexpr std::array<const char*, 3> resultWords{"lost", "won", "endless"};
// Also bounds money and discards. noteAction stops counting here and the readers refuse anything
// above it, so a log that reaches the cap still reads back.
constexpr int64_t actionCap = 1'000'000'000'000LL;
constexpr int purchaseCap = 1'000'000;

// "20261215T114500Z": the stamp of keptFileStamp, digits where digits belong.
bool validStamp(const std::string& s) {
  // The length is tested first, so the fixed positions after it exist. Only the shape is checked,
  // not whether the month or hour is a real one.
  if (s.size() != 16 || s[8] != 'T' || s[15] != 'Z') return false;
  for (size_t i = 0; i < 15; ++i)
    if (i != 8 && (s[i] < '0' || s[i] > '9')) return false;
  return true;
}

// Both ends are included. Smaller integer types widen to 64 bits on the way in, so one check
// serves them all.
bool within(int64_t value, int64_t low, int64_t high) {
  return value >= low && value <= high;
}

// Matches the word against resultWords; an unknown word leaves `result` as it was.
bool readResult(std::istream& in, RunResult& result) {
  std::string word;
  if (!readToken(in, word)) return false;
  for (size_t r = 0; r < resultWords.size(); ++r)
    if (word == resultWords[r]) {
      result = static_cast<RunResult>(r);
      return true;
    }
  return false;
}

bool readBlinds(std::istream& in, std::vector<BlindScore>& blinds) {
  size_t count = 0;
  // The count is checked before the resize, so a damaged number cannot ask for a huge vector.
  if (!readNumber(in, count) || count > recordBlindLimit) return false;
  blinds.resize(count);
  for (BlindScore& b : blinds) {
    if (!readNumber(in, b.ante) || !readNumber(in, b.blind) || !readNumber(in, b.score) || !readNumber(in, b.target))
      return false;
    if (!within(b.ante, 1, anteCap) || !within(b.blind, 0, 2) || b.score < 0 || b.target < 0) return false;
  }
  return true;
}

bool readRelics(std::istream& in, std::vector<int>& owned) {
  size_t count = 0;
  if (!readNumber(in, count) || count > recordRelicLimit) return false;
  owned.resize(count);
  // An id is a position in the relics table, so the last one allowed is the table's size less one.
  for (int& id : owned)
    if (!readNumber(in, id) || !within(id, 0, static_cast<int64_t>(relics.size()) - 1)) return false;
  return true;
}

// The line carries no count for these: exactly N numbers are taken, so writeCounts and this must
// work on arrays of the same size.
template <size_t N>
bool readCounts(std::istream& in, std::array<int, N>& counts, int high) {
  for (int& c : counts)
    if (!readNumber(in, c) || !within(c, 0, high)) return false;
  return true;
}

// Each number brings its own leading space, so the list can follow straight after the token before
// it.
template <size_t N>
void writeCounts(std::ostream& out, const std::array<int, N>& counts) {
  for (int c : counts) out << ' ' << c;
}

// "more DISCARDS BOUGHT... UPGRADES... REPLIES...": what records and logs
// keep for the collection, after the word that `more` was read as.
bool readMore(std::istream& in, int64_t& discards, std::array<int, relicCount>& bought,
              std::array<int, upgradeKindCount>& upgrades) {
  // Discards may be -1, which readLogLine uses for a log from before they were counted. A failure
  // can leave the outputs partly filled; both callers then drop what they were filling.
  return readNumber(in, discards) && within(discards, -1, actionCap) && readCounts(in, bought, purchaseCap) &&
         readCounts(in, upgrades, purchaseCap);
}

// Takes the fields in the order recordLine writes them, so the two change together. On failure `r`
// may be half filled: readHistory gives each line a fresh record and keeps it only on success.
bool readRecord(std::string_view line, RunRecord& r) {
  std::istringstream in{std::string(line)};
  int mode = 0, starter = 0;
  if (!expectWord(in, "run") || !readToken(in, r.date) || !validStamp(r.date)) return false;
  if (!readNumber(in, r.seed) || !readNumber(in, mode) || !readNumber(in, starter) || !readNumber(in, r.echoFavored) ||
      !readReal(in, r.echoMultiplier))
    return false;
  // The numbers are checked before they become enums because totalsOf uses mode and starter as
  // array positions.
  if (!within(mode, 0, modeCount - 1) || !within(starter, 0, starterCount - 1) ||
      !within(r.echoFavored, -1, categoryCount - 1) || !std::isfinite(r.echoMultiplier) || r.echoMultiplier <= 0)
    return false;
  r.mode = static_cast<RunMode>(mode);
  r.starter = static_cast<Starter>(starter);
  if (!readResult(in, r.result) || !readNumber(in, r.ante) || !readNumber(in, r.blind) ||
      !readNumber(in, r.bestCategory) || !readNumber(in, r.bestScore) || !readNumber(in, r.runScore) ||
      !readNumber(in, r.moneyEarned) || !readNumber(in, r.actions))
    return false;
  if (!within(r.ante, 1, anteCap) || !within(r.blind, 0, 2) || !within(r.bestCategory, -1, categoryCount - 1) ||
      r.bestScore < 0 || r.runScore < 0 || !within(r.moneyEarned, 0, actionCap) || !within(r.actions, 0, actionCap))
    return false;
  if (!readBlinds(in, r.blinds) || !readRelics(in, r.relics)) return false;
  for (int& plays : r.categoryPlays)
    if (!readNumber(in, plays) || plays < 0) return false;
  // Records written before runs had ids end here; the id sits before the
  // end word so that a line cut after the id still reads as cut.
  std::string word;
  // `word` is the next word not yet dealt with. Each optional part that is present reads itself
  // and then fetches the word after it, so the parts may be missing but not swapped: id, tier,
  // more, end.
  if (!readToken(in, word)) return false;
  if (word == "id") {
    if (!readToken(in, r.runId) || !isRunId(r.runId)) return false;
    if (!readToken(in, word)) return false;
  }
  // Records from before the ladder have no tier: they were played at tier 0.
  if (word == "tier") {
    // The lowest tier accepted is 1, since recordLine leaves tier 0 out altogether.
    if (!readNumber(in, r.tier) || !within(r.tier, 1, maxTier)) return false;
    if (!readToken(in, word)) return false;
  }
  // Remembers whether the line had these figures, so that recordLine writes an older record back
  // without them.
  r.noted = word == "more";
  if (r.noted) {
    if (!readMore(in, r.discards, r.relicsBought, r.upgradesBought) || !readCounts(in, r.storyChoices, 2)) return false;
    if (!readToken(in, word)) return false;
  }
  // The end word shows the line is whole. A line cut inside its last number, 120 left as 12, would
  // still give a number, but no "end" follows it.
  return word == "end" && onlyWhitespaceLeft(in);
}

}  // namespace

// Taken just before an action, for noteAction to compare with the game after it. It copies only
// the values that comparison needs.
RunPoint runPoint(const Game& game) {
  uint32_t sold = 0;
  // Slot i sets bit i: slots 0 and 2 sold give 1 + 4 = 5. The mask has 32 bits, and a shift by 32
  // or more would be undefined, so later slots are left out.
  for (size_t i = 0; i < game.offers.size() && i < 32; ++i)
    if (game.offers[i].sold) sold |= 1u << i;
  return RunPoint{game.phase, game.ante, game.blind, game.target(), game.cash, game.bestHand, game.discardsUsed, sold};
}

// Learns what happened from the difference between the two states, so it needs one call per action
// with a point taken right before it. Over two actions at once, a gain and a purchase would partly
// cancel out.
void noteAction(RunLog& log, const RunPoint& before, const Game& after) {
  log.actions = std::min(log.actions + 1, actionCap);
  // Counts what came in, not the balance: cash from 4 to 10 adds 6, and from 10 to 3 takes nothing
  // away.
  if (after.cash > before.cash) log.moneyEarned = std::min(log.moneyEarned + (after.cash - before.cash), actionCap);
  // Only a strictly better hand changes the category, so a tie keeps the earlier one.
  if (after.bestHand > before.bestHand) log.bestCategory = after.lastScore.category;
  // A negative count means unknown and stays so, as counting on from it would pass off a part as
  // the total. Only a rise of exactly one counts; a counter set back for a new blind adds nothing.
  if (log.discards >= 0 && after.discardsUsed == before.discardsUsed + 1)
    log.discards = std::min(log.discards + 1, actionCap);
  // A purchase leaves its slot sold; a reroll or a new shop brings unsold ones.
  for (size_t i = 0; i < after.offers.size() && i < 32; ++i) {
    const Offer& offer = after.offers[i];
    // Counts a slot only at the action that sold it. With soldOffers at 5 and slots 0, 1 and 2 now
    // sold, only slot 1 is new, because 5 & 2 is 0.
    if (!offer.sold || (before.soldOffers & (1u << i)) != 0) continue;
    if (offer.kind == OfferKind::Relic && offer.value >= 0 && offer.value < relicCount)
      log.relicsBought[offer.value] = std::min(log.relicsBought[offer.value] + 1, purchaseCap);
    if (offer.kind == OfferKind::DeckUpgrade && offer.value >= 0 && offer.value < upgradeKindCount)
      log.upgradesBought[offer.value] = std::min(log.upgradesBought[offer.value] + 1, purchaseCap);
  }
  // The hand that ends a blind, cleared or lost, leaves the table with its score.
  if (before.phase == RunPhase::Playing && after.phase != RunPhase::Playing) {
    // Ante, blind and target come from before, as the action may already have moved the game on;
    // the score comes from after, as it includes the last hand.
    log.blinds.push_back({before.ante, before.blind, after.roundScore, before.target});
    // Drops the oldest blind, which keeps the list within what readBlinds accepts.
    if (log.blinds.size() > recordBlindLimit) log.blinds.erase(log.blinds.begin());
  }
}

// For a run that is given up for another one. A won run counts as won even if it is marked
// endless; a lost run, or an ordinary one still in play, gives nothing.
std::optional<RunResult> resultIfReplaced(const Game& game) {
  if (game.phase == RunPhase::Won) return RunResult::Won;
  if (game.endless && game.phase != RunPhase::Lost) return RunResult::Endless;
  return std::nullopt;
}

// A loss in endless play came after a win, so it gets its own result, which totalsOf and
// unlockedTier both count as won.
RunResult resultOfLoss(const Game& game) {
  return game.endless ? RunResult::Endless : RunResult::Lost;
}

// Joins the game's final state with what only the log has followed along the way, such as money
// earned and blinds played. The run id is not filled in here.
RunRecord makeRecord(const Game& game, const RunLog& log, RunResult result, std::string date) {
  RunRecord r;
  r.date = std::move(date);
  r.seed = game.seed;
  r.mode = game.mode;
  r.starter = game.starter;
  r.echoFavored = game.echoFavored;
  r.echoMultiplier = game.echoMultiplier;
  r.result = result;
  r.ante = game.ante;
  r.blind = game.blind;
  r.bestCategory = log.bestCategory;
  r.bestScore = game.bestHand;
  r.runScore = game.runScore;
  r.blinds = log.blinds;
  // Cut to the limit because readRelics refuses a longer list, and with it the whole record.
  r.relics.assign(game.ownedRelics.begin(), game.ownedRelics.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                           game.ownedRelics.size(), recordRelicLimit)));
  r.categoryPlays = game.categoryPlays;
  r.moneyEarned = log.moneyEarned;
  r.actions = log.actions;
  r.tier = game.tier;
  r.discards = log.discards;
  r.relicsBought = log.relicsBought;
  r.upgradesBought = log.upgradesBought;
  r.storyChoices = game.storyChoices;
  return r;
}

// Records run from oldest to newest, so the surplus goes from the front. The returned number is
// what addRecordToText needs to drop the same records from the text.
size_t addRecord(std::vector<RunRecord>& records, RunRecord record) {
  records.push_back(std::move(record));
  const size_t dropped = records.size() > historyLimit ? records.size() - historyLimit : 0;
  records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(dropped));
  return dropped;
}

// A record with a known id replaces the old one in its place, so the order stays and the call
// gives false; true means it was added at the end.
bool putRecord(std::vector<RunRecord>& records, RunRecord record) {
  // Records without an id must not match each other, or one old run would overwrite another.
  if (!record.runId.empty()) {
    for (RunRecord& kept : records)
      if (kept.runId == record.runId) {
        kept = std::move(record);
        return false;
      }
  }
  addRecord(records, std::move(record));
  return true;
}

// The pointer leads into the vector, so it holds only until the records are next changed.
const RunRecord* findRecord(const std::vector<RunRecord>& records, std::string_view runId) {
  if (runId.empty()) return nullptr;
  for (const RunRecord& r : records)
    if (r.runId == runId) return &r;
  return nullptr;
}

// Brings the file's text up to date without writing every record anew; `dropped` is the number
// addRecord returned.
void addRecordToText(std::string& text, const RunRecord& record, size_t dropped) {
  if (text.empty()) text = historyText({});
  // The oldest records follow the version line.
  const size_t first = text.find('\n') + 1;
  size_t end = first;
  // Each turn moves `end` past one line. With 2 dropped it stops after the second record, and the
  // erase takes everything from `first` up to there; with 0 it takes nothing.
  for (size_t i = 0; i < dropped && end < text.size(); ++i) {
    const size_t next = text.find('\n', end);
    end = next == std::string::npos ? text.size() : next + 1;
  }
  text.erase(first, end - first);
  text += recordLine(record);
  text += '\n';
}

std::string recordLine(const RunRecord& r) {
  std::ostringstream s;
  // 17 significant digits are enough for any double to read back as the same value; the stream's
  // usual 6 are not.
  s.precision(17);
  s << "run " << r.date << ' ' << r.seed << ' ' << numberOf(r.mode) << ' ' << numberOf(r.starter) << ' '
    << r.echoFavored << ' ' << r.echoMultiplier << ' ' << resultWords[static_cast<size_t>(r.result)] << ' ' << r.ante
    << ' ' << r.blind << ' ' << r.bestCategory << ' ' << r.bestScore << ' ' << r.runScore << ' ' << r.moneyEarned << ' '
    << r.actions << ' ' << r.blinds.size();
  for (const BlindScore& b : r.blinds) s << ' ' << b.ante << ' ' << b.blind << ' ' << b.score << ' ' << b.target;
  s << ' ' << r.relics.size();
  for (int id : r.relics) s << ' ' << id;
  for (int plays : r.categoryPlays) s << ' ' << plays;
  // An empty id is left out with its word, or the reader would take the next word for the id.
  if (!r.runId.empty()) s << " id " << r.runId;
  // Tier 0 writes nothing, so its lines stay as they were before the ladder.
  if (r.tier > 0) s << " tier " << r.tier;
  if (r.noted) {
    s << " more " << r.discards;
    writeCounts(s, r.relicsBought);
    writeCounts(s, r.upgradesBought);
    writeCounts(s, r.storyChoices);
  }
  s << " end";
  return s.str();
}

// The form readLogLine reads, without a line feed. Unknown discards are written as -1, so they
// stay unknown after reading.
std::string logLine(const RunLog& log) {
  std::string line = "log " + std::to_string(log.bestCategory) + ' ' + std::to_string(log.moneyEarned) + ' ' +
                     std::to_string(log.actions) + ' ' + std::to_string(log.blinds.size());
  for (const BlindScore& b : log.blinds)
    line += ' ' + std::to_string(b.ante) + ' ' + std::to_string(b.blind) + ' ' + std::to_string(b.score) + ' ' +
            std::to_string(b.target);
  line += " more " + std::to_string(log.discards);
  for (int c : log.relicsBought) line += ' ' + std::to_string(c);
  for (int c : log.upgradesBought) line += ' ' + std::to_string(c);
  return line;
}

bool readLogLine(std::string_view line, RunLog& log) {
  if (line.size() > maxLogLineBytes || line.find('\n') != std::string_view::npos) return false;
  std::istringstream in{std::string(line)};
  // Filled apart from `log`, which changes only once the whole line has proved good.
  RunLog read;
  if (!expectWord(in, "log") || !readNumber(in, read.bestCategory) || !readNumber(in, read.moneyEarned) ||
      !readNumber(in, read.actions))
    return false;
  if (!within(read.bestCategory, -1, categoryCount - 1) || !within(read.moneyEarned, 0, actionCap) ||
      !within(read.actions, 0, actionCap))
    return false;
  if (!readBlinds(in, read.blinds)) return false;
  // A journal written before the collection's figures were noted ends here.
  std::string word;
  // Set before the optional part is tried: an older line keeps -1 for unknown, while a newer one
  // overwrites it.
  read.discards = -1;
  // The line may end after the blinds. If anything follows, it must be "more" with every count,
  // and nothing after that.
  if (readToken(in, word) && (word != "more" || !readMore(in, read.discards, read.relicsBought, read.upgradesBought) ||
                              !onlyWhitespaceLeft(in)))
    return false;
  log = std::move(read);
  return true;
}

// No records give the version line alone, which is how addRecordToText starts an empty text.
std::string historyText(const std::vector<RunRecord>& records) {
  std::string text = std::string(historyMagic) + ' ' + std::to_string(historyVersion) + '\n';
  for (const RunRecord& r : records) text += recordLine(r) + '\n';
  return text;
}

// Fails only when the version line is missing or different, and then leaves `read` alone. Damaged
// records do not fail the reading; they are counted and left out.
bool readHistory(std::string_view text, HistoryRead& read) {
  HistoryRead result;
  bool first = true;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    // Tells damage from a cut: a bad line with its line feed was written whole and is skipped, one
    // without it was cut short. A last line that lacks only the line feed still counts if it reads
    // up to its end word.
    const bool ended = end != std::string_view::npos;
    std::string_view line = text.substr(0, end);
    text = ended ? text.substr(end + 1) : std::string_view();
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      if (line != std::string(historyMagic) + ' ' + std::to_string(historyVersion)) return false;
      first = false;
      continue;
    }
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    RunRecord record;
    if (readRecord(line, record))
      result.records.push_back(std::move(record));
    else if (ended)
      ++result.skipped;
    else
      result.cut = true;  // a write stopped short: only the end of the file is cut
  }
  // Still waiting for the version line means the text was empty.
  if (first) return false;
  // A file that grew past the limit by hand keeps its newest records.
  if (result.records.size() > historyLimit)
    result.records.erase(result.records.begin(), result.records.end() - static_cast<std::ptrdiff_t>(historyLimit));
  read = std::move(result);
  return true;
}

FileLoad loadHistory(const std::filesystem::path& file, HistoryRead& read) {
  // Cleared first, so the caller gets an empty history unless the result is Loaded.
  read = HistoryRead{};
  std::string text;
  if (readSmallFile(file, historySizeLimit, text) && readHistory(text, read)) return FileLoad::Loaded;
  // A file that is there but too large, or has another version line, counts as unreadable and not
  // as absent.
  return somethingAt(file) ? FileLoad::Unreadable : FileLoad::Absent;
}

// Empty when nothing was lost. Two skipped records and a cut give both sentences with a space
// between them.
std::string historyReadNotice(const HistoryRead& read) {
  std::string notice;
  if (read.skipped == 1) notice = "1 damaged record was left out.";
  if (read.skipped > 1) notice = std::to_string(read.skipped) + " damaged records were left out.";
  if (read.cut) notice += std::string(notice.empty() ? "" : " ") + "The last record was cut short and left out.";
  return notice;
}

HistoryTotals totalsOf(const std::vector<RunRecord>& records) {
  HistoryTotals totals;
  const auto count = [](RunTotals& t, const RunRecord& r) {
    t.runs += 1;
    if (r.result != RunResult::Lost) t.wins += 1;
    t.bestAnte = std::max(t.bestAnte, r.ante);
    // The first run is taken whatever it scored, so a best hand of 0 still brings its category
    // along.
    if (t.runs == 1 || r.bestScore > t.bestHand) {
      t.bestHand = r.bestScore;
      t.bestHandCategory = r.bestCategory;
    }
    if (r.result == RunResult::Endless) t.longestEndless = std::max(t.longestEndless, r.ante);
  };
  for (const RunRecord& r : records) {
    count(totals.all, r);
    // Mode and starter are used as positions unchecked here; readRecord has already refused
    // numbers out of range for records from a file.
    count(totals.byMode[static_cast<size_t>(r.mode)], r);
    count(totals.byStarter[static_cast<size_t>(r.starter)], r);
    count(totals.byTier[static_cast<size_t>(clampTier(r.tier))], r);
    for (int c = 0; c < categoryCount; ++c) totals.plays[c] += r.categoryPlays[c];
  }
  return totals;
}

// Each mode climbs separately: a win at tier 2 opens tier 3, as far as clampTier lets it. Without
// a win only tier 0 is open.
int unlockedTier(const std::vector<RunRecord>& records, RunMode mode) {
  int open = 0;
  for (const RunRecord& r : records)
    if (r.mode == mode && r.result != RunResult::Lost) open = std::max(open, clampTier(r.tier + 1));
  return open;
}

std::string resultText(const RunRecord& r) {
  switch (r.result) {
    case RunResult::Won:
      return "Won";
    case RunResult::Endless:
      return "Endless, reached ante " + std::to_string(r.ante);
    case RunResult::Lost:
    default: {
      const char* names[] = {"Small Blind", "Big Blind", "Boss Blind"};
      return "Lost at ante " + std::to_string(r.ante) + ", " + names[std::clamp(r.blind, 0, 2)];
    }
  }
}

bool isDateStamp(const std::string& stamp) {
  return validStamp(stamp);
}

// "20261215T114500Z" becomes "2026-12-15 11:45", without the seconds. replayOfRun takes the first
// 10 characters as the day, so the date must stay in front. Text that is no stamp comes back
// unchanged.
std::string recordDateText(const std::string& s) {
  if (!validStamp(s)) return s;
  return s.substr(0, 4) + '-' + s.substr(4, 2) + '-' + s.substr(6, 2) + ' ' + s.substr(9, 2) + ':' + s.substr(11, 2);
}

}  // namespace lumora
