#include "app/preview_scenes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/app.h"
#include "app/pace.h"
#include "core/modes.h"
#include "core/relics.h"
#include "core/shop.h"
#include "persistence/daily_seed.h"
#include "persistence/run_keeper.h"
#include "platform/clock.h"

namespace lumora {

namespace {

void prepareDraftScene(App& app) {
  app.beginRun(plainStart(32491, RunMode::RelicDraft, Starter::Balanced));
  app.stage([](Game& game) {
    game.phase = RunPhase::Shop;
    game.roundScore = game.target();
    game.prepareDraft();
  });
  app.openDialog(DialogKind::Draft);
}

void prepareShopScene(Game& game) {
  game.ownedRelics = {ChromeSmile, Compound, BlueWire};
  game.phase = RunPhase::Shop;
  game.roundScore = game.target();
  game.blindReward = 4;
  game.cash = 22;
  game.hands = 3;
  game.lastEarnings = 8;
  game.interest = 1;
  game.makeShop();
}

// The first five cards of the hand, shown already raised.
void prepareSelectedScene(App& app) {
  app.stage([](Game& game) {
    const std::vector<int> firstCards(game.hand.begin(), game.hand.begin() + std::min<size_t>(game.hand.size(), 5));
    for (int id : firstCards) apply(game, {ActionKind::Toggle, id});
  });
  app.settleCards();
}

// A short Classic run on the preview seed: five cards played each hand, the
// shop left at once. Enough for the replay's controls to stand halfway.
void prepareReplayScene(App& app) {
  Replay replay;
  Game game = startRun(replay.start);
  auto take = [&](const Action& action) {
    apply(game, action);
    replay.actions.push_back(ScriptLine{action, 0, actionText(action)});
  };
  while (replay.actions.size() < 80 && game.phase != RunPhase::Lost) {
    if (game.phase == RunPhase::Shop) {
      take({ActionKind::Next});
      continue;
    }
    for (int position = 1; position <= 5; ++position) take({ActionKind::ToggleAt, position});
    take({ActionKind::Play});
  }
  app.watchReplay(std::move(replay), "preview");
  app.seekReplay(app.replayWatch.replay.actions.size() / 2);
  app.replayWatch.playing = false;
  app.messageTimer = 0.0f;
}

// A strong hand played with four relics, its count stopped part way: the
// fourth card lifting, for captures of the show.
void prepareScoringScene(App& app) {
  app.stage([](Game& game) {
    game.ownedRelics = {ChromeSmile, BlueWire, Compound, DebtCollector};
    game.cash = 9;
  });
  prepareSelectedScene(app);
  bool played = false;
  app.stage([&played](Game& game) { played = apply(game, {ActionKind::Play}); });
  if (!played) return;
  app.startShow();
  if (!app.show.running || app.show.plan.beats.size() < 5) return;
  app.show.clock = app.show.plan.beats[4].start + 0.5f * app.show.plan.beats[4].length;
  app.show.held = true;
}

// The first three cards discarded, the hand's motion stopped at `moment`
// seconds: the three on their way off, or the new ones coming from the deck.
void prepareDiscardScene(App& app, float moment) {
  app.stage([](Game& game) {
    for (int position = 1; position <= 3; ++position) apply(game, {ActionKind::ToggleAt, position});
  });
  app.settleCards();
  if (!app.act({ActionKind::Discard})) return;
  app.handMotion.clock = moment;
  app.handMotion.held = true;
  app.messageTimer = 0.0f;
}

// A hand that clears the blind, counted at once: the payout counting into
// the bank, stopped on its second item.
void preparePayoutScene(App& app) {
  app.stage([](Game& game) {
    game.cash = 9;
    game.roundScore = game.target() - 1;
  });
  prepareSelectedScene(app);
  if (!app.act({ActionKind::Play})) return;
  app.skipShow();
  app.holdTable(normalResultDelay);
  const BankRollPlan plan = planBankRoll(
      9, app.run().cash,
      {{app.run().blindReward, "BLIND"}, {app.run().hands, "HANDS LEFT"}, {app.run().interest, "INTEREST"}}, 0.0f,
      1.0f);
  app.bankRoll = BankRoll{plan, 0.0f, true, true};
  if (plan.starts.size() > 1) app.bankRoll.clock = plan.starts[1] + 0.5f * plan.length;
  app.messageTimer = 0.0f;
}

// The shop with a relic just bought, stopped on its way to its slot.
void prepareRelicBoughtScene(App& app) {
  app.stage(prepareShopScene);
  const std::vector<Offer>& offers = app.run().offers;
  const auto relicOffer =
      std::find_if(offers.begin(), offers.end(), [](const Offer& o) { return o.kind == OfferKind::Relic; });
  if (relicOffer == offers.end() || !app.act({ActionKind::Buy, static_cast<int>(relicOffer - offers.begin())})) return;
  app.relicMotion.clock = 0.5f * relicArriveSeconds;
  app.relicMotion.held = true;
  app.bankRoll.clock = 0.5f * bankChangeSeconds;
  app.bankRoll.held = true;
  app.messageTimer = 0.0f;
}

// The shop just rerolled, its offers part way through turning over.
void prepareRerollScene(App& app) {
  app.stage(prepareShopScene);
  if (!app.act({ActionKind::Reroll})) return;
  app.offerMotion.clock = 0.2f;
  app.offerMotion.held = true;
  app.finishBankRoll();
  app.messageTimer = 0.0f;
}

// The shop with its deck upgrade just bought: the cards it changed shown over the offer.
void prepareUpgradeMotionScene(App& app) {
  app.stage(prepareShopScene);
  const std::vector<Offer>& offers = app.run().offers;
  const auto upgrade =
      std::find_if(offers.begin(), offers.end(), [](const Offer& o) { return o.kind == OfferKind::DeckUpgrade; });
  if (upgrade == offers.end() || !app.act({ActionKind::Buy, static_cast<int>(upgrade - offers.begin())})) return;
  app.offerMotion.clock = 0.5f * app.offerMotion.plan.noteLength;
  app.offerMotion.held = true;
  app.finishBankRoll();
  app.messageTimer = 0.0f;
}

// The boss blind of the first ante coming onto the table, before its deal.
void prepareBossScene(App& app) {
  app.stage([](Game& game) {
    game.blind = 1;
    game.phase = RunPhase::Shop;
    game.roundScore = game.target();
    game.makeShop();
  });
  if (!app.act({ActionKind::Next})) return;
  app.moments.introClock = 0.5f * app.moments.introLength;
  app.handMotion.held = true;
  app.messageTimer = 0.0f;
}

// The blinds of a run that ended where the game now stands, each cleared
// with some room to spare but the last when it was lost, and the figures
// the end screen shows beside them.
void stageFinishedRun(App& app, bool lost) {
  RunLog log;
  app.stage([&](Game& game) {
    game.phase = lost ? RunPhase::Lost : RunPhase::Won;
    game.ante = lost ? 3 : 8;
    game.blind = 2;
    const int endAnte = game.ante, endBlind = game.blind;
    for (int ante = 1; ante <= endAnte; ++ante)
      for (int blind = 0; blind < 3 && (ante < endAnte || blind <= endBlind); ++blind) {
        game.ante = ante;
        game.blind = blind;
        const int64_t target = game.target();
        const bool missed = lost && ante == endAnte && blind == endBlind;
        log.blinds.push_back(
            {ante, blind, missed ? target * 3 / 5 : target + target * ((ante * 3 + blind) % 5) / 6, target});
      }
    game.ante = endAnte;
    game.blind = endBlind;
    for (const BlindScore& b : log.blinds) game.runScore += b.score;
    game.bestHand = log.blinds.back().score / 2;
  });
  app.stageRecords([&log](RunLog& runLog, std::vector<RunRecord>&) { runLog = log; });
}

// A dozen runs of every kind and result, the newest a long Echo table run
// that played on past the win.
void prepareStatisticsScene(App& app) {
  std::vector<RunRecord> records;
  for (int i = 0; i < 12; ++i) {
    RunRecord r;
    r.date = "202612" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1) + "T2" + std::to_string(i % 4) + "1500Z";
    r.seed = 32491u + static_cast<uint32_t>(i) * 7919u;
    r.mode = static_cast<RunMode>(i % modeCount);
    r.starter = static_cast<Starter>((i / 2) % starterCount);
    const int endAnte = 1 + (i * 7) % 12;
    r.result = endAnte > finalAnte ? RunResult::Endless : i % 5 == 4 ? RunResult::Won : RunResult::Lost;
    r.ante = r.result == RunResult::Won ? finalAnte : endAnte;
    r.blind = r.result == RunResult::Lost ? i % 3 : 2;
    for (int ante = 1; ante <= r.ante; ++ante)
      for (int blind = 0; blind < 3; ++blind) {
        if (ante == r.ante && blind > r.blind) break;
        const auto target = static_cast<int64_t>(300 * std::pow(1.55, ante - 1) * (1 + 0.5 * blind));
        const bool last = ante == r.ante && blind == r.blind;
        const bool missed = last && r.result != RunResult::Won;
        r.blinds.push_back(
            {ante, blind, missed ? target * 2 / 3 : target + target * ((ante + blind + i) % 5) / 4, target});
      }
    r.bestCategory = 1 + i % 8;
    r.bestScore = 400 + 731 * i * i;
    r.runScore = r.bestScore * 9;
    r.relics = {ChromeSmile, Compound};
    for (int c = 0; c < categoryCount; ++c) r.categoryPlays[c] = std::max(0, 9 - c) * (1 + i % 3) + (c == 5 ? i : 0);
    r.moneyEarned = 20 + 7 * i;
    r.actions = 60 + 13 * i;
    addRecord(records, r);
  }
  app.stageRecords([&records](RunLog&, std::vector<RunRecord>& history) { history = records; });
  app.openStatistics();
}

// Classic runs won at tiers 0 to 3, so tier 4 is open and chosen and the
// tiers above stand locked.
void prepareLadderScene(App& app) {
  std::vector<RunRecord> records;
  for (int t = 0; t < 4; ++t) {
    RunRecord r;
    r.date = "2026122" + std::to_string(t) + "T201500Z";
    r.seed = 32491u + static_cast<uint32_t>(t);
    r.result = RunResult::Won;
    r.ante = finalAnte;
    r.blind = 2;
    r.tier = t;
    addRecord(records, r);
  }
  app.stageRecords([&records](RunLog&, std::vector<RunRecord>& history) { history = records; });
  app.openDialog(DialogKind::RunSetup);
  app.setupMode = RunMode::Classic;
  app.setupTier = 4;
}

// The statistics' dozen runs, with purchases, replies and a clean win
// noted, so every part of the collection and some achievements fill.
void prepareCollectionScene(App& app, DialogKind kind, int part) {
  prepareStatisticsScene(app);
  app.stageRecords([](RunLog&, std::vector<RunRecord>& history) {
    for (size_t i = 0; i < history.size(); ++i) {
      RunRecord& r = history[i];
      r.relics = {static_cast<int>(i % relicCount), static_cast<int>((i * 5 + 3) % relicCount)};
      r.relicsBought[i % relicCount] = 1 + static_cast<int>(i % 3);
      r.upgradesBought[i % 2] = 1;
      r.discards = i == 4 ? 0 : static_cast<int64_t>(i + 2);
      for (int c = 0; c < std::min(r.ante, chapterCount); ++c) r.storyChoices[c] = 1 + (c + static_cast<int>(i)) % 2;
    }
  });
  app.openDialog(DialogKind::Menu);
  app.openCollection(kind);
  app.collection.part = part;
}

// Today's daily seed played twice before, and the run in play on it three
// antes in; the statistics' dozen runs give the days before.
void prepareDailyScene(App& app) {
  prepareStatisticsScene(app);
  const uint32_t seed = dailySeedFor(utcDay());
  app.beginRun(plainStart(seed, RunMode::DailySeed, Starter::Planner));
  app.stageRecords([seed](RunLog& log, std::vector<RunRecord>& history) {
    const std::string stamp = keptFileStamp(secondsSinceEpoch());
    for (int attempt = 0; attempt < 2; ++attempt) {
      RunRecord r;
      r.date = stamp.substr(0, 9) + (attempt == 0 ? "080000Z" : "093000Z");
      r.seed = seed;
      r.mode = RunMode::DailySeed;
      r.starter = attempt == 0 ? Starter::Balanced : Starter::Planner;
      r.ante = 2 + attempt * 2;
      r.blind = 2;
      for (int ante = 1; ante <= r.ante; ++ante)
        for (int blind = 0; blind < 3; ++blind) {
          const auto target = static_cast<int64_t>(300 * std::pow(1.55, ante - 1) * (1 + 0.5 * blind));
          const bool last = ante == r.ante && blind == 2;
          r.blinds.push_back({ante, blind, last ? target / 2 : target + target * (ante + attempt) / 7, target});
        }
      r.runScore = 4000 + 9000 * attempt;
      addRecord(history, r);
    }
    for (int ante = 1; ante <= 3; ++ante)
      for (int blind = 0; blind < 3; ++blind) {
        const auto target = static_cast<int64_t>(300 * std::pow(1.55, ante - 1) * (1 + 0.5 * blind));
        log.blinds.push_back({ante, blind, target + target * (ante + blind) / 5, target});
      }
  });
  app.openDialog(DialogKind::Menu);
  app.openCollection(DialogKind::DailyDialog);
}

void openCollectionScene(App& app) {
  prepareCollectionScene(app, DialogKind::CollectionDialog, 0);
}
void openCollectionStoryScene(App& app) {
  prepareCollectionScene(app, DialogKind::CollectionDialog, static_cast<int>(CollectionPart::Chapters));
}
void openAchievementsScene(App& app) {
  prepareCollectionScene(app, DialogKind::AchievementsDialog, 0);
}

void discardMidway(App& app) {
  prepareDiscardScene(app, 0.12f);
}
void dealMidway(App& app) {
  prepareDiscardScene(app, 0.42f);
}

// An achievement just earned, its toast over the fresh table.
void showToast(App& app) {
  app.collection.toasts.push_back(achievementIndex("first-win"));
}

// The one table of scenes: --scene, --list-scenes, --help and the capture
// script all read it.
void openRunSetup(App& app) {
  app.openDialog(DialogKind::RunSetup);
}
void openRules(App& app) {
  app.openDialog(DialogKind::HandReference);
}
void openContracts(App& app) {
  app.openDialog(DialogKind::Contract);
}
void stageShop(App& app) {
  app.stage(prepareShopScene);
}
void openDeck(App& app) {
  app.openDialog(DialogKind::Deck);
}
void stageLost(App& app) {
  stageFinishedRun(app, true);
}
void stageWon(App& app) {
  stageFinishedRun(app, false);
}
// The screen a second copy shows; the session then saves nothing.
void showLocked(App& app) {
  app.lockedOut = true;
}
void prepareFourColourScene(App& app) {
  prepareSelectedScene(app);
  PlayerSettings fourColour = app.settings;
  fourColour.fourColourDeck = true;
  app.changeSettings(fourColour);
}
void openSettings(App& app) {
  app.openDialog(DialogKind::Settings);
}
// The shop after a Foil Press was bought, its deck dialog open: the three
// cards it changed marked.
void prepareUpgradeScene(App& app) {
  app.stage([](Game& game) {
    prepareShopScene(game);
    for (Offer& offer : game.offers)
      if (offer.kind == OfferKind::DeckUpgrade) offer.value = numberOf(DeckUpgradeKind::FoilPress);
  });
  for (int m = 0; m < static_cast<int>(app.run().offers.size()); ++m)
    if (app.run().offers[static_cast<size_t>(m)].kind == OfferKind::DeckUpgrade) app.act({ActionKind::Buy, m});
  app.openDialog(DialogKind::Deck);
}

// The first hand card foil, the second suit-wild, the third both: their
// marks as a player sees them in the hand.
void prepareMarkedHandScene(App& app) {
  app.stage([](Game& game) {
    game.cards[static_cast<size_t>(game.hand[0])].foil = true;
    game.cards[static_cast<size_t>(game.hand[1])].wild = true;
    game.cards[static_cast<size_t>(game.hand[2])].foil = true;
    game.cards[static_cast<size_t>(game.hand[2])].wild = true;
  });
}

// Five relics, two of them counting (cash and blinds), and a hand selected:
// each shows what it adds to that hand.
void prepareRelicValuesScene(App& app) {
  app.stage([](Game& game) {
    game.ownedRelics = {ChromeSmile, StaticJacket, DebtCollector, Compound, FeedbackLoop};
    game.cash = 14;
  });
  prepareSelectedScene(app);
}

// The guide's first note over the fresh table.
void prepareGuideScene(App& app) {
  PlayerSettings guided = app.settings;
  guided.guideOn = true;
  guided.guideSeen = 0;
  app.changeSettings(guided);
  app.settleGuide();
}
void openHowToPlay(App& app) {
  app.openDialog(DialogKind::HandReference);
  app.dialogState.helpPage = 1;
}
void startTierEightRun(App& app) {
  app.beginRun(plainStart(previewSeed, RunMode::Classic, Starter::Balanced, maxTier));
}

constexpr PreviewScene scenes[] = {
    {"modes", "the run set-up", openRunSetup},
    {"draft", "a relic draft after the first blind", prepareDraftScene},
    {"rules", "the hand reference", openRules},
    {"contracts", "the table challenges", openContracts},
    {"shop", "the shop of ante 1 with three relics", stageShop},
    {"deck", "the deck dialog", openDeck},
    {"lost", "the end screen of a run lost at ante 3", stageLost},
    {"won", "the end screen of a run won at ante 8", stageWon},
    {"selected", "five cards selected", prepareSelectedScene},
    {"selected-four-colour", "the same in the four-colour deck", prepareFourColourScene},
    {"settings", "the settings dialog", openSettings},
    {"locked", "what a second copy on the same data folder shows", showLocked},
    {"replay", "a replay paused halfway, with its controls", prepareReplayScene},
    {"scoring", "a played hand's count, stopped part way", prepareScoringScene},
    {"stats", "the Statistics dialog over a made-up history", prepareStatisticsScene},
    {"relic-values", "five relics showing what each adds to the selected hand", prepareRelicValuesScene},
    {"upgrade", "the deck after a Foil Press, the cards it changed marked", prepareUpgradeScene},
    {"marked-hand", "foil and suit-wild cards in the hand", prepareMarkedHandScene},
    {"guide", "the first-run guide's first note over the table", prepareGuideScene},
    {"how-to-play", "the help's How to play page", openHowToPlay},
    {"ladder", "the run set-up with tiers 0 to 4 open, tier 4 chosen", prepareLadderScene},
    {"tier8", "a tier-8 table: four relic slots, three hands", startTierEightRun},
    {"collection", "the collection of a made-up history", openCollectionScene},
    {"collection-story", "the collection's story chapters and endings", openCollectionStoryScene},
    {"achievements", "the achievements of a made-up history", openAchievementsScene},
    {"daily", "today's daily seed played twice before the run in play", prepareDailyScene},
    {"discard", "three cards on their way off the hand", discardMidway},
    {"deal", "new cards coming from the deck after a discard", dealMidway},
    {"payout", "a clear's pay counting into the bank", preparePayoutScene},
    {"relic-bought", "a bought relic on its way to its slot", prepareRelicBoughtScene},
    {"reroll", "the shop's offers turning over", prepareRerollScene},
    {"upgrade-shown", "a deck upgrade's changed cards shown over the shop", prepareUpgradeMotionScene},
    {"boss", "a boss blind coming onto the table before its deal", prepareBossScene},
    {"toast", "an achievement's toast over the table", showToast},
};

}  // namespace

std::span<const PreviewScene> previewScenes() {
  return scenes;
}

void preparePreview(App& app, const std::string& scene) {
  for (const PreviewScene& s : scenes)
    if (scene == s.name) s.prepare(app);
  // A scene stands still unless it stops a motion of its own part way.
  if (!app.handMotion.held && !app.bankRoll.held && !app.relicMotion.held && !app.offerMotion.held) app.finishMotion();
  app.noteChange();
}

}  // namespace lumora
