// The twenty-three prepared situations. Each edits the App's run through the
// session's scene builder (no messages, sounds or saves) and opens its
// dialog as any control would; only "draft" starts a run, "locked" shows the
// screen of a second copy instead of any run, "replay" watches a replay
// made up here, paused halfway, "scoring" stops a hand's count part way,
// "stats" fills the Statistics dialog from a made-up history, and
// "discard", "deal", "payout", "relic-bought", "reroll", "upgrade" and
// "boss" stop the table's motion part way.
#include "app/preview_scenes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/app.h"
#include "app/pace.h"
#include "core/modes.h"
#include "core/relics.h"

namespace lumora {

namespace {

void prepareDraftScene(App& app) {
  app.beginRun(plainStart(32491, RelicDraft, Balanced));
  app.stage([](Game& game) {
    game.phase = Shop;
    game.roundScore = game.target();
    game.prepareDraft();
  });
  app.openDialog(Draft);
}

void prepareShopScene(Game& game) {
  game.ownedRelics = {ChromeSmile, Compound, BlueWire};
  game.phase = Shop;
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
  while (replay.actions.size() < 80 && game.phase != Lost) {
    if (game.phase == Shop) {
      take({ActionKind::Next});
      continue;
    }
    for (int position = 1; position <= 5; ++position) take({ActionKind::ToggleAt, position});
    take({ActionKind::Play});
  }
  app.watchReplay(std::move(replay), "preview");
  app.seekReplay(app.replays.watch.replay.actions.size() / 2);
  app.replays.watch.playing = false;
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
  const auto relicOffer = std::find_if(offers.begin(), offers.end(), [](const Offer& o) { return o.kind == Relic; });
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
void prepareUpgradeScene(App& app) {
  app.stage(prepareShopScene);
  const std::vector<Offer>& offers = app.run().offers;
  const auto upgrade = std::find_if(offers.begin(), offers.end(), [](const Offer& o) { return o.kind == DeckUpgrade; });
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
    game.phase = Shop;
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
    game.phase = lost ? Lost : Won;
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
    r.starter = (i / 2) % starterCount;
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

}  // namespace

void preparePreview(App& app, const std::string& scene) {
  if (scene == "modes") {
    app.openDialog(RunSetup);
  } else if (scene == "draft") {
    prepareDraftScene(app);
  } else if (scene == "rules") {
    app.openDialog(HandReference);
  } else if (scene == "contracts") {
    app.openDialog(Contract);
  } else if (scene == "shop") {
    app.stage(prepareShopScene);
  } else if (scene == "deck") {
    app.openDialog(Deck);
  } else if (scene == "lost") {
    stageFinishedRun(app, true);
  } else if (scene == "won") {
    stageFinishedRun(app, false);
  } else if (scene == "selected") {
    prepareSelectedScene(app);
  } else if (scene == "locked") {
    // The screen a second copy shows; the session then saves nothing.
    app.lockedOut = true;
  } else if (scene == "selected-four-colour") {
    prepareSelectedScene(app);
    PlayerSettings fourColour = app.settings;
    fourColour.fourColourDeck = true;
    app.changeSettings(fourColour);
  } else if (scene == "settings") {
    app.openDialog(Settings);
  } else if (scene == "replay") {
    prepareReplayScene(app);
  } else if (scene == "scoring") {
    prepareScoringScene(app);
  } else if (scene == "stats") {
    prepareStatisticsScene(app);
  } else if (scene == "discard") {
    prepareDiscardScene(app, 0.12f);
  } else if (scene == "deal") {
    prepareDiscardScene(app, 0.42f);
  } else if (scene == "payout") {
    preparePayoutScene(app);
  } else if (scene == "relic-bought") {
    prepareRelicBoughtScene(app);
  } else if (scene == "reroll") {
    prepareRerollScene(app);
  } else if (scene == "upgrade") {
    prepareUpgradeScene(app);
  } else if (scene == "boss") {
    prepareBossScene(app);
  }
  // A scene stands still unless it stops a motion of its own part way.
  if (!app.handMotion.held && !app.bankRoll.held && !app.relicMotion.held && !app.offerMotion.held) app.finishMotion();
  app.noteChange();
}

}  // namespace lumora
