/*
 * Turns the state of a game into the texts, colors and yes-or-no choices that the views show,
 * without drawing anything or changing the game. Callers pass a const Game, and sometimes a score,
 * and get back a finished string, a small struct or a flag, so the drawing code in
 * screens/table.cpp only has to place the result. Boss lines come from tables built on first use
 * and kept until the program ends. Helpers for relic steps and story chapters are shared, so that
 * figures, tips, labels and limits agree with each other.
 */
#include "screens/view_choices.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "core/action.h"
#include "core/blinds.h"
#include "core/hand_order.h"
#include "core/hands.h"
#include "core/modes.h"
#include "core/relic_effects.h"
#include "core/relic_values.h"
#include "core/relics.h"
#include "core/shop.h"
#include "core/story.h"
#include "core/text.h"
#include "ui/theme.h"

namespace lumora {

namespace {

constexpr std::array<const char*, 4> suitNames = {"Clubs", "Diamonds", "Hearts", "Spades"};

// The member pointer lets one helper test either foil or wild. With no cards at all the answer is
// true, as std::all_of finds no exception.
bool allCards(const Game& game, bool Card::*flag) {
  return std::all_of(game.cards.begin(), game.cards.end(), [flag](const Card& c) { return c.*flag; });
}

bool owns(const Game& game, int relic) {
  return std::find(game.ownedRelics.begin(), game.ownedRelics.end(), relic) != game.ownedRelics.end();
}

}  // namespace

// A run at ante 3 reads "ANTE 3 / 8"; an endless one reads "ANTE 3", since it has no last ante to
// count towards.
std::string anteText(const Game& game) {
  std::string text = "ANTE " + std::to_string(game.ante);
  if (!game.endless) text += " / " + std::to_string(finalAnte);
  return text;
}

// The result refers either to the game's own lastScore or to the caller's preview, so both must
// outlive its use. The preview is written only when cards are selected; otherwise it keeps
// whatever it held.
const Score& scorePanelScore(const Game& game, Score& preview) {
  if (game.selected.empty()) return game.lastScore;
  preview = game.preview();
  return preview;
}

// Expects the score chosen by scorePanelScore for the same game, as both test the selection first.
// A last score with a total of 0 falls through to the round number.
std::string scorePanelHeading(const Game& game, const Score& shown) {
  if (!game.selected.empty()) return "SELECTED HAND";
  if (shown.total != 0) return "LAST HAND";
  return "ROUND " + std::to_string(game.blindsReached);
}

// The comparison is exact: only a factor of precisely 1.0 is shortened to the bare equals sign.
std::string factorStep(double factor) {
  if (factor == 1.0) return "=";
  return "x" + multiplierText(factor) + "  =";
}

// The Echo line wins over the Performer line when both apply. A negative echoFavored means no hand
// type to name, and must be ruled out before it indexes handNames. Empty text tells
// drawScorePreview to draw no line.
ColoredLine modeLine(const Game& game) {
  if (game.mode == RunMode::EchoTable && game.echoFavored >= 0)
    return {"ECHO STUDIED: " + std::string(handNames[game.echoFavored]) + " / score " + echoPenaltyText, theme::coral};
  if (game.starter == Starter::Performer)
    return {"PERFORMER: alternate hand types / rhythm " + std::to_string(game.varietyStreak) + " of 3", theme::gold};
  return {"", theme::muted};
}

// Before any hand is played the invitation stays, even while cards are being selected. After that,
// a selection hides the last played cards.
ScoreFooter scoreFooter(const Game& game) {
  if (game.lastPlayed.empty()) return ScoreFooter::Invitation;
  return game.selected.empty() ? ScoreFooter::LastPlayed : ScoreFooter::Nothing;
}

std::string cardTooltip(const Card& card) {
  // The mask keeps the index within the four names: a suit value of 5 would read as 1, Diamonds.
  std::string text = rankName(card.rank) + " of " + suitNames[static_cast<size_t>(card.suit & 3)];
  if (card.foil) text += " | " + foilText();
  // A wild card whose exact twin is already played counts as another suit;
  // said here, where the player looks, so the hand does not seem misread.
  if (card.wild) text += " | Wild suit: counts as the hand's main suit, unless that exact card is already in the hand";
  return text;
}

// While a result is held every action gets the same refusal, and the game's own check is not
// asked.
Verdict tableVerdict(const Game& game, const Action& action, bool resultHeld) {
  return resultHeld ? unavailableVerdict : check(game, action);
}

// A hand can satisfy both orders at once; then the player's current sort setting decides, so
// exactly one button is lit. With sortBySuit true, Suit lights and Rank stays dark. A hand in
// neither order lights neither.
bool sortButtonLit(const Game& game, bool sortBySuit, bool bySuit) {
  if (!handInOrder(game.cards, game.hand, bySuit)) return false;
  return !handInOrder(game.cards, game.hand, !bySuit) || sortBySuit == bySuit;
}

Color blindColor(int blind) {
  if (blind == 0) return theme::mint;
  if (blind == 1) return theme::gold;
  return theme::coral;
}

namespace {

// Built once: the sidebar and the tabs ask for these every frame.
const std::array<std::string, bossCount>& bossAheadLines() {
  // The static is filled on the first call and never changed afterwards, which is what keeps the
  // c_str() pointers handed out by sidebarRule valid.
  static const std::array<std::string, bossCount> lines = [] {
    std::array<std::string, bossCount> made;
    for (size_t b = 0; b < made.size(); ++b) made[b] = std::string("Boss ahead: ") + bossNames[b] + ". " + bossRules[b];
    return made;
  }();
  return lines;
}

const std::array<std::string, bossCount>& bossTabLabels() {
  static const std::array<std::string, bossCount> labels = [] {
    std::array<std::string, bossCount> made;
    for (size_t b = 0; b < made.size(); ++b) {
      std::string name = bossNames[b];
      // std::toupper is undefined for negative values other than EOF, so a char must pass through
      // unsigned char first.
      for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      made[b] = "3  BOSS: " + name;
    }
    return made;
  }();
  return labels;
}

}  // namespace

// The pointer refers to lasting text that the caller must not free. A boss number outside the
// table gives the general advice instead.
const char* sidebarRule(const Game& game) {
  const int boss = numberOf(game.anteBoss());
  if (boss < 0 || boss >= bossCount) return "Reach the target before your hands run out.";
  const auto b = static_cast<size_t>(boss);
  // Before the boss blind, its rule is told ahead, so the player can plan.
  if (!game.boss()) return bossAheadLines()[b].c_str();
  return bossRules[b];
}

const char* bossTabLabel(const Game& game) {
  return bossTabLabels()[indexOf(game.anteBoss())].c_str();
}

std::string bossTabTip(const Game& game) {
  const size_t b = indexOf(game.anteBoss());
  return std::string(bossNames[b]) + ", the boss of this ante: " + bossRules[b];
}

namespace {

// What the relic in `slot` did to the selected hand; nothing when it did not
// act. Read from the score's own steps: the row asks every frame.
std::optional<ScoreStep> relicStep(const Score& selection, int slot) {
  // The second bound keeps the index inside the steps array even if stepCount is larger. For a
  // relic step, index holds the slot, not the relic's number.
  for (int i = 0; i < selection.stepCount && i < Score::maxSteps; ++i) {
    const ScoreStep& step = selection.steps[static_cast<size_t>(i)];
    if (step.kind == ScoreStep::Kind::Relic && step.index == slot) return step;
  }
  return std::nullopt;
}

// A factor other than 1 hides any added mult. Otherwise the gain is the difference: from 4 to 7
// gives 3. No gain gives an empty string, which callers take as nothing to show.
std::string multStep(const ScoreStep& step) {
  if (step.factor != 1.0) return "x" + multiplierText(step.factor);
  const double added = step.mult - step.multBefore;
  return added > 0 ? "+" + multiplierText(added) : std::string();
}

}  // namespace

// With a selection, only what the relic did to that hand counts, and a relic that did not act
// shows nothing. Without one, its running mult is shown; 0 still appears as "+0", while a negative
// value means there is none.
RelicFigure relicFigure(const Game& game, int slot, const Score* selection) {
  if (slot < 0 || slot >= static_cast<int>(game.ownedRelics.size())) return {};
  if (selection != nullptr) {
    const std::optional<ScoreStep> step = relicStep(*selection, slot);
    if (!step) return {};
    return {step->chipsAdded > 0 ? "+" + number(step->chipsAdded) : std::string(), multStep(*step)};
  }
  const int running = relicRunningMult(game, game.ownedRelics[static_cast<size_t>(slot)]);
  return {{}, running >= 0 ? "+" + number(running) : std::string()};
}

std::string relicTip(const Game& game, int slot, const Score* selection) {
  if (slot < 0 || slot >= static_cast<int>(game.ownedRelics.size())) return {};
  const int relic = game.ownedRelics[static_cast<size_t>(slot)];
  std::string tip = relics[static_cast<size_t>(relic)].description;
  if (const int running = relicRunningMult(game, relic); running >= 0) tip += " Now +" + number(running) + " mult.";
  if (selection != nullptr) {
    const std::optional<ScoreStep> step = relicStep(*selection, slot);
    std::string adds;
    if (step && step->chipsAdded > 0) adds = "+" + number(step->chipsAdded) + " chips";
    // The comma is added only when chips were already written, so a relic giving mult alone starts
    // cleanly.
    if (step && !multStep(*step).empty()) adds += (adds.empty() ? "" : ", ") + multStep(*step) + " mult";
    tip += adds.empty() ? " Adds nothing to this hand." : " This hand: " + adds + ".";
  }
  return tip + " Move slots to change scoring order.";
}

std::string tierLimitsLine(int tier) {
  if (tier <= 0) return "The house's own rules.";
  std::string line = std::string(tierNames[clampTier(tier)]) + " house limits: ";
  // Tier t adds the limit at t - 1, since tier 0 has none: tier 3 lists entries 0, 1 and 2.
  for (int t = 1; t <= clampTier(tier); ++t) line += std::string(t > 1 ? ", " : "") + houseLimits[t - 1].name;
  return line + ".";
}

std::string tierRuleText(int tier) {
  if (tier <= 0) return "Tier 0: the house's own rules.";
  const HouseLimitInfo& limit = houseLimits[clampTier(tier) - 1];
  return std::string(limit.name) + ": " + limit.rule + (tier > 1 ? " On top of the tiers below." : "");
}

// Tier 3, for example, asks for a win at tier 2 in the same mode.
std::string tierLockedText(RunMode mode, int tier) {
  if (tier <= 0) return {};
  return "Win a " + std::string(modeNames[indexOf(mode)]) + " run at tier " + std::to_string(tier - 1) +
         " to open tier " + std::to_string(tier) + ".";
}

// Tiers without runs are left out, so no percentage is shown for them.
std::string tierRatesLine(const HistoryTotals& totals) {
  std::string line = "Won by tier";
  for (int t = 0; t < tierCount; ++t)
    if (totals.byTier[t].runs > 0)
      line += "   " + std::to_string(t) + ": " + std::to_string(totals.byTier[t].winPercent()) + "%";
  return line;
}

// Cash is passed separately rather than read from the game. Whether the Tax still has to be paid
// is handed to debtCashHeld, so the figure can depend on it. Relics that keep no value give an
// empty string.
std::string standingRelicValue(const Game& game, int relic, int cash) {
  if (!relicKeepsValue(relic)) return {};
  HandFacts facts;
  facts.debtCash = debtCashHeld(cash, game.boss() == Boss::TheTax && !game.taxPaid);
  facts.blindsReached = game.blindsReached;
  return "+" + std::to_string(relicEffect(relic, facts).mult) + " mult";
}

std::string interestText(int cash) {
  return "Interest  $" + std::to_string(interestOn(cash)) + " / blind";
}

// The shop takes precedence, even when a contract could be chosen.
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
  if (game.contract != ContractId::NoContract) return {game.contractName(), theme::gold};
  return {game.starterName() + " / round " + std::to_string(game.blindsReached), theme::ink};
}

