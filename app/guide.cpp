// The moment of each guide note: when its control is on screen and it has
// something to say about the run as it stands.
#include "app/guide.h"

#include "core/blinds.h"

namespace lumora {

bool noteMomentNow(GuideNote note, const Game& run, GuideView view) {
  // A hand has been played in this blind: the count and its result are on the table.
  const bool handPlayed = !run.lastPlayed.empty();
  // A count has been seen: in this blind, or in one cleared by it.
  const bool countSeen = handPlayed || run.blindsReached > 1;
  switch (note) {
    case GuideNote::Play:
      return view.table;
    case GuideNote::Count:
    case GuideNote::Target:
      return view.table && countSeen;
    case GuideNote::Discard:
      // Once cards are chosen for a later hand, when swapping them is the other choice.
      return view.table && run.discards > 0 && !run.selected.empty() && countSeen;
    case GuideNote::Challenge:
      // From the second blind on, while one can still be taken.
      return view.table && run.blindsReached > 1 && run.canChooseContract();
    case GuideNote::Shop:
      return view.shop;
    case GuideNote::Interest:
      return view.shop && interestOn(run.cash) > 0;
    case GuideNote::RelicOrder:
      return view.table && run.ownedRelics.size() >= 2;
    case GuideNote::Boss:
      return view.table && run.boss().has_value();
    case GuideNote::RunEnd:
      return view.table && (run.hands == 1 || (run.boss().has_value() && handPlayed));
  }
  return false;
}

std::optional<GuideNote> dueNote(const Game& run, GuideView view, uint32_t seen) {
  for (int n = 0; n < guideNoteCount; ++n) {
    const auto note = static_cast<GuideNote>(n);
    if ((seen & guideNoteBit(note)) == 0 && noteMomentNow(note, run, view)) return note;
  }
  return std::nullopt;
}

}  // namespace lumora
