/*
 * Turns the state of a run into what the screens show and permit: texts, colours, slots, lit
 * buttons and yes-or-no answers. The functions read the game through a const reference and draw
 * nothing, so a screen can ask again each frame. Questions of permission go to check, the same
 * call the market screen makes, and the display texts are built on top. Story chapters share one
 * clamped index, which also names the character on the club button. Notice wrapping receives its
 * measuring function from the caller and so depends on no particular font.
 */
#include "screens/screen_rules.h"

#include <algorithm>
#include <array>

#include "core/action.h"
#include "core/blinds.h"
#include "core/hand_order.h"
#include "core/hands.h"
#include "core/modes.h"
#include "core/relic_effects.h"
#include "core/shop.h"
#include "core/story.h"
#include "core/text.h"
#include "ui/theme.h"

namespace lumora {

namespace {

// The order follows the suit numbers 0 to 3, because cardTooltip uses the suit as the index.
constexpr std::array<const char*, 4> suitNames = {"Clubs", "Diamonds", "Hearts", "Spades"};

bool isContinuation(char c) {
  // In UTF-8 the later bytes of a character start with the bits 10, so 0xA9 masked with 0xC0 gives
  // 0x80, while the letter A (0x41) gives 0x40.
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool isPathSeparator(char c) {
  return c == '/' || c == '\\';
}

// How much of `word` may follow `line` within `width`: the longest prefix
// that fits and ends in a path separator, else the longest that fits; never
// inside a character.
size_t fittingPrefix(const std::string& line, std::string_view word, float width,
                     const std::function<float(std::string_view)>& measure) {
  size_t best = 0, bestAtSeparator = 0;
  std::string candidate = line;
  for (size_t i = 0; i < word.size(); ++i) {
    candidate += word[i];
    const size_t length = i + 1;
    // When the next byte continues this character, it is still incomplete and must be neither
    // measured nor cut here.
    if (length < word.size() && isContinuation(word[length])) continue;
    // Stopping at the first overflow assumes that text only gets wider as it grows. If the first
    // character already overflows, the result is 0, which noticeLines has to handle.
    if (measure(candidate) > width) break;
    best = length;
    if (isPathSeparator(word[i])) bestAtSeparator = length;
  }
  // If only "saves/ru" of "saves/run.txt" fits, best is 8 and bestAtSeparator is 6, so the cut
  // falls after the slash. A word that fits whole is never cut back to a separator.
  return best == word.size() || bestAtSeparator == 0 ? best : bestAtSeparator;
}

bool allCards(const Game& game, bool Card::*flag) {
  return std::all_of(game.cards.begin(), game.cards.end(), [flag](const Card& c) { return c.*flag; });
}

bool owns(const Game& game, int relic) {
  return std::find(game.ownedRelics.begin(), game.ownedRelics.end(), relic) != game.ownedRelics.end();
}

}  // namespace

std::string anteText(const Game& game) {
  std::string text = "ANTE " + std::to_string(game.ante);
  if (!game.endless) text += " / " + std::to_string(finalAnte);
  return text;
}

// The result refers either to the game's last score or to the caller's preview, so preview must
// live as long as the result is used. Without a selection preview is left untouched.
const Score& scorePanelScore(const Game& game, Score& preview) {
  if (game.selected.empty()) return game.lastScore;
  preview = game.preview();
  return preview;
}

std::string scorePanelHeading(const Game& game, const Score& shown) {
  // A selection comes first, matching the choice in scorePanelScore. Otherwise a total of 0 is
  // taken as no hand to report, and the round is named instead.
  if (!game.selected.empty()) return "SELECTED HAND";
  if (shown.total != 0) return "LAST HAND";
  return "ROUND " + std::to_string(game.blindsReached);
}

std::string factorStep(double factor) {
  if (factor == 1.0) return "=";
  return "x" + multiplierText(factor) + "  =";
}

ColoredLine modeLine(const Game& game) {
  // A negative echoFavored means no hand type is favoured; testing it here also keeps it from
  // being used as an index into handNames.
  if (game.mode == EchoTable && game.echoFavored >= 0)
    return {"ECHO STUDIED: " + std::string(handNames[game.echoFavored]) + " / score " + echoPenaltyText, theme::coral};
  if (game.starter == Performer)
    return {"PERFORMER: alternate hand types / rhythm " + std::to_string(game.varietyStreak) + " of 3", theme::gold};
  return {"", theme::muted};
}

ScoreFooter scoreFooter(const Game& game) {
  if (game.lastPlayed.empty()) return ScoreFooter::Invitation;
  return game.selected.empty() ? ScoreFooter::LastPlayed : ScoreFooter::Nothing;
}

std::string cardTooltip(const Card& card) {
  // The mask keeps the index within the four names whatever the suit holds: 3 gives Spades, and 4
  // would wrap round to Clubs.
  std::string text = rankName(card.rank) + " of " + suitNames[static_cast<size_t>(card.suit & 3)];
  if (card.foil) text += " | Foil: +35 chips";
  // A wild card whose exact twin is already played counts as another suit;
  // said here, where the player looks, so the hand does not seem misread.
  if (card.wild) text += " | Wild suit: counts as the hand's main suit, unless that exact card is already in the hand";
  return text;
}

bool canAct(const Game& game, float resultDelay) {
  return game.phase == Playing && !game.selected.empty() && resultDelay <= 0.0f;
}

Verdict tableVerdict(const Game& game, const Action& action, float resultDelay) {
  // The delay is tested first, so while a result is still showing the answer is the same for
  // whatever action is asked about.
  return resultDelay > 0.0f ? unavailableVerdict : check(game, action);
}

bool sortButtonLit(const Game& game, bool sortBySuit, bool bySuit) {
  if (!handInOrder(game.cards, game.hand, bySuit)) return false;
  // A hand can be in both orders at once. Then the player's last choice decides: with sortBySuit
  // true only the suit button lights, so the two are never lit together.
  return !handInOrder(game.cards, game.hand, !bySuit) || sortBySuit == bySuit;
}

Color blindColor(int blind) {
  if (blind == 0) return theme::mint;
  if (blind == 1) return theme::gold;
  return theme::coral;
}

const char* sidebarRule(const Game& game) {
  const int boss = game.boss();
  // A boss number outside the table, such as a negative one, falls back to the general rule
  // instead of indexing bossRules.
  if (boss >= 0 && boss < bossCount) return bossRules[static_cast<size_t>(boss)];
  return "Reach the target before your hands run out.";
}

std::string standingRelicValue(const Game& game, int relic, int cash) {
  if (!relicKeepsValue(relic)) return {};
  HandFacts facts;
  // Cash comes from the caller, not from the game, so the figure follows the amount passed in. The
  // second argument is true only while the tax boss is in play and unpaid.
  facts.debtCash = debtCashHeld(cash, game.boss() == TheTax && !game.taxPaid);
  facts.blindsReached = game.blindsReached;
  return "+" + std::to_string(relicEffect(relic, facts).mult) + " mult";
}

std::string interestText(int cash) {
  return "Interest  $" + std::to_string(interestOn(cash)) + " / blind";
}

ContextSlot contextSlot(const Game& game, bool shopShown) {
  if (shopShown) return ContextSlot::ClubStory;
  if (game.canChooseContract()) return ContextSlot::TableChallenge;
  return ContextSlot::Line;
}

std::string clubButtonLabel(const Game& game) {
  if (!game.clubStoryPending()) return "Club journal";
  return "Meet " + std::string(clubChapters[static_cast<size_t>(storyLastChapter(game))].character);
}

ColoredLine contextLine(const Game& game) {
  if (game.contract != 0) return {game.contractName(), theme::gold};
  return {game.starterName() + " / round " + std::to_string(game.blindsReached), theme::ink};
}

std::string runLine(const Game& game) {
  // Adding 0.5 before the cast rounds to the nearest percent: a multiplier of 1.15 yields about
  // 14.9999, which would otherwise be cut to 14 instead of 15.
  if (game.mode == EchoTable)
    return "Echo target +" + std::to_string(static_cast<int>((game.echoMultiplier - 1.0) * 100.0 + 0.5)) + "%";
  if (game.seed == 0) return "Seed legacy";
  return "Seed " + std::to_string(game.seed);
}

std::string earningsLine(const Game& game) {
  std::string text = "Blind $" + std::to_string(game.blindReward) + "  +  Hands $" + std::to_string(game.hands) +
                     "  +  Interest $" + std::to_string(game.interest);
  if (game.contractReward != 0) text += "  +  Challenge $" + std::to_string(game.contractReward);
  return text;
}

bool offerAlreadyOwned(const Game& game, const Offer& offer) {
  // The kind is tested first, so another kind of offer whose value equals an owned relic's number
  // is not marked as owned.
  return offer.kind == Relic && owns(game, offer.value);
}

std::string buyLabel(const Game& game, const Offer& offer) {
  if (offer.sold) return "Sold";
  if (offerAlreadyOwned(game, offer)) return "Owned";
  return "Buy  $" + std::to_string(offer.price);
}

int storyLastChapter(const Game& game) {
  // Antes count from 1 and chapters from 0, so ante 3 gives chapter 2. The upper limit holds the
  // last chapter when a run goes on past it.
  return std::clamp(game.ante - 1, 0, chapterCount - 1);
}

int clampStoryChapter(const Game& game, int chapter) {
  return std::clamp(chapter, 0, storyLastChapter(game));
}

bool storyChapterOpen(const Game& game, int chapter) {
  // This compares with the unclamped ante, so once the antes outnumber the chapters no valid
  // chapter is open, though the last can still be read.
  return chapter == game.ante - 1 && check(game, {ActionKind::Story, 0}).allowed();
}

std::string storyRewardText(const Game& game, int chapter, int reply) {
  const ClubReply& answer = clubChapters[static_cast<size_t>(chapter)].replies[static_cast<size_t>(reply)];
  // A reward with nothing left to change is replaced by a sentence saying so. Chapter and reply
  // are used as indices directly and must be in range.
  if (answer.kind == ExtraDiscard && game.extraDiscards == 2) return maxedDiscardText;
  if ((answer.kind == FoilCards && allCards(game, &Card::foil)) ||
      (answer.kind == WildCards && allCards(game, &Card::wild)))
    return noCardText;
  return answer.reward;
}

std::string storyFooter(const Game& game, int chapter) {
  if (game.storyChoices[static_cast<size_t>(chapter)] != 0)
    return "A memory added to this run. Rewards are collected once.";
  if (chapter == game.ante - 1) return "Choose a reply, or return to the market and decide later.";
  return "You can read earlier chapters; their choices close when you move on.";
}

bool replacingRunLosesProgress(const Game& game) {
  const bool over = game.phase == Lost || game.phase == Won;
  // A finished run has nothing to lose, nor has a first blind in which the player has not acted.
  return !over && (game.actedThisBlind || game.blindsReached > 1);
}

std::vector<std::string> noticeLines(std::string_view text, float width,
                                     const std::function<float(std::string_view)>& measure) {
  std::vector<std::string> lines;
  std::string line;
  size_t pos = 0;
  while (pos < text.size()) {
    // For the last word find returns npos, which min turns into the end of the text. The pos set
    // from it then lies past the end and stops the loop.
    const size_t end = std::min(text.find(' ', pos), text.size());
    std::string_view word = text.substr(pos, end - pos);
    pos = end + 1;
    // Repeated spaces produce empty words; skipping them collapses the run into a single space.
    if (word.empty()) continue;
    const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (measure(joined) <= width) {
      line = joined;
      continue;
    }
    // A word that fits on a line of its own moves there whole. Only a wider word goes on to be
    // cut.
    if (!line.empty() && measure(word) <= width) {
      lines.push_back(std::move(line));
      line = std::string(word);
      continue;
    }
    // Too long for any line: as much as fits goes on this one, the rest on the next.
    if (!line.empty()) line += ' ';
    // With room for five equal characters, "ab cdefghij" becomes "ab cd", "efghi" and "j". The
    // last piece stays in line, so the next word can still join it.
    while (!word.empty()) {
      size_t taken = fittingPrefix(line, word, width, measure);
      // Nothing fits after the existing text, so that line is closed and the same word is tried
      // again on an empty one.
      if (taken == 0 && !line.empty()) {
        line.pop_back();  // the space before the word
        lines.push_back(std::move(line));
        line.clear();
        continue;
      }
      if (taken == 0) {
        // Not even one character fits: it stands alone.
        taken = 1;
        while (taken < word.size() && isContinuation(word[taken])) ++taken;
      }
      line.append(word.substr(0, taken));
      word.remove_prefix(taken);
      if (!word.empty()) {
        lines.push_back(std::move(line));
        line.clear();
      }
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

std::string endSubtitle(const Game& game) {
  if (game.phase == Won) return "Eight antes. One champion.";
  return "Ante " + std::to_string(game.ante) + "  /  " + game.blindName();
}

std::string endStatistics(const Game& game) {
  return "Best hand  " + number(game.bestHand) + "     Total scored  " + number(game.runScore);
}

std::string endSeedLine(const Game& game) {
  const std::string antes = game.ante == 1 ? "1 ante reached" : std::to_string(game.ante) + " antes reached";
  return "Seed " + std::to_string(game.seed) + "  /  " + antes;
}

}  // namespace lumora
