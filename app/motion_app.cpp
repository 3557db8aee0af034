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
#include "screens/layout.h"

namespace lumora {

namespace {

// The bank's items of a cleared blind, in the order they are paid.
std::vector<BankItem> payoutItems(const Game& game, bool taxedNow) {
  std::vector<BankItem> items;
  if (taxedNow) items.push_back({-2, "TAX"});
  items.push_back({game.blindReward, "BLIND"});
  items.push_back({game.hands, "HANDS LEFT"});
  items.push_back({game.interest, "INTEREST"});
  items.push_back({game.contractReward, "CHALLENGE"});
  return items;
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
  return TableBefore{run().hand, run().selected, run().cash, run().taxPaid, run().phase, run().ownedRelics};
}

void App::startMotion(const Action& action, const TableBefore& before) {
  const float scale = paceTimeScale(settings.pace);
  const bool played = action.kind == ActionKind::Play;
  // What follows a count starts when the count ends.
  const float delay = played && show.running ? show.plan.end - show.clock : 0.0f;

  // 1. The bank: a cleared blind pays item by item, anything else in one roll.
  if (run().cash != before.cash) {
    const bool cleared = played && before.phase == Playing && run().phase != Playing && run().phase != Lost;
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

  // 3. The hand, while the blind is played: a blind that ended leaves the table.
  const bool moves = action.kind == ActionKind::Discard || action.kind == ActionKind::Sort || played ||
                     action.kind == ActionKind::Next;
  if (!moves || run().phase != Playing) return;
  HandChange change;
  // A new blind's hand is dealt whole from the deck.
  if (action.kind != ActionKind::Next) change.before = before.hand;
  change.after = run().hand;
  change.deck = deckRect(ui);
  change.discard = discardSpotRect;
  change.delay = delay;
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

void App::finishMotion() {
  if (!handMotion.running && !bankRoll.running && !relicMotion.running) return;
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
      audio.playTick(ticks - 1);
    }
    if (bankRoll.clock >= bankRoll.plan.end) bankRoll.running = false;
  }
  if (relicMotion.running && !relicMotion.held) {
    relicMotion.lastClock = relicMotion.clock;
    relicMotion.clock += dt;
    if (relicMotion.clock >= relicMotion.plan.end) relicMotion.running = false;
  }
  if (handMotion.running && !handMotion.held) {
    handMotion.lastClock = handMotion.clock;
    handMotion.clock += dt;
    const int dealt = dealtBy(handMotion.plan, handMotion.clock);
    if (dealt > handMotion.dealtHeard) {
      handMotion.dealtHeard = dealt;
      audio.play(Audio::Select);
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
