// Running the table's motion: the hand's cards dealt, discarded, played off
// and slid, and the bank counting to its new figure. Started by an action
// that went ahead, advanced with the frame's time, finished at once by a
// click, Space or Enter, which then act as always: the motion never holds
// input. The run was saved by the action itself; this only changes what is
// drawn.
#include <algorithm>

#include "app/app.h"
#include "app/pace.h"
#include "core/blinds.h"
#include "core/hands.h"
#include "core/relics.h"
#include "screens/layout.h"

namespace lumora {

namespace {

// The bank's items of a cleared blind, in the order they are paid.
std::vector<BankItem> payoutItems(const Game& game, bool taxedNow) {
  std::vector<BankItem> items;
  if (taxedNow) items.push_back({-2, "TAX"});
  // Deep Pockets acts as the blind's pay comes in.
  const bool deepPockets =
      std::find(game.ownedRelics.begin(), game.ownedRelics.end(), DeepPockets) != game.ownedRelics.end();
  items.push_back({game.blindReward, "BLIND", deepPockets ? static_cast<int>(DeepPockets) : -1});
  items.push_back({game.hands, "HANDS LEFT"});
  items.push_back({game.interest, "INTEREST"});
  items.push_back({game.contractReward, "CHALLENGE"});
  return items;
}

bool sameCard(const Card& a, const Card& b) {
  return a.rank == b.rank && a.suit == b.suit && a.foil == b.foil && a.wild == b.wild;
}

// Where the deck lies: the 3D table's, also when its scene is still to be
// made (the first frame after a start), else the flat table's.
Rectangle deckRect(const Ui& ui) {
  const bool comingIn3D = !ui.flatTable && !ui.flatTableChosen && ui.scene3D == nullptr;
  return ui.hasScene3D() || comingIn3D ? deckPileRect3D : deckPileRectFlat;
}

// A relic taken from the draft comes from the dialog's middle; a sold one
// goes down into the bank, as large as its slot (its emblem does not shrink).
constexpr Rectangle draftRelicFrom{552, 330, 177, 114};
constexpr Rectangle bankRelicTo{40, 520, 177, 114};

}  // namespace

App::TableBefore App::tableBefore() const {
  return TableBefore{run().hand,  run().selected,    run().cash, run().taxPaid,
                     run().phase, run().ownedRelics, run().cards};
}

void App::startMotion(const Action& action, const TableBefore& before) {
  const float scale = paceTimeScale(settings.pace);
  const bool played = action.kind == ActionKind::Play;
  // What follows a count starts when the count ends.
  const float delay = played && show.running ? show.plan.end - show.clock : 0.0f;

  // 1. The bank: a cleared blind pays item by item, anything else in one roll.
  if (run().cash != before.cash) {
    const bool cleared = played && before.phase == RunPhase::Playing && run().phase != RunPhase::Playing &&
                         run().phase != RunPhase::Lost;
    const bool taxedNow = run().taxPaid && !before.taxPaid;
    std::vector<BankItem> items = cleared ? payoutItems(run(), taxedNow) : std::vector<BankItem>{};
    bankRoll = BankRoll{};
    bankRoll.plan = planBankRoll(before.cash, run().cash, std::move(items), delay, scale);
    bankRoll.running = bankRoll.plan.end > 0.0f;
  }

  // 2. The relic row: bought, sold, moved or taken from the draft.
  if (run().ownedRelics != before.relics) {
    RelicChange row{before.relics, run().ownedRelics, draftRelicFrom, bankRelicTo};
    if (action.kind == ActionKind::Buy && action.first >= 0 && action.first < static_cast<int>(run().offers.size()))
      row.arrivesFrom = offerPanelRect(run().offers, action.first);
    relicMotion = RelicMotion{};
    relicMotion.plan = planRelicMotion(row, scale, relicSlotRect);
    relicMotion.running = relicMotion.plan.end > 0.0f;
  }

  // 3. The offers: a reroll turns them over; a level-up or an upgrade shows what it changed.
  if (action.kind == ActionKind::Reroll) {
    offerMotion = OfferMotion{};
    offerMotion.plan = planOfferTurns(static_cast<int>(run().offers.size()), scale);
    offerMotion.running = offerMotion.plan.end > 0.0f;
  }
  if (action.kind == ActionKind::Buy && action.first >= 0 && action.first < static_cast<int>(run().offers.size())) {
    const Offer& offer = run().offers[static_cast<size_t>(action.first)];
    std::vector<Card> upgraded;
    for (int id = 0; id < deckSize; ++id)
      if (!sameCard(run().cards[static_cast<size_t>(id)], before.cards[static_cast<size_t>(id)]))
        upgraded.push_back(run().cards[static_cast<size_t>(id)]);
    std::string text;
    if (offer.kind == OfferKind::HandLevel && offer.value >= 0 && offer.value < categoryCount)
      text = std::string(handNames[static_cast<size_t>(offer.value)]) + " reaches level " +
             std::to_string(run().handLevels[static_cast<size_t>(offer.value)]) + ".";
    if (offer.kind == OfferKind::DeckUpgrade) text = upgraded.empty() ? "No card could take it." : "Upgraded:";
    if (!text.empty()) {
      offerMotion = OfferMotion{};
      offerMotion.plan = planPurchaseNote(action.first, std::move(text), std::move(upgraded), scale);
      offerMotion.running = offerMotion.plan.end > 0.0f;
    }
  }

  // 4. The hand: dealt, discarded, played off or sorted while a blind is
  //    played; a hand that ended the blind leaves the rest of it as it was.
  const bool moves = action.kind == ActionKind::Discard || action.kind == ActionKind::Sort || played ||
                     action.kind == ActionKind::Next;
  const bool blindEnded = played && run().phase != RunPhase::Playing;
  if (!moves || (run().phase != RunPhase::Playing && !blindEnded)) return;
  HandChange change;
  if (blindEnded) change.blindEndsAfter = std::max(resultDelay, delay);
  // A new blind's hand is dealt whole from the deck.
  if (action.kind != ActionKind::Next) change.before = before.hand;
  change.after = run().hand;
  change.deck = deckRect(ui);
  change.discard = discardSpotRect;
  change.delay = delay;
  // A boss blind comes onto the table first, its cards dealt as it fades.
  if (action.kind == ActionKind::Next && run().blind == 2 && scale > 0.0f) {
    moments.introClock = 0.0f;
    moments.introLength = bossIntroSeconds * scale;
    change.delay = bossIntroDealAt * scale;
  }
  if (played) {
    const int count = std::min(static_cast<int>(before.selected.size()), maxSelected);
    for (int k = 0; k < count; ++k) {
      change.leftFrom.push_back(before.selected[static_cast<size_t>(k)]);
      change.leftFromRects.push_back(countCardRect(count, k));
    }
  }
  handMotion = HandMotion{};
  handMotion.plan = planHandMotion(change, scale);
  // A discarded card leaves from where it stood raised.
  for (CardFlight& flight : handMotion.plan.flights)
    if (flight.kind == FlightKind::Leave && !played) flight.from.y -= cardLift[static_cast<size_t>(flight.card)];
  handMotion.running = handMotion.plan.end > 0.0f;
  noteHandPoses();
}

void App::startDeal() {
  HandChange change;
  change.after = run().hand;
  change.deck = deckRect(ui);
  change.discard = discardSpotRect;
  handMotion = HandMotion{};
  handMotion.plan = planHandMotion(change, paceTimeScale(settings.pace));
  handMotion.running = handMotion.plan.end > 0.0f;
  noteHandPoses();
}

void App::startFinish() {
  const Finish finish = finishFor(run().phase, run().phase != RunPhase::Playing, show.total, run().target(),
                                  run().endless && run().phase == RunPhase::Shop && run().blind == 2);
  moments.bursts = burstsFor(finish, paceTimeScale(settings.pace));
  moments.clock = 0.0f;
  advanceMoments(0.0f);
}

void App::advanceMoments(float dt) {
  moments.clock += dt;
  while (!moments.bursts.empty() && moments.bursts.front().at <= moments.clock) {
    burst(moments.bursts.front().color, moments.bursts.front().from);
    moments.bursts.erase(moments.bursts.begin());
  }
  if (moments.introLength > 0.0f) {
    moments.introClock += dt;
    if (moments.introClock >= moments.introLength) moments.introLength = 0.0f;
  }
}

void App::finishMotion() {
  if (!handMotion.running && !bankRoll.running && !relicMotion.running && !offerMotion.running &&
      moments.introLength <= 0.0f)
    return;
  moments.introLength = 0.0f;
  offerMotion = OfferMotion{};
  handMotion = HandMotion{};
  bankRoll = BankRoll{};
  relicMotion = RelicMotion{};
  noteHandPoses();
  noteChange();
}

void App::advanceMotion(float dt) {
  if (bankRoll.running && !bankRoll.held) {
    bankRoll.clock += dt;
    const int ticks = bankTicksBy(bankRoll.plan, bankRoll.clock);
    if (ticks > bankRoll.ticksHeard) {
      bankRoll.ticksHeard = ticks;
      audio.playCoin();
    }
    if (bankRoll.clock >= bankRoll.plan.end) bankRoll.running = false;
  }
  advanceMoments(dt);
  if (offerMotion.running && !offerMotion.held) {
    offerMotion.clock += dt;
    if (offerMotion.clock >= offerMotion.plan.end) offerMotion.running = false;
  }
  // The clock of the frame before is the clock now when nothing moves: the
  // frame after a motion ends tells it has ended no more.
  relicMotion.lastClock = relicMotion.clock;
  if (relicMotion.running && !relicMotion.held) {
    relicMotion.clock += dt;
    if (relicMotion.clock >= relicMotion.plan.end) relicMotion.running = false;
  }
  handMotion.lastClock = handMotion.clock;
  if (handMotion.running && !handMotion.held) {
    handMotion.clock += dt;
    const int dealt = dealtBy(handMotion.plan, handMotion.clock);
    if (dealt > handMotion.dealtHeard) {
      handMotion.dealtHeard = dealt;
      audio.playCard();
    }
    if (handMotion.clock >= handMotion.plan.end) handMotion.running = false;
  }
  noteHandPoses();
}

std::optional<CardPlace> App::handPlaceOf(int card) const {
  if (!handMotion.running) return std::nullopt;
  return cardPlaceAt(handMotion.plan, card, handMotion.clock, settings.reducedMotion);
}

void App::noteHandPoses() {
  // The 3D hand shows a sliding card where it is, and leaves the ones still
  // in flight to the flat cards drawn over it.
  ui.handPoses.fill(HandPose{});
  if (!handMotion.running) return;
  const int count = static_cast<int>(run().hand.size());
  for (int k = 0; k < count; ++k) {
    const int id = run().hand[static_cast<size_t>(k)];
    const std::optional<CardPlace> place = handPlaceOf(id);
    if (!place) continue;
    HandPose& pose = ui.handPoses[static_cast<size_t>(id)];
    pose.hidden = !place->shown || inFlight(id);
    const Rectangle rest = handCardRect(count, k, 0);
    pose.offset = Vector2{place->rect.x - rest.x, place->rect.y - rest.y};
  }
}

bool App::inFlight(int card) const {
  if (!handMotion.running) return false;
  for (const CardFlight& f : handMotion.plan.flights)
    if (f.card == card && f.kind != FlightKind::Slide) return handMotion.clock < f.start + f.length;
  return false;
}

std::optional<RelicPlace> App::relicPlaceOf(int relic) const {
  if (!relicMotion.running) return std::nullopt;
  return relicPlaceAt(relicMotion.plan, relic, relicMotion.clock, settings.reducedMotion);
}

int App::bankShown() const {
  return bankRoll.running ? bankRoll.now().shown : run().cash;
}

}  // namespace lumora