std::string runLine(const Game& game) {
  // A tiered run says its tier first: it is the rule the player most needs to know.
  const std::string tier = game.tier > 0 ? std::string(tierNames[clampTier(game.tier)]) + " / " : std::string();
  if (game.mode == RunMode::EchoTable)
    return tier + "Echo target +" + std::to_string(echoTargetPercent(game.echoMultiplier)) + "%";
  if (game.seed == 0) return tier + "Seed legacy";
  return tier + "Seed " + std::to_string(game.seed);
}

// Pay for leftover hands is worked out from the hands held at the time of the call, while the
// other amounts are read as stored.
std::string earningsLine(const Game& game) {
  std::string text = "Blind $" + std::to_string(game.blindReward) + "  +  Hands $" +
                     std::to_string(leftoverHandsPay(game.hands, game.tier)) + "  +  Interest $" +
                     std::to_string(game.interest);
  if (game.contractReward != 0) text += "  +  Challenge $" + std::to_string(game.contractReward);
  return text;
}

bool offerAlreadyOwned(const Game& game, const Offer& offer) {
  return offer.kind == OfferKind::Relic && owns(game, offer.value);
}

// Sold is tested first, so a relic offer that is both sold and owned reads "Sold".
std::string buyLabel(const Game& game, const Offer& offer) {
  if (offer.sold) return "Sold";
  if (offerAlreadyOwned(game, offer)) return "Owned";
  return "Buy  $" + std::to_string(offer.price);
}

