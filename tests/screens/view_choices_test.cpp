// Which text, colour and enabling the screens of play choose, without a window.
#include "screens/view_choices.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string_view>
#include <utility>

#include "core/blinds.h"
#include "core/relics.h"
#include "core/shop.h"
#include "core/story.h"
#include "ui/theme.h"

using namespace lumora;

namespace {

// Checks the functions that turn a run into the texts, colours and button states of the play
// screens. The tests start from the same seeded Classic run with the Balanced starter, write its
// fields directly or call its actions to reach a state, and then compare the answer with the exact
// expected value. Since fields are written by hand, a case has to set up everything its rule
// reads, such as phase, cash and offers together. The refusal tests also try the action on the run
// itself, so that the reason shown on a button and the run's own behaviour stay in step.
Game freshRun() {
  Game game(1);
  game.newRun(32491, RunMode::Classic, Starter::Balanced);
  return game;
}

// Compares channel by channel, alpha included, because the plain C struct Color has no equality
// operator.
bool sameColor(Color a, Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

TEST(ViewChoices, HeaderAndScorePanelTexts) {
  Game game = freshRun();
  game.ante = 3;
  EXPECT_EQ(anteText(game), "ANTE 3 / 8");
  game.ante = 11;
  // In endless play the "/ 8" is dropped, as the ante can pass eight.
  game.endless = true;
  EXPECT_EQ(anteText(game), "ANTE 11");

  game = freshRun();
  // Declared outside the calls so that it outlives any reference scorePanelScore hands back.
  Score preview;
  // With no hand scored yet the heading falls back to the round, which is read from blindsReached.
  game.blindsReached = 4;
  EXPECT_EQ(scorePanelHeading(game, scorePanelScore(game, preview)), "ROUND 4");
  game.lastScore.total = 120;
  // Addresses are compared, not values: with nothing selected the panel must show the stored last
  // score itself.
  EXPECT_EQ(&scorePanelScore(game, preview), &game.lastScore);
  EXPECT_EQ(scorePanelHeading(game, scorePanelScore(game, preview)), "LAST HAND");
  game.toggle(game.hand[0]);
  const Score& shown = scorePanelScore(game, preview);
  EXPECT_EQ(shown.total, game.preview().total);
  // Makes sure the selection's score is not the last hand's 120, so the previous check cannot pass
  // on the stale score.
  EXPECT_NE(shown.total, 120);
  EXPECT_EQ(scorePanelHeading(game, shown), "SELECTED HAND");

  // A factor of 1 changes nothing, so it is left out and only the equals sign remains.
  EXPECT_EQ(factorStep(1.0), "=");
  EXPECT_EQ(factorStep(1.5), "x1.5  =");
}

TEST(ViewChoices, ModeLineNamesEchoBeforeThePerformer) {
  Game game = freshRun();
  EXPECT_EQ(modeLine(game).text, "");
  game.starter = Starter::Performer;
  game.varietyStreak = 2;
  EXPECT_EQ(modeLine(game).text, "PERFORMER: alternate hand types / rhythm 2 of 3");
  EXPECT_TRUE(sameColor(modeLine(game).color, theme::gold));
  // The starter is still Performer here, so both lines would apply and the Echo line has to win.
  game.mode = RunMode::EchoTable;
  // Favoured type 1 reads as Pair in the line, and its score factor is shown as x0.85.
  game.echoFavored = 1;
  EXPECT_EQ(modeLine(game).text, "ECHO STUDIED: Pair / score x0.85");
  EXPECT_TRUE(sameColor(modeLine(game).color, theme::coral));
  // With -1 no hand type is favoured, and the Performer line returns although the mode is still
  // Echo. Comparing rfind from position 0 with 0 is a test for the start of the text.
  game.echoFavored = -1;
  EXPECT_EQ(modeLine(game).text.rfind("PERFORMER", 0), 0u);
}

TEST(ViewChoices, CardTooltipNamesRankSuitAndUpgrades) {
  // The card's first two numbers are rank and suit, so 12 and 2 read as Q of Hearts; the two flags
  // are foil and wild, both off here.
  EXPECT_EQ(cardTooltip(Card{12, 2, false, false}), "Q of Hearts");
  // The foil's figure is the rules' own.
  EXPECT_EQ(cardTooltip(Card{10, 0, true, true}), "10 of Clubs | Foil: +" + std::to_string(foilChips) +
                                                      " chips | Wild suit: counts as the hand's main suit, unless "
                                                      "that exact card is already in the hand");
}

// The last hand's cards give way once a new selection is previewed.
TEST(ViewChoices, ScoreFooterShowsTheLastHandOnlyWithNothingSelected) {
  Game game = freshRun();
  EXPECT_EQ(scoreFooter(game), ScoreFooter::Invitation);
  game.toggle(game.hand[0]);
  // A selection alone does not remove the invitation; while no hand has been played there are no
  // last cards to give way.
  EXPECT_EQ(scoreFooter(game), ScoreFooter::Invitation);
  game.selected.clear();
  game.lastPlayed = {Card{14, 3, false, false}};
  EXPECT_EQ(scoreFooter(game), ScoreFooter::LastPlayed);
  game.toggle(game.hand[0]);
  EXPECT_EQ(scoreFooter(game), ScoreFooter::Nothing);
}

// A sort button is lit only while the hand is in its order, whatever was chosen last.
TEST(ViewChoices, SortButtonsFollowTheHandsOrder) {
  struct Case {
    const char* what;
    void (*arrange)(Game&);
    // The order chosen last, kept apart from the order the hand is really in, so that the two can
    // disagree.
    bool sortBySuit;
    bool rankLit, suitLit;
  };
  const Case cases[] = {
      {"a fresh deal, by rank", [](Game&) {}, false, true, false},
      {"sorted by suit", [](Game& g) { g.sort(true); }, true, false, true},
      // A new run after one sorted by suit: the deal is by rank whatever was chosen.
      {"by rank, suit chosen last", [](Game&) {}, true, true, false},
      {"by suit, rank chosen last", [](Game& g) { g.sort(true); }, false, false, true},
      // Cards dealt after a discard come unsorted at the end.
      {"a card out of order", [](Game& g) { std::swap(g.hand.front(), g.hand.back()); }, false, false, false},
      // A hand in both orders at once lights the choice.
      {"one suit, rank chosen",
       [](Game& g) {
         // These card numbers step down by four and all leave 3 when divided by four: one suit
         // with falling ranks. Such a hand is in rank order and suit order at once, so only the
         // choice can decide between the buttons.
         g.hand = {51, 47, 43};
       },
       false, true, false},
      {"one suit, suit chosen",
       [](Game& g) {
         g.hand = {51, 47, 43};
       },
       true, false, true},
      {"no cards", [](Game& g) { g.hand.clear(); }, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game game = freshRun();
    c.arrange(game);
    // The last argument picks the button asked about: false for rank, true for suit.
    EXPECT_EQ(sortButtonLit(game, c.sortBySuit, false), c.rankLit);
    EXPECT_EQ(sortButtonLit(game, c.sortBySuit, true), c.suitLit);
  }
}

// A disabled button says why in the rules' own words. A refusal is also what
// the run says when the action is tried anyway; a hint for an action that
// means nothing now (no selection, no money for a reroll) is never said.
TEST(ViewChoices, DisabledButtonsGiveTheRulesReason) {
  struct Case {
    const char* what;
    void (*arrange)(Game&);
    Action action;
    // Only whether this is above zero matters to the verdict, so 0.5 stands for a delay of any
    // length.
    float resultDelay;
    const char* expected;
    bool said;  // the run says the sentence when the action is tried
  };
  const Case cases[] = {
      {"play with nothing selected",
       [](Game&) {},
       {ActionKind::Play},
       0.0f,
       "Select one to five cards to play.",
       false},
      {"play under Velvet Lock",
       [](Game& g) {
         // Ante 2 with blind 2 is the boss blind of Velvet Lock, and the single card toggled below
         // breaks its rule of five.
         g.ante = 2;
         g.blind = 2;
         g.toggle(g.hand[0]);
       },
       {ActionKind::Play},
       0.0f,
       "Velvet Lock demands exactly five cards.",
       true},
      {"play during the result delay", [](Game& g) { g.toggle(g.hand[0]); }, {ActionKind::Play}, 0.5f, "", false},
      {"discard with nothing selected",
       [](Game&) {},
       {ActionKind::Discard},
       0.0f,
       "Select the cards to discard.",
       false},
      {"discard with none left",
       [](Game& g) {
         g.discards = 0;
         // A card is selected so that the missing discards, not an empty selection, are the reason
         // given.
         g.toggle(g.hand[0]);
       },
       {ActionKind::Discard},
       0.0f,
       "No discards left this blind.",
       false},
      {"an offer beyond the bank",
       [](Game& g) {
         g.phase = RunPhase::Shop;
         // An offer lists its kind, which item it is, its price and whether it is sold. A price of
         // 6 against 5 in cash is one dollar short.
         g.offers = {Offer{OfferKind::Relic, 3, 6, false}};
         g.cash = 5;
       },
       {ActionKind::Buy, 0},
       0.0f,
       "Not enough cash.",
       true},
      {"a relic with every slot full",
       [](Game& g) {
         g.phase = RunPhase::Shop;
         g.offers = {Offer{OfferKind::Relic, 3, 6, false}};
         g.cash = 20;
         // Five relics fill the slots, and 3, the one on offer, is left out of them; otherwise
         // already owning it would be a second reason to refuse.
         g.ownedRelics = {0, 1, 2, 4, 5};
       },
       {ActionKind::Buy, 0},
       0.0f,
       "Relic slots are full. Sell one to make room.",
       true},
      {"a relic already owned",
       [](Game& g) {
         g.phase = RunPhase::Shop;
         g.offers = {Offer{OfferKind::Relic, 3, 6, false}};
         g.cash = 20;
         // Two relics leave slots free and the cash covers the price, so ownership is the only
         // obstacle left.
         g.ownedRelics = {0, 3};
       },
       {ActionKind::Buy, 0},
       0.0f,
       "You already own this relic.",
       true},
      {"extra hands at their limit",
       [](Game& g) {
         g.phase = RunPhase::Shop;
         g.offers = {Offer{OfferKind::Extra, numberOf(ExtraKind::ExtraHandOffer), 5, false}};
         g.cash = 20;
         g.extraHands = extraLimit;
       },
       {ActionKind::Buy, 0},
       0.0f,
       "That upgrade is already at its limit.",
       true},
      {"a deck upgrade with no card left to upgrade",
       [](Game& g) {
         g.phase = RunPhase::Shop;
         g.offers = {Offer{OfferKind::DeckUpgrade, numberOf(DeckUpgradeKind::FoilPress), 5, false}};
         g.cash = 20;
         // Foil Press needs a card that is not yet foil, so marking the whole deck leaves it
         // nothing to work on.
         for (Card& card : g.cards) card.foil = true;
       },
       {ActionKind::Buy, 0},
       0.0f,
       "No eligible cards remain.",
       true},
      {"a sold offer",
       [](Game& g) {
         g.phase = RunPhase::Shop;
         // A sold offer is refused without a sentence, and trying to buy it leaves the run's
         // message alone.
         g.offers = {Offer{OfferKind::Relic, 3, 6, true}};
       },
       {ActionKind::Buy, 0},
       0.0f,
       "",
       false},
      {"a reroll beyond the bank",
       [](Game& g) {
         g.phase = RunPhase::Shop;
         g.cash = 1;
       },
       {ActionKind::Reroll},
       0.0f,
       "Not enough cash.",
       false},
      {"the next blind before the draft",
       [](Game& g) {
         g.phase = RunPhase::Shop;
         g.mode = RunMode::RelicDraft;
         g.draftResolved = false;
       },
       {ActionKind::Next},
       0.0f,
       "Choose a free relic draft or pass first.",
       true},
      {"a draft relic with every slot full",
       [](Game& g) {
         g.newRun(32491, RunMode::RelicDraft, Starter::Balanced);
         g.phase = RunPhase::Shop;
         // Fills draftChoices, which the next lines read, so it must come before the relics are
         // arranged.
         g.prepareDraft();
         g.ownedRelics.clear();
         // Counts ids up from 0 and skips the drafted one until the slots are full. If the draft
         // offered 2 and there were five slots, the run would own 0, 1, 3, 4 and 5.
         for (int id = 0; g.ownedRelics.size() < maxRelics; ++id)
           if (id != g.draftChoices[0]) g.ownedRelics.push_back(id);
       },
       {ActionKind::Take, 0},
       0.0f,
       "Sell a relic first, or pass on this draft.",
       true},
      {"a draft relic already owned",
       [](Game& g) {
         g.newRun(32491, RunMode::RelicDraft, Starter::Balanced);
         g.phase = RunPhase::Shop;
         g.prepareDraft();
         // Owning just the drafted relic leaves room in the slots, so the refusal can only be
         // about the duplicate.
         g.ownedRelics = {g.draftChoices[0]};
       },
       {ActionKind::Take, 0},
       0.0f,
       "You already own this relic. Choose another, or pass.",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game game = freshRun();
    c.arrange(game);
    const Verdict verdict = tableVerdict(game, c.action, c.resultDelay > 0.0f);
    EXPECT_FALSE(verdict.allowed());
    EXPECT_STREQ(verdict.sentence, c.expected);
    if (c.resultDelay > 0.0f) continue;  // the delay holds the App, not the run
    // A marker text: if the refused action says nothing, this must still be there afterwards.
    game.message = "Earlier news.";
    EXPECT_FALSE(apply(game, c.action));
    // For hints that are not said the marker must survive; for real refusals the sentence on the
    // button must have replaced it.
    EXPECT_EQ(game.message, c.said ? c.expected : "Earlier news.");
  }
}

TEST(ViewChoices, TheHandsButtonsNeedASelectionAndNoDelay) {
  const Action play{ActionKind::Play}, discard{ActionKind::Discard};
  Game game = freshRun();
  EXPECT_FALSE(game.hasSelectionToClear());
  game.toggle(game.hand[0]);
  EXPECT_TRUE(game.hasSelectionToClear());
  EXPECT_TRUE(tableVerdict(game, play, false).allowed());
  EXPECT_FALSE(tableVerdict(game, play, true).allowed());
  EXPECT_TRUE(tableVerdict(game, discard, false).allowed());
  game.discards = 0;
  EXPECT_FALSE(tableVerdict(game, discard, false).allowed());
  // The selection is still there, but in the shop there is no hand in play whose cards could be
  // cleared.
  game.phase = RunPhase::Shop;
  EXPECT_FALSE(game.hasSelectionToClear());

  // Velvet Lock, the boss of ante 2, wants exactly five.
  Game locked = freshRun();
  locked.ante = 2;
  locked.blind = 2;
  // Confirms that ante and blind lead to this boss, as the two verdicts below would mean little
  // under another one.
  ASSERT_EQ(locked.boss(), Boss::VelvetLock);
  // The selection is written directly, so the verdict has to count the cards itself and cannot
  // rely on toggle.
  locked.selected = {locked.hand[0]};
  EXPECT_FALSE(tableVerdict(locked, play, false).allowed());
  locked.selected = {locked.hand[0], locked.hand[1], locked.hand[2], locked.hand[3], locked.hand[4]};
  EXPECT_TRUE(tableVerdict(locked, play, false).allowed());
}

TEST(ViewChoices, SidebarLines) {
  struct InterestCase {
    int cash;
    const char* text;
  };
  // One dollar for each full five held, up to five: 17 gives 3, 4 gives 0, and both 25 and 30 give
  // 5.
  for (const InterestCase& c : {InterestCase{30, "Interest  $5 / blind"}, InterestCase{25, "Interest  $5 / blind"},
                                InterestCase{17, "Interest  $3 / blind"}, InterestCase{4, "Interest  $0 / blind"}})
    EXPECT_EQ(interestText(c.cash), c.text);

  Game game = freshRun();
  EXPECT_EQ(runLine(game), "Seed 32491");
  // Seed 0 is shown as a word, not as a number.
  game.seed = 0;
  EXPECT_EQ(runLine(game), "Seed legacy");
  game.mode = RunMode::EchoTable;
  // The line shows the part above 1 as a percentage, so 1.35 becomes +35%.
  game.echoMultiplier = 1.35;
  EXPECT_EQ(runLine(game), "Echo target +35%");

  // The ante's boss and its rule are told from the Small Blind on.
  const struct {
    // Blind counts from 0, and 2 is the boss itself, where "Boss ahead" is dropped. The Tax
    // returns at ante 6 after first standing at ante 1.
    int ante, blind;
    const char* rule;
    const char* tab;
  } bossCases[] = {
      {1, 0, "Boss ahead: The Tax. First hand costs $2.", "3  BOSS: THE TAX"},
      {1, 1, "Boss ahead: The Tax. First hand costs $2.", "3  BOSS: THE TAX"},
      {1, 2, "First hand costs $2.", "3  BOSS: THE TAX"},
      {2, 0, "Boss ahead: Velvet Lock. Play exactly five cards.", "3  BOSS: VELVET LOCK"},
      {5, 1, "Boss ahead: The Needle. Target is 28% higher. +$3 reward.", "3  BOSS: THE NEEDLE"},
      {6, 2, "First hand costs $2.", "3  BOSS: THE TAX"},
  };
  for (const auto& c : bossCases) {
    game = freshRun();
    game.ante = c.ante;
    game.blind = c.blind;
    EXPECT_STREQ(sidebarRule(game), c.rule) << c.ante << "/" << c.blind;
    EXPECT_STREQ(bossTabLabel(game), c.tab) << c.ante << "/" << c.blind;
    // The tip is only searched for the boss's rule, so its other wording may change freely.
    EXPECT_NE(bossTabTip(game).find(bossRules[static_cast<size_t>(game.anteBoss())]), std::string::npos);
  }

  game = freshRun();
  // Before the first action of a blind the slot offers the table challenge; once the player has
  // acted it turns into a line of text.
  EXPECT_EQ(contextSlot(game, false), ContextSlot::TableChallenge);
  game.actedThisBlind = true;
  EXPECT_EQ(contextSlot(game, false), ContextSlot::Line);
  EXPECT_EQ(contextLine(game).text, "Balanced / round " + std::to_string(game.blindsReached));
  // Cleared: the blind's line stays until the shop itself is shown.
  game.phase = RunPhase::Shop;
  EXPECT_EQ(contextSlot(game, false), ContextSlot::Line);
  // The flag tells whether the shop is already on screen. The phase alone is not enough, as the
  // line before shows with the same phase.
  EXPECT_EQ(contextSlot(game, true), ContextSlot::ClubStory);
  EXPECT_EQ(clubButtonLabel(game), std::string("Meet ") + clubChapters[0].character);
  // Any stored reply to the first chapter changes the button from an introduction to the journal.
  game.storyChoices[0] = 1;
  EXPECT_EQ(clubButtonLabel(game), "Club journal");
}

TEST(ViewChoices, ShopTextsAndBuyButtons) {
  Game game = freshRun();
  game.blindReward = 4;
  game.hands = 2;
  game.interest = 1;
  EXPECT_EQ(earningsLine(game), "Blind $4  +  Hands $2  +  Interest $1");
  // The challenge part appears only when there is a reward for it; the line above had none.
  game.contractReward = 3;
  EXPECT_EQ(earningsLine(game), "Blind $4  +  Hands $2  +  Interest $1  +  Challenge $3");

  game.ownedRelics = {ChromeSmile};
  EXPECT_EQ(buyLabel(game, Offer{OfferKind::Relic, 1, 6, false}), "Buy  $6");
  EXPECT_EQ(buyLabel(game, Offer{OfferKind::Relic, 1, 6, true}), "Sold");
  // A relic taken from the draft while it was on sale.
  EXPECT_EQ(buyLabel(game, Offer{OfferKind::Relic, ChromeSmile, 6, false}), "Owned");
  EXPECT_EQ(buyLabel(game, Offer{OfferKind::Relic, ChromeSmile, 6, true}), "Sold");
  // The offered item has the same number as the owned relic but is a hand level, so it must not
  // read as owned.
  EXPECT_EQ(buyLabel(game, Offer{OfferKind::HandLevel, ChromeSmile, 6, false}), "Buy  $6");

  // The buy button is live exactly when the rules take the purchase.
  struct Case {
    const char* what;
    Offer offer;
    // Relics are given as a count and become ids from 0 upwards. With five owned, relic 5 is new
    // but has no slot; with one owned, relic 0 is a duplicate.
    int cash, relicsOwned, extraHands, extraDiscards;
    bool enabled;
  };
  const Case cases[] = {
      {"cash equal to the price", {OfferKind::HandLevel, 0, 5, false}, 5, 0, 0, 0, true},
      {"a dollar short", {OfferKind::HandLevel, 0, 5, false}, 4, 0, 0, 0, false},
      {"a deck upgrade with money to spare", {OfferKind::DeckUpgrade, 0, 5, false}, 9, 0, 0, 0, true},
      {"five relics owned", {OfferKind::Relic, 5, 5, false}, 9, 5, 0, 0, false},
      {"four relics owned", {OfferKind::Relic, 5, 5, false}, 9, 4, 0, 0, true},
      {"a relic already owned, the rest affordable", {OfferKind::Relic, 0, 5, false}, 9, 1, 0, 0, false},
      {"a hand level whose value matches an owned relic", {OfferKind::HandLevel, 0, 5, false}, 9, 1, 0, 0, true},
      {"extra hands at their limit",
       {OfferKind::Extra, numberOf(ExtraKind::ExtraHandOffer), 5, false},
       9,
       0,
       2,
       0,
       false},
      {"extra discards apart from hands",
       {OfferKind::Extra, numberOf(ExtraKind::ExtraDiscardOffer), 5, false},
       9,
       0,
       2,
       1,
       true},
      {"a sold offer", {OfferKind::HandLevel, 0, 1, true}, 9, 0, 0, 0, false},
  };
  game.phase = RunPhase::Shop;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same run serves all the cases, so every field a case varies is written again here and
    // nothing is left over from the one before.
    game.offers = {c.offer};
    game.cash = c.cash;
    game.ownedRelics.resize(static_cast<size_t>(c.relicsOwned));
    // Numbers the relics 0, 1, 2 and so on; it must follow the resize, which sets how many there
    // are.
    std::iota(game.ownedRelics.begin(), game.ownedRelics.end(), 0);
    game.extraHands = c.extraHands;
    game.extraDiscards = c.extraDiscards;
    EXPECT_EQ(check(game, {ActionKind::Buy, 0}).allowed(), c.enabled);
  }
}

TEST(ViewChoices, StoryChaptersAndTheirTexts) {
  Game game = freshRun();
  game.phase = RunPhase::Shop;
  EXPECT_EQ(storyLastChapter(game), 0);
  // Requests outside the reached chapters are pulled back to the nearest one: at ante 1 both 5 and
  // -2 end at chapter 0.
  EXPECT_EQ(clampStoryChapter(game, 5), 0);
  EXPECT_EQ(clampStoryChapter(game, -2), 0);
  EXPECT_TRUE(storyChapterOpen(game, 0));
  EXPECT_EQ(storyFooter(game, 0), "Choose a reply, or return to the market and decide later.");

  // Ante 10 lies past the last chapter, so the last one that can be read stays at 7, and its
  // choice is closed as well.
  game.ante = 10;
  EXPECT_EQ(storyLastChapter(game), 7);
  EXPECT_FALSE(storyChapterOpen(game, 7));
  EXPECT_EQ(storyFooter(game, 7), "You can read earlier chapters; their choices close when you move on.");
  // A stored reply changes the footer even for a chapter that lies behind.
  game.storyChoices[3] = 2;
  EXPECT_EQ(storyFooter(game, 3), "A memory added to this run. Rewards are collected once.");

  // Rewards that cannot be given in kind name the money instead.
  for (int chapter = 0; chapter < chapterCount; ++chapter) {
    for (int reply = 0; reply < 2; ++reply) {
      const ClubReply& r = clubChapters[static_cast<size_t>(chapter)].replies[static_cast<size_t>(reply)];
      // Every reply gets a new run, since the cards and limits changed below would affect the next
      // reply's text.
      Game g = freshRun();
      if (r.kind == StoryReward::ExtraDiscard) {
        EXPECT_EQ(storyRewardText(g, chapter, reply), r.reward);
        // Two extra discards are the limit, so the text must switch to the replacement.
        g.extraDiscards = 2;
        EXPECT_EQ(storyRewardText(g, chapter, reply), maxedDiscardText);
      }
      if (r.kind == StoryReward::FoilCards || r.kind == StoryReward::WildCards) {
        // Upgrades 51 of the 52 cards. With one still eligible the reward keeps its own text;
        // after card 51 is marked too, none is left and the replacement shows.
        for (int i = 0; i < 51; ++i) (r.kind == StoryReward::FoilCards ? g.cards[i].foil : g.cards[i].wild) = true;
        EXPECT_EQ(storyRewardText(g, chapter, reply), r.reward);
        (r.kind == StoryReward::FoilCards ? g.cards[51].foil : g.cards[51].wild) = true;
        EXPECT_EQ(storyRewardText(g, chapter, reply), noCardText);
      }
    }
  }
}

TEST(ViewChoices, ReplacingTheRunIsAskedOnlyWhenSomethingWouldBeLost) {
  const struct {
    const char* what;
    void (*stage)(Game&);
    bool asks;
  } cases[] = {
      {"an untouched deal", [](Game&) {}, false},
      {"a selection only", [](Game& g) { g.toggle(g.hand[0]); }, false},
      {"cards sorted", [](Game& g) { g.sort(true); }, false},
      {"a discard",
       [](Game& g) {
         g.toggle(g.hand[0]);
         // The selection made before it would not count by itself, but a discard cannot be undone
         // by dealing again.
         g.discard();
       },
       true},
      {"a table challenge chosen", [](Game& g) { g.chooseContract(1); }, true},
      {"a hand played short of the target",
       [](Game& g) {
         g.toggle(g.hand[0]);
         // One card is played, which leaves the blind unfinished but uses up a hand.
         g.play();
       },
       true},
      {"the next blind's fresh deal",
       [](Game& g) {
         g.phase = RunPhase::Shop;
         g.actedThisBlind = true;
         // Moves on to a newly dealt blind. No card of it has been touched, yet the blinds behind
         // it would be lost.
         g.next();
       },
       true},
      {"a lost run",
       [](Game& g) {
         g.actedThisBlind = true;
         // The blind was acted on, but a run that is over has nothing more to lose; the phase
         // outweighs the earlier actions.
         g.phase = RunPhase::Lost;
       },
       false},
      {"a won run",
       [](Game& g) {
         g.blindsReached = 24;
         g.phase = RunPhase::Won;
       },
       false},
      {"endless play after a win",
       [](Game& g) {
         g.blindsReached = 24;
         // The same count of blinds as the won run above, but the shop phase means play goes on,
         // so there is progress to protect again.
         g.phase = RunPhase::Shop;
       },
       true},
  };
  for (const auto& c : cases) {
    Game game = freshRun();
    c.stage(game);
    EXPECT_EQ(replacingRunLosesProgress(game), c.asks) << c.what;
  }
}

TEST(ViewChoices, EndScreenLines) {
  Game game = freshRun();
  game.phase = RunPhase::Lost;
  game.ante = 2;
  // Blinds count from 0, so 1 is the Big Blind.
  game.blind = 1;
  EXPECT_EQ(endSubtitle(game), "Ante 2  /  Big Blind");
  game.phase = RunPhase::Won;
  EXPECT_EQ(endSubtitle(game), "Eight antes. One champion.");
  game.bestHand = 1234;
  // Chosen long enough to need two separators, so the grouping by thousands is checked beyond the
  // first comma.
  game.runScore = 9876543;
  EXPECT_EQ(endStatistics(game), "Best hand  1,234     Total scored  9,876,543");
}

// A tiered run names its tier where the run is described, and the set-up
// explains each tier; the shop's pay line says what No Tips leaves.
TEST(ViewChoices, LadderTexts) {
  Game game = freshRun();
  game.tier = 3;
  EXPECT_EQ(runLine(game), "Tier 3 / Seed 32491");
  EXPECT_EQ(endSeedLine(game), "Tier 3  /  Seed 32491  /  1 ante reached");
  game.mode = RunMode::EchoTable;
  game.echoMultiplier = 1.1;
  EXPECT_EQ(runLine(game), "Tier 3 / Echo target +10%");
  game.blindReward = 4;
  // Two hands are left over, but tier 3 includes No Tips, so the line must show them as $0 and not
  // $2.
  game.hands = 2;
  game.interest = 1;
  EXPECT_EQ(earningsLine(game), "Blind $4  +  Hands $0  +  Interest $1");

  EXPECT_EQ(tierLimitsLine(3), "Tier 3 house limits: No Tips, Tight Row, High Stakes.");
  EXPECT_EQ(tierRuleText(1), "No Tips: Hands left over pay nothing.");
  // From a higher tier's text the reader learns that the lower limits still hold; tier 1 has none
  // below it and leaves that sentence out.
  EXPECT_EQ(tierRuleText(8), "Steep Climb: Targets grow 66% an ante, not 55%. On top of the tiers below.");
  // A tier is opened by a win one tier lower in the same mode; tier 0 needs no win, so its text is
  // empty.
  EXPECT_EQ(tierLockedText(RunMode::RelicDraft, 2), "Win a Relic draft run at tier 1 to open tier 2.");
  EXPECT_EQ(tierLockedText(RunMode::Classic, 0), "");
}

// A relic shows what it adds to the hand selected, or, with none, the count
// it keeps; its tip says the same in words.
TEST(ViewChoices, RelicsShowWhatTheyAdd) {
  Game game = freshRun();
  // The order matters: the slot numbers in the cases below are positions in this list.
  game.ownedRelics = {StaticJacket, DebtCollector, Compound, FeedbackLoop};
  // Debt Collector gives 1 mult for each full $2, so 15 makes +7.
  game.cash = 15;
  game.blindsReached = 4;
  // Scored only after relics, cash and blinds are set, because the result holds what each relic
  // added at that moment.
  const Score pair = game.evaluate({Card{5, 0, false, false}, Card{5, 1, false, false}});
  const Score single = game.evaluate({Card{9, 3, false, false}});
  const struct {
    const char* what;
    // A null pointer stands for no selection, in which case a relic can only show a count it
    // keeps.
    const Score* selection;
    int slot;
    const char* chips;
    const char* mult;
    const char* tipHas;
  } cases[] = {
      {"Static Jacket, nothing selected", nullptr, 0, "", "", "Pairs and Two Pairs"},
      {"Debt Collector keeps a count of the cash", nullptr, 1, "", "+7", "Now +7 mult."},
      {"Compound, nothing selected", nullptr, 2, "", "", "Current multiplier x1.5."},
      {"Feedback Loop keeps a count of the blinds", nullptr, 3, "", "+4", "Now +4 mult."},
      {"Static Jacket on a pair", &pair, 0, "+45", "", "This hand: +45 chips."},
      {"Static Jacket on a single card", &single, 0, "", "", "Adds nothing to this hand."},
      {"Debt Collector on the hand", &pair, 1, "", "+7", "This hand: +7 mult."},
      {"Compound multiplies", &pair, 2, "", "x1.5", "This hand: x1.5 mult."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const RelicFigure figure = relicFigure(game, c.slot, c.selection);
    EXPECT_EQ(figure.chips, c.chips);
    EXPECT_EQ(figure.mult, c.mult);
    const std::string tip = relicTip(game, c.slot, c.selection);
    EXPECT_NE(tip.find(c.tipHas), std::string::npos) << tip;
    // The advice about order belongs to every relic's tip, whatever its figure says.
    EXPECT_NE(tip.find("Move slots to change scoring order."), std::string::npos) << tip;
  }
  // Before The Tax takes its fee, Debt Collector counts $2 less, as scoring does.
  game.ante = 1;
  // Ante 1 with blind 2 is The Tax. Until its fee is paid, 15 counts as 13, which gives +6; once
  // taxPaid is set the full 15 counts again and gives +7.
  game.blind = 2;
  game.taxPaid = false;
  EXPECT_EQ(relicFigure(game, 1, nullptr).mult, "+6");
  game.taxPaid = true;
  EXPECT_EQ(relicFigure(game, 1, nullptr).mult, "+7");
}

// The value a relic keeps between hands, as its slot shows it: read from
// the run as scoring reads it, The Tax's pending fee held back.
TEST(ViewChoices, RelicsThatKeepAValueShowIt) {
  struct Case {
    const char* name;
    int relic;
    // Handed to the function as an argument and not stored in the run, so the answer must follow
    // the cash it is given.
    int cash;
    int blind;
    bool taxPaid;
    int blindsReached;
    const char* shown;
  };
  const Case cases[] = {
      {"Debt Collector, $9 held", DebtCollector, 9, 0, false, 0, "+4 mult"},
      {"Debt Collector before The Tax takes its $2", DebtCollector, 9, 2, false, 0, "+3 mult"},
      {"Debt Collector once The Tax was paid", DebtCollector, 9, 2, true, 0, "+4 mult"},
      {"Feedback Loop after five blinds", FeedbackLoop, 9, 0, false, 5, "+5 mult"},
      {"a relic that reads the hand", ChromeSmile, 9, 0, false, 5, ""},
  };
  for (const Case& c : cases) {
    Game game = freshRun();
    // The run stays at ante 1, so blind 2 in a case means The Tax. With $9 the fee leaves 7, and
    // half of that rounded down is +3 where the full amount gives +4.
    game.blind = c.blind;
    game.taxPaid = c.taxPaid;
    game.blindsReached = c.blindsReached;
    EXPECT_EQ(standingRelicValue(game, c.relic, c.cash), c.shown) << c.name;
  }
}
