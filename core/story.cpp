// Answering the club story's chapters and choosing the ending they add up to.
#include "core/story.h"

#include <algorithm>

#include "core/action.h"
#include "core/blinds.h"
#include "core/game.h"
#include "core/shop.h"

namespace lumora {

namespace {

// Antes count from 1 and `storyChoices` from 0, so ante 1 reads entry 0. The range tests stand
// before the lookup to keep the index inside the array.
bool chapterOpen(const Game& game) {
  return game.phase == RunPhase::Shop && game.ante >= 1 && game.ante <= chapterCount &&
         game.storyChoices[game.ante - 1] == 0;
}

void addCash(Game& game, int dollars) {
  game.cash = std::min(game.cash + dollars, cashCap);
}

}  // namespace

bool Game::clubStoryPending() const {
  return chapterOpen(*this);
}

// Only the current ante's chapter, once.
Verdict checkStory(const Game& game, int reply) {
  if (!chapterOpen(game) || (reply != 0 && reply != 1)) return unavailableVerdict;
  return allowedVerdict;
}

bool Game::chooseClubStory(int reply) {
  if (const Verdict v = checkStory(*this, reply); !v.allowed()) return refuse(*this, v);
  const ClubChapter& chapter = clubChapters[ante - 1];
  const ClubReply& answer = chapter.replies[reply];
  // Stored as 1 or 2 because 0 means unanswered. This also closes the chapter, so a second reply
  // is refused.
  storyChoices[ante - 1] = reply + 1;

  // The reward, or money when it cannot be given in kind.
  std::string changed;
  switch (answer.kind) {
    case StoryReward::Cash:
      addCash(*this, answer.amount);
      break;
    case StoryReward::LevelUp:
      // For a level-up, `amount` is the hand category and not a number of levels; the gain is
      // always one, up to `levelCap`.
      handLevels[answer.amount] = std::min(handLevels[answer.amount] + 1, levelCap);
      break;
    case StoryReward::ExtraDiscard:
      if (extraDiscards < extraLimit)
        extraDiscards += 1;
      else
        addCash(*this, maxedDiscardCash);
      break;
    case StoryReward::FoilCards:
    case StoryReward::WildCards: {
      const DeckUpgradeKind upgrade =
          answer.kind == StoryReward::FoilCards ? DeckUpgradeKind::FoilPress : DeckUpgradeKind::WildInk;
      // Fewer cards than `amount` may qualify, and those are still upgraded. The money is paid
      // only when none do.
      const std::vector<int> ids = upgradeRandomCards(cards, rng, upgrade, answer.amount);
      if (ids.empty())
        addCash(*this, noCardCash);
      else
        changed = upgradedCardsText(cards, upgrade, ids);
      break;
    }
  }

  // The speaker acknowledges the reply, and names the cards it changed.
  message = std::string(chapter.character) + " will remember that choice.";
  if (!changed.empty()) message += " " + changed;
  return true;
}

// Unanswered chapters count for neither side. With 8 answered, 3 first replies give 6 < 8 and the
// new page; 4 give 8 < 8, which is false, so a tie opens the door.
ClubEndingId clubEndingOf(const std::array<int, chapterCount>& storyChoices) {
  const auto answered = std::count_if(storyChoices.begin(), storyChoices.end(), [](int c) { return c != 0; });
  const auto firsts = std::count(storyChoices.begin(), storyChoices.end(), 1);
  if (answered == 0) return ClubEndingId::WaitingEnding;
  if (2 * firsts < answered) return ClubEndingId::NewPageEnding;
  return ClubEndingId::OpenDoorEnding;
}

std::string Game::clubEnding() const {
  return clubEndings[indexOf(clubEndingOf(storyChoices))];
}

}  // namespace lumora