// Ante 1 maps to chapter 0, and antes beyond the number of chapters stay on the last one, so the
// result can index clubChapters directly.
int storyLastChapter(const Game& game) {
  return std::clamp(game.ante - 1, 0, chapterCount - 1);
}

int clampStoryChapter(const Game& game, int chapter) {
  return std::clamp(chapter, 0, storyLastChapter(game));
}

// Compares with the unclamped ante, unlike storyLastChapter: once the antes outnumber the
// chapters, the last chapter can still be read but no longer counts as open. Reply 0 stands for
// any reply when asking check.
bool storyChapterOpen(const Game& game, int chapter) {
  return chapter == game.ante - 1 && check(game, {ActionKind::Story, 0}).allowed();
}

// Replaces the promised reward when it could change nothing: discards already at their limit, or
// every card already foil or wild. Chapter and reply must be valid indexes.
std::string storyRewardText(const Game& game, int chapter, int reply) {
  const ClubReply& answer = clubChapters[static_cast<size_t>(chapter)].replies[static_cast<size_t>(reply)];
  if (answer.kind == StoryReward::ExtraDiscard && game.extraDiscards >= extraLimit) return maxedDiscardText;
  if ((answer.kind == StoryReward::FoilCards && allCards(game, &Card::foil)) ||
      (answer.kind == StoryReward::WildCards && allCards(game, &Card::wild)))
    return noCardText;
  return answer.reward;
}

