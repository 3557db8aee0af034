// The achievements file, written whole and read all or nothing: a damaged
// file is rebuilt from the history, so half of one is worth nothing.
#include "persistence/achievement_file.h"

#include <sstream>

#include "persistence/tokens.h"
#include "platform/files.h"

namespace lumora {

namespace {

// The empty test comes first because `front` must not be called on an empty string. Digits and
// hyphens are allowed after the first letter, so "a-1" passes and "1-a" does not.
bool wellFormedKey(const std::string& key) {
  if (key.empty() || key.front() < 'a' || key.front() > 'z') return false;
  for (char c : key)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  return true;
}

}  // namespace

// Writes each rule's key and not its index, so the file does not depend on the order of the rules.
std::string achievementsText(const std::vector<EarnedAchievement>& earned) {
  std::string text = std::string(achievementsMagic) + ' ' + std::to_string(achievementsVersion) + '\n';
  for (const EarnedAchievement& e : earned)
    text += std::string("earned ") + achievementRules[e.rule].key + ' ' + e.date + '\n';
  return text;
}

bool readAchievements(std::string_view text, std::vector<EarnedAchievement>& earned) {
  std::istringstream in{std::string(text)};
  int version = 0;
  if (!expectWord(in, achievementsMagic) || !readNumber(in, version) || version != achievementsVersion) return false;
  // Entries gather in a local list, so a failure further down leaves the caller's `earned`
  // untouched.
  std::vector<EarnedAchievement> read;
  std::string word;
  while (readToken(in, word)) {
    std::string key, date;
    if (word != "earned" || !readToken(in, key) || !readToken(in, date)) return false;
    if (!wellFormedKey(key) || !isDateStamp(date)) return false;
    const int rule = achievementIndex(key);
    // A well-formed key that matches no rule is skipped without failing the file, and a repeated
    // one keeps its first date.
    if (rule >= 0 && !isEarned(read, rule)) read.push_back({rule, date});
  }
  if (!onlyWhitespaceLeft(in)) return false;
  earned = std::move(read);
  return true;
}

FileLoad loadAchievements(const std::filesystem::path& file, std::vector<EarnedAchievement>& earned) {
  // Cleared up front, so any result other than `Loaded` leaves the list empty.
  earned.clear();
  std::string text;
  if (readSmallFile(file, achievementsSizeLimit, text) && readAchievements(text, earned)) return FileLoad::Loaded;
  return somethingAt(file) ? FileLoad::Unreadable : FileLoad::Absent;
}

}  // namespace lumora
