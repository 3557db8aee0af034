// The fifteen prepared situations. Each edits the App's run in place with
// plain assignments (no messages, sounds or saves) and opens its dialog as
// any control would; only "draft" replaces the run, "locked" shows the
// screen of a second copy instead of any run, "replay" watches a replay
// made up here, paused halfway, and "scoring" stops a hand's count part way.
#include "app/preview_scenes.h"

#include <algorithm>
#include <utility>

#include "app/app.h"
#include "core/relics.h"

namespace lumora {

namespace {

void prepareDraftScene(App& app) {
  Game& game = app.game;
  game.newRun(32491, RelicDraft, Balanced);
  game.phase = Shop;
  game.roundScore = game.target();
  game.prepareDraft();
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
  Game& game = app.game;
  const std::vector<int> firstCards(game.hand.begin(), game.hand.begin() + std::min<size_t>(game.hand.size(), 5));
  for (int id : firstCards) apply(game, {ActionKind::Toggle, id});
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
  app.game.ownedRelics = {ChromeSmile, BlueWire, Compound, DebtCollector};
  app.game.cash = 9;
  prepareSelectedScene(app);
  if (!apply(app.game, {ActionKind::Play})) return;
  app.startShow();
  if (!app.show.running || app.show.plan.beats.size() < 5) return;
  app.show.clock = app.show.plan.beats[4].start + 0.5f * app.show.plan.beats[4].length;
  app.show.held = true;
}

}  // namespace

void preparePreview(App& app, const std::string& scene) {
  Game& game = app.game;
  if (scene == "modes") {
    app.openDialog(RunSetup);
  } else if (scene == "draft") {
    prepareDraftScene(app);
  } else if (scene == "rules") {
    app.openDialog(HandReference);
  } else if (scene == "contracts") {
    app.openDialog(Contract);
  } else if (scene == "shop") {
    prepareShopScene(game);
  } else if (scene == "deck") {
    app.openDialog(Deck);
  } else if (scene == "lost") {
    game.phase = Lost;
  } else if (scene == "won") {
    game.phase = Won;
    game.ante = 8;
    game.blind = 2;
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
  }
  app.noteChange();
}

}  // namespace lumora
