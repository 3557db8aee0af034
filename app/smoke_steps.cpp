// The self-check's script: 51 clicks through the screens of the preview
// session's run (seed 32491, Classic, Balanced), each with the control it
// must hit and the state it must reach. The points are canvas units on the screens' fixed layout; the hand's
// cards are found through the same geometry the table draws them with.
#include <algorithm>

#include "app/app.h"
#include "app/smoke_test.h"
#include "core/modes.h"
#include "core/relics.h"
#include "core/story.h"
#include "screens/layout.h"

namespace lumora {

namespace {

// Header.
constexpr Vector2 modesButton{550, 38};
// Opened twice by the script, because closing the hand reference leads back to the table, while
// closing the collection leads back to the menu.
constexpr Vector2 menuButton{1190, 38};
// Table: score panel and action bar.
constexpr Vector2 scoreDetailsButton{scoreDetailsRect.x + scoreDetailsRect.width / 2,
                                     scoreDetailsRect.y + scoreDetailsRect.height / 2};
// Pressed once in each run, and both hands must win their blind: the step after each expects the
// shop.
constexpr Vector2 playHandButton{405, 760};
constexpr Vector2 discardButton{620, 760};
// Sidebar: its context slot (story in the shop, challenge at the table) and the deck.
constexpr Vector2 clubStoryButton{132, 662};
// Lies almost on the story button's point, since both share the slot. The label named in the step
// tells which of the two was really there.
constexpr Vector2 tableChallengeButton{125, 660};
// The label carries the card count, so the step that clicks here also checks how many cards are
// left after the discard.
constexpr Vector2 deckButton{125, 746};
// Relic row: the right arrow of slot 1 and the left arrow of slot 2.
constexpr Vector2 firstRelicRightArrow{450, 135};
// Once the first relic has moved right it stands in slot 2, so this arrow undoes that move and the
// order ends as it began.
constexpr Vector2 secondRelicLeftArrow{503, 135};
// Shop.
constexpr Vector2 secondRelicOfferBuy{573, 640};
constexpr Vector2 deckUpgradeBuy{1163, 574};
// The step names the price as part of the label, so a changed reroll cost fails the script even
// when the point still hits.
constexpr Vector2 rerollButton{390, 749};
// Clicked in the second run's shop, while draftResolved is still false; the step that wins the
// challenge checks this first.
constexpr Vector2 freeDraftButton{640, 748};
// Used once in each run to leave the first shop. Both times the run must be playing with blind at
// 1.
constexpr Vector2 nextBlindButton{1100, 748};
// Dialogs.
constexpr Vector2 scoreDialogClose{640, 608};
// The first reply is recorded as 1 in storyChoices. Replying is followed by a separate click to
// return to the market.
constexpr Vector2 storyFirstReply{400, 547};
constexpr Vector2 storyReturnToMarket{980, 670};
constexpr Vector2 menuResume{640, 280};
// Opens a confirmation rather than starting a run, so the script can back out and check that the
// blind is still 1.
constexpr Vector2 menuNewRun{640, 346};
constexpr Vector2 menuHandReference{640, 466};
// The menu's Collection, the tabs between it, the achievements and the daily, and their X.
constexpr Vector2 menuCollection{728, 407};
constexpr Vector2 achievementsTab{813, 103};
constexpr Vector2 dailyTab{985, 103};
// Clicked while the daily tab is open, and expected to lead to the menu, not straight to the
// table.
constexpr Vector2 collectionClose{1098, 103};
constexpr Vector2 handReferenceClose{949, 118};
constexpr Vector2 deckDialogClose{1116, 112};
// Reached through the set-up's own start button the second time the confirmation opens; the first
// time, the script declines.
constexpr Vector2 newRunStart{640, 425};
constexpr Vector2 newRunKeepPlaying{640, 490};
// Picking a mode here must leave the current run alone: the step expects the run to be Classic
// still, with the set-up open.
constexpr Vector2 setupRelicDraftCard{750, 200};
constexpr Vector2 setupPlannerCard{620, 400};
// With a run in progress this leads to the confirmation first, so the new mode and starter are not
// checked until that is accepted.
constexpr Vector2 setupStartThisRun{975, 675};
// Also returns to the menu, which is why the script ends with one more click on Resume.
constexpr Vector2 setupClose{1095, 103};
// Choosing a challenge closes its dialog in the same click, so no close step follows. Taking a
// draft relic works the same way.
constexpr Vector2 firstChallengeCard{360, 245};
constexpr Vector2 firstDraftTake{315, 515};

// A point on card `index` of a full hand, below the lift and hover so it hits
// the card whether it is raised or not.
Vector2 handCard(int index) {
  // The x follows the table's own card layout, so a change there moves the clicks too. The y is
  // fixed and must stay within the cards if they are moved or resized.
  const Rectangle rect = handCardRect(handSize, index, 0.0f);
  return Vector2{rect.x + rect.width / 2.0f, 650.0f};
}

// Lets the script check the foil purchase by its effect on the cards: the count must be 3 once the
// upgrade is bought.
int foilCards(const Game& game) {
  return static_cast<int>(std::count_if(game.cards.begin(), game.cards.end(), [](const Card& c) { return c.foil; }));
}

}  // namespace

// Builds the script as data for UiSmokeTest, which clicks each point, compares the label hit and
// then calls the check. The order is binding: every step starts from the state the one before it
// left, and the first failure ends the run. Scores, prices and card counts are exact, so a change
// to dealing, scoring or costs means updating them here.
std::vector<UiSmokeTest::Step> smokeTestSteps(App& app) {
  // The checks hold pointers, not references, so they stay valid after this returns.
  App* const a = &app;
  // Later steps read the second run through this same pointer, so starting a new run has to
  // replace the game in place, not create another object.
  const Game* const g = &app.run();
  // The inner lambda copies both the pointer and n, because the check is called long after this
  // helper and its arguments are gone.
  auto selectedAre = [g](size_t n) { return [g, n] { return g->selected.size() == n; }; };
  auto dialogIs = [a](DialogKind kind) { return [a, kind] { return a->dialog() == kind; }; };
  // Taken from the story data, so renaming the character or rewording the reply does not break the
  // label comparison.
  const std::string meetFirstRegular = "Meet " + std::string(clubChapters[0].character);
  const std::string firstReply = clubChapters[0].replies[0].label;

  // The fifth selection expects a preview of 488, and playing that hand must then give a round
  // score of 488, so the preview and the real count are held to the same figure.
  return {
      {"select first card", handCard(0), handCardLabels[0], selectedAre(1)},
      {"select second card", handCard(1), handCardLabels[1], selectedAre(2)},
      {"select third card", handCard(2), handCardLabels[2], selectedAre(3)},
      {"select fourth card", handCard(3), handCardLabels[3], selectedAre(4)},
      {"select fifth card", handCard(4), handCardLabels[4],
       [g] { return g->selected.size() == 5 && g->preview().total == 488; }},
      {"open scoring details", scoreDetailsButton, "i", dialogIs(DialogKind::ScoreDetail)},
      {"close scoring details", scoreDialogClose, "Close", dialogIs(DialogKind::None)},
      {"play winning hand", playHandButton, "Play hand",
       [g] { return g->phase == RunPhase::Shop && g->roundScore == 488; }},
      {"meet the club dealer", clubStoryButton, meetFirstRegular, dialogIs(DialogKind::ClubStory)},
      {"reply to the dealer once", storyFirstReply, firstReply, [g] { return g->storyChoices[0] == 1; }},
      {"return to the market after the story", storyReturnToMarket, "Return to market", dialogIs(DialogKind::None)},
      {"buy relic", secondRelicOfferBuy, "Buy  $5", [g] { return g->ownedRelics.size() == 2; }},
      {"buy permanent foil", deckUpgradeBuy, "Buy  $4", [g] { return foilCards(*g) == 3; }},
      {"reroll shop", rerollButton, "Reroll  $3", [g] { return g->rerolls == 1; }},
      {"advance blind", nextBlindButton, "Next blind", [g] { return g->phase == RunPhase::Playing && g->blind == 1; }},
      {"select discard", handCard(0), handCardLabels[0], selectedAre(1)},
      {"discard", discardButton, "Discard", [g] { return g->discards == 2 && g->selected.empty(); }},
      {"open menu", menuButton, "Menu", dialogIs(DialogKind::Menu)},
      {"open hand reference", menuHandReference, "Hand reference", dialogIs(DialogKind::HandReference)},
      {"close reference", handReferenceClose, "X", dialogIs(DialogKind::None)},
      {"open deck", deckButton, "Deck  43 / 52", dialogIs(DialogKind::Deck)},
      {"close deck", deckDialogClose, "X", dialogIs(DialogKind::None)},
      {"reopen menu", menuButton, "Menu", dialogIs(DialogKind::Menu)},
      {"open collection", menuCollection, "Collection", dialogIs(DialogKind::CollectionDialog)},
      {"achievements tab", achievementsTab, "Achievements", dialogIs(DialogKind::AchievementsDialog)},
      {"daily tab", dailyTab, "Daily", dialogIs(DialogKind::DailyDialog)},
      {"back to the menu from the daily", collectionClose, "X", dialogIs(DialogKind::Menu)},
      {"new run confirmation", menuNewRun, "New run", dialogIs(DialogKind::NewRun)},
      {"cancel new run", newRunKeepPlaying, "Keep playing",
       [a] { return a->dialog() == DialogKind::Menu && a->run().blind == 1; }},
      {"resume", menuResume, "Resume", dialogIs(DialogKind::None)},
      {"open run modes", modesButton, "Classic / Modes", dialogIs(DialogKind::RunSetup)},
      {"choose draft without replacing current run", setupRelicDraftCard, modeNames[indexOf(RunMode::RelicDraft)],
       [a] { return a->dialog() == DialogKind::RunSetup && a->run().mode == RunMode::Classic; }},
      {"choose Planner before confirmation", setupPlannerCard, starterNames[indexOf(Starter::Planner)],
       [g] { return g->starter == Starter::Balanced; }},
      {"configured run asks for confirmation", setupStartThisRun, "Start this run", dialogIs(DialogKind::NewRun)},
      {"start draft Planner run", newRunStart, "Start new run",
       [a] {
         // The choices made in the set-up take effect only here. The new run has 4 discards, and
         // the check after its first shop expects 4 again.
         return a->dialog() == DialogKind::None && a->run().mode == RunMode::RelicDraft &&
                a->run().starter == Starter::Planner && a->run().discards == 4;
       }},
      {"open table challenges", tableChallengeButton, "Table challenge", dialogIs(DialogKind::Contract)},
      {"choose first-hand challenge", firstChallengeCard, "First impression  /  +$4",
       [a] { return a->dialog() == DialogKind::None && a->run().contract == ContractId::FirstImpression; }},
      {"draft run select one", handCard(0), handCardLabels[0], selectedAre(1)},
      {"draft run select two", handCard(1), handCardLabels[1], selectedAre(2)},
      {"draft run select three", handCard(2), handCardLabels[2], selectedAre(3)},
      {"draft run select four", handCard(3), handCardLabels[3], selectedAre(4)},
      {"draft run select five", handCard(4), handCardLabels[4], selectedAre(5)},
      {"draft run wins challenge", playHandButton, "Play hand",
       [g] { return g->phase == RunPhase::Shop && g->contractReward == 4 && !g->draftResolved; }},
      {"open free relic draft", freeDraftButton, "Free relic draft", dialogIs(DialogKind::Draft)},
      {"take a free relic", firstDraftTake, "Take for free",
       [a] { return a->dialog() == DialogKind::None && a->run().draftResolved && a->run().ownedRelics.size() == 2; }},
      {"move first relic to the right", firstRelicRightArrow, ">",
       [g] { return g->ownedRelics.size() >= 2 && g->ownedRelics[1] == ChromeSmile; }},
      {"move second relic back left", secondRelicLeftArrow, "<",
       [g] { return !g->ownedRelics.empty() && g->ownedRelics[0] == ChromeSmile; }},
      {"advance with drafted build", nextBlindButton, "Next blind",
       [g] { return g->phase == RunPhase::Playing && g->blind == 1 && g->discards == 4; }},
      {"reopen mode picker", modesButton, "Relic draft / Modes", dialogIs(DialogKind::RunSetup)},
      {"close picker without changing run", setupClose, "X",
       [a] { return a->dialog() == DialogKind::Menu && a->run().blind == 1; }},
      {"resume expanded run", menuResume, "Resume", dialogIs(DialogKind::None)},
  };
}

}  // namespace lumora
