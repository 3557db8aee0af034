// The choices the screens of play make that are not drawing: which text a
// line shows, which colour it takes, which button is enabled. Pure functions
// of the run, so they are checked without a window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/action.h"
#include "core/game.h"
#include "core/shop.h"
#include "persistence/run_history.h"
#include "raylib.h"

namespace lumora {

// Header.
std::string anteText(const Game& game);

// Table: the score the panel shows (the preview of the selection, computed
// into `preview`, else the last hand, not copied), its heading, and the mode
// line under it (empty when none).
const Score& scorePanelScore(const Game& game, Score& preview);
std::string scorePanelHeading(const Game& game, const Score& shown);
std::string factorStep(double factor);
struct ColoredLine {
  std::string text;
  Color color;
};
ColoredLine modeLine(const Game& game);
// What the score panel's footer shows: the invitation before any hand is
// played, the last hand's cards while nothing new is selected, else nothing.
enum class ScoreFooter { Invitation, LastPlayed, Nothing };
ScoreFooter scoreFooter(const Game& game);
std::string cardTooltip(const Card& card);
// What a table button shows: the rules' verdict, except that while a played
// hand's result holds the table nothing can be done and nothing is said.
Verdict tableVerdict(const Game& game, const Action& action, bool resultHeld);
// A sort button is lit while the hand is in its order; a hand in both orders
// at once (short, or of one suit) lights the one chosen last.
bool sortButtonLit(const Game& game, bool sortBySuit, bool bySuit);

// Run set-up: the ladder's tiers.
// "Tier 3 house limits: No Tips, Tight Row, High Stakes."
std::string tierLimitsLine(int tier);
// The chip's tip: the limit the tier adds, or the house's own rules for tier 0.
std::string tierRuleText(int tier);
// Why a locked tier is locked: "Win a Classic run at tier 2 to open tier 3."
std::string tierLockedText(RunMode mode, int tier);

// Statistics: "Won by tier  0: 75%  1: 50%", the tiers played only.
std::string tierRatesLine(const HistoryTotals& totals);

// Sidebar.
Color blindColor(int blind);
// The blind's rule: the boss's own on the boss blind; before it, the boss
// ahead in this ante and its rule.
const char* sidebarRule(const Game& game);
// The boss blind's tab names the ante's boss from the Small Blind on; its tip gives the rule.
const char* bossTabLabel(const Game& game);
std::string bossTabTip(const Game& game);
std::string interestText(int cash);
// What a relic that keeps a value between hands gives now ("+5 mult") with
// `cash` in the bank (the figure the bank shows), or empty for one whose
// effect depends on the hand.
std::string standingRelicValue(const Game& game, int relic, int cash);
enum class ContextSlot { ClubStory, TableChallenge, Line };
// `shopShown`: the shop is on screen (not yet while the cleared blind stays on the table).
ContextSlot contextSlot(const Game& game, bool shopShown);
std::string clubButtonLabel(const Game& game);
ColoredLine contextLine(const Game& game);
std::string runLine(const Game& game);

// Relic row: what the relic in `slot` is worth, on its card and in its tip.
// `selection` is the preview of the selected hand, or null with none
// selected. On the card: what it adds to that hand, else the count it keeps
// (Debt Collector, Feedback Loop); each line empty when there is none.
struct RelicFigure {
  std::string chips;  // "+45"
  std::string mult;   // "+6", "x1.5"
};
RelicFigure relicFigure(const Game& game, int slot, const Score* selection);
std::string relicTip(const Game& game, int slot, const Score* selection);

// Shop.
std::string earningsLine(const Game& game);
// A relic already owned (taken from the draft, say) stays on sale as "Owned".
bool offerAlreadyOwned(const Game& game, const Offer& offer);
std::string buyLabel(const Game& game, const Offer& offer);

// Club story: the chapter the dialog shows (last reached at most) and whether it can still be answered.
int storyLastChapter(const Game& game);
int clampStoryChapter(const Game& game, int chapter);
bool storyChapterOpen(const Game& game, int chapter);
std::string storyRewardText(const Game& game, int chapter, int reply);
std::string storyFooter(const Game& game, int chapter);

// Run set-up: replacing the run loses something, so it is asked first, only
// once the run has had an action (a hand, a discard, a challenge, a blind
// cleared) and is not over.
bool replacingRunLosesProgress(const Game& game);

// End screen.
std::string endSubtitle(const Game& game);
std::string endStatistics(const Game& game);
// "Seed 32491  /  3 antes reached" under them.
std::string endSeedLine(const Game& game);

}  // namespace lumora