// A stored choice other than 0 means the chapter was answered, and is tested first so the current
// chapter also reports it. At ante 3, chapter 2 is the current one.
std::string storyFooter(const Game& game, int chapter) {
  if (game.storyChoices[static_cast<size_t>(chapter)] != 0)
    return "A memory added to this run. Rewards are collected once.";
  if (chapter == game.ante - 1) return "Choose a reply, or return to the market and decide later.";
  return "You can read earlier chapters; their choices close when you move on.";
}

// An untouched first blind has nothing to lose, and neither has a finished run. From the second
// blind on, progress counts even before the player acts.
bool replacingRunLosesProgress(const Game& game) {
  const bool over = game.phase == RunPhase::Lost || game.phase == RunPhase::Won;
  return !over && (game.actedThisBlind || game.blindsReached > 1);
}

std::string endSubtitle(const Game& game) {
  static_assert(finalAnte == 8, "the win's subtitle counts the antes in words");
  if (game.phase == RunPhase::Won) return "Eight antes. One champion.";
  return "Ante " + std::to_string(game.ante) + "  /  " + game.blindName();
}

std::string endStatistics(const Game& game) {
  return "Best hand  " + number(game.bestHand) + "     Total scored  " + number(game.runScore);
}

std::string endSeedLine(const Game& game) {
  const std::string antes = game.ante == 1 ? "1 ante reached" : std::to_string(game.ante) + " antes reached";
  const std::string tier = game.tier > 0 ? std::string(tierNames[clampTier(game.tier)]) + "  /  " : std::string();
  return tier + "Seed " + std::to_string(game.seed) + "  /  " + antes;
}

}  // namespace lumora
