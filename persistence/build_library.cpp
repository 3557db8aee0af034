// Library and share files: reading all or nothing, writing safely, and
// keeping the eight strongest distinct builds.
#include "persistence/build_library.h"

#include <locale>
#include <optional>
#include <sstream>

#include "persistence/tokens.h"
#include "platform/files.h"

namespace lumora {

namespace {

// Keeps a small list of distinct builds and moves builds between memory and text files. Reading
// takes the whole file under a size limit, parses it into a local copy and hands that over only
// once everything is accepted, so a failure leaves the caller's data as it was. Writing forms the
// complete text first and then replaces the file. add turns away invalid and duplicate builds, and
// libraryText checks count and validity again, because the list is public and can be changed
// without add.
bool sameCard(const Card& a, const Card& b) {
  return a.rank == b.rank && a.suit == b.suit && a.foil == b.foil && a.wild == b.wild;
}

}  // namespace

// Order matters: the same relics in other slots, or the same cards under other ids, make a
// different build.
bool sameBuild(const BuildProfile& a, const BuildProfile& b) {
  if (a.seed != b.seed || a.mode != b.mode || a.blindsReached != b.blindsReached || a.runScore != b.runScore ||
      a.relics != b.relics || a.handLevels != b.handLevels || a.categoryPlays != b.categoryPlays)
    return false;
  for (int id = 0; id < deckSize; ++id)
    if (!sameCard(a.cards[id], b.cards[id])) return false;
  return true;
}

bool readLibrary(std::istream& in, std::vector<BuildProfile>& profiles) {
  int version = 0;
  uint64_t count = 0;
  // The count is bounded before the vector is sized, so a huge number in the text reserves no
  // memory.
  if (!expectWord(in, "LUMORA_LIBRARY") || !readNumber(in, version) || version != 1 || !readNumber(in, count) ||
      count > libraryCapacity)
    return false;
  std::vector<BuildProfile> read(static_cast<size_t>(count));
  for (BuildProfile& p : read)
    if (!readProfile(in, p)) return false;
  // Text after the announced profiles fails the whole file: a count of 2 followed by three
  // profiles is refused.
  if (!onlyWhitespaceLeft(in)) return false;
  profiles = std::move(read);
  return true;
}

bool readShareFile(std::istream& in, BuildProfile& out) {
  int version = 0;
  if (!expectWord(in, "LUMORA_BUILD") || !readNumber(in, version) || version != 1) return false;
  // A local copy is needed because the check for trailing text comes after the profile has been
  // read.
  BuildProfile p;
  if (!readProfile(in, p) || !onlyWhitespaceLeft(in)) return false;
  out = std::move(p);
  return true;
}

bool BuildLibrary::load(const std::filesystem::path& path) {
  std::string text;
  if (!readSmallFile(path, libraryFileLimit, text)) return false;
  std::istringstream in(text);
  return readLibrary(in, profiles);
}

bool BuildLibrary::save(const std::filesystem::path& path) const {
  const std::optional<std::string> text = libraryText(*this);
  return !path.empty() && text && replaceFile(path, *text);
}

std::optional<std::string> libraryText(const BuildLibrary& library) {
  if (library.profiles.size() > libraryCapacity) return std::nullopt;
  for (const BuildProfile& p : library.profiles)
    if (!p.valid()) return std::nullopt;
  std::ostringstream text;
  // The classic locale keeps the count in plain digits; a global locale may group them.
  text.imbue(std::locale::classic());
  text << "LUMORA_LIBRARY 1 " << library.profiles.size() << '\n';
  for (const BuildProfile& p : library.profiles) writeProfile(text, p);
  return std::move(text).str();
}

bool BuildLibrary::add(const BuildProfile& profile) {
  if (!profile.valid()) return false;
  for (const BuildProfile& p : profiles)
    if (sameBuild(p, profile)) return false;
  profiles.push_back(profile);
  // The list holds nine for a moment, so that the new build is rated against the eight before it.
  if (profiles.size() > libraryCapacity) {
    // The earliest of the weakest goes, which may be the one just added.
    size_t weakest = 0;
    // All are rated with the same library size, so only the builds themselves decide. The strict <
    // keeps the first of equals: strengths 1.3, 1.2, 1.2 remove index 1.
    for (size_t i = 1; i < profiles.size(); ++i)
      if (profiles[i].strength(libraryCapacity) < profiles[weakest].strength(libraryCapacity)) weakest = i;
    profiles.erase(profiles.begin() + static_cast<std::ptrdiff_t>(weakest));
  }
  // True means the build was valid and new, not that it is still in the list: it may have been the
  // one evicted.
  return true;
}

// Ties go to the earlier build. The pointer leads into `profiles`, so adding, removing or loading
// builds can leave it dangling.
const BuildProfile* BuildLibrary::strongest() const {
  const BuildProfile* best = nullptr;
  double bestStrength = 0.0;
  for (const BuildProfile& p : profiles) {
    const double s = p.strength(profiles.size());
    if (!best || s > bestStrength) {
      best = &p;
      bestStrength = s;
    }
  }
  return best;
}

std::error_code exportBuildOrSayWhy(const BuildProfile& profile, const std::filesystem::path& path) {
  // Refused before any text is formed, so an existing file at the path is not touched.
  if (!profile.valid()) return std::make_error_code(std::errc::invalid_argument);
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << "LUMORA_BUILD 1\n";
  writeProfile(text, profile);
  return replaceFileOrSayWhy(path, text.str());
}

ImportFault importBuildOrSayWhy(const std::filesystem::path& path, BuildProfile& out) {
  std::string text;
  // Only None goes on to the parser. The other faults return with `out` unchanged, and NotRegular
  // and Failed share one answer.
  switch (readSmallFileOrSayWhy(path, shareFileLimit, text)) {
    case ReadFault::None:
      break;
    case ReadFault::Missing:
      return ImportFault::Missing;
    case ReadFault::Folder:
      return ImportFault::Folder;
    case ReadFault::TooLarge:
      return ImportFault::TooLarge;
    case ReadFault::Denied:
      return ImportFault::Denied;
    case ReadFault::NotRegular:
    case ReadFault::Failed:
      return ImportFault::Unreadable;
  }
  std::istringstream in(text);
  return readShareFile(in, out) ? ImportFault::None : ImportFault::NotABuild;
}

bool importBuild(const std::filesystem::path& path, BuildProfile& out) {
  return importBuildOrSayWhy(path, out) == ImportFault::None;
}

}  // namespace lumora
