// The club story: eight chapters about the regulars of the Midnight Club, one
// per ante, each answered once with one of two replies that carry a reward.
#pragma once

#include <array>

#include "core/card.h"

namespace lumora {

// Decides how `chooseClubStory` reads a reply's `amount`, and which rewards can turn into money
// instead.
enum class StoryReward { Cash = 0, LevelUp = 1, FoilCards = 2, WildCards = 3, ExtraDiscard = 4 };

// The `reward` text is written by hand and not built from `kind` and `amount`, so a change to one
// has to be made in the other as well.
struct ClubReply {
  const char* label;   // text of the reply button
  const char* reward;  // what the reply grants, in words
  StoryReward kind;
  int amount;  // dollars, hand category or number of cards, by kind; unused for an extra discard
};

// The order of the two replies carries meaning: `clubEndingOf` counts how often the first one was
// chosen. Swapping them would change the ending that the same stored choices lead to.
struct ClubChapter {
  const char* character;
  const char* title;
  const char* story;
  std::array<ClubReply, 2> replies;
};

// The money paid instead when a reward cannot be given in kind.
inline constexpr int maxedDiscardCash = 3;
// Paid once per reply, whatever number of cards was promised, and only when not a single card can
// take the upgrade.
inline constexpr int noCardCash = 2;
// The $3 is typed into the text and does not follow `maxedDiscardCash`; change both together.
inline constexpr const char* maxedDiscardText = "Extra discards already maxed. Receive $3 instead.";
// The $2 here has to match `noCardCash` in the same way.
inline constexpr const char* noCardText = "Every card already has this upgrade. Receive $2 instead.";

// A chapter's position is its ante minus one, and a run's choices are stored by that position, so
// reordering chapters would attach existing choices to other stories. A list shorter than
// `chapterCount` would still compile and leave null strings at the end. In level-up replies the
// number must name the same hand as the text, such as 1 for Pair, 5 for Flush and 6 for Full
// House.
inline constexpr std::array<ClubChapter, chapterCount> clubChapters = {{
    {"Vale",
     "A table with one light on",
     "The Midnight Club has been closed for a year, but one lamp still burns over the back table. Vale shuffles "
     "there every night and deals a hand to each empty chair, just in case the old regulars find their way back "
     "through the rain.",
     {{{"Invite the old regulars", "The invitation fund returns $2.", StoryReward::Cash, 2},
       {"Learn Vale's opening hand", "Pair gains one constellation level.", StoryReward::LevelUp, 1}}}},
    {"Mara",
     "The coat no one collected",
     "Mara takes a worn green coat down from the hook by the piano. The musician who left it walked out one winter "
     "and never came back for it. She has brushed it every season since. Should she post it to him, or ask him to "
     "play here once more?",
     {{{"Send the coat and a letter", "A grateful regular leaves $3.", StoryReward::Cash, 3},
       {"Set a place for the musician", "Flush gains one constellation level.", StoryReward::LevelUp, 5}}}},
    {"Rook",
     "The sign above the door",
     "Rook arrives with a crate of salvaged bulbs for the sign above the door, where half the letters have gone "
     "dark. Halfway up the ladder he pauses: should the club look exactly as it did, or is it time the sign spelled "
     "something new?",
     {{{"Keep the old lettering", "Rook foils two unenhanced cards.", StoryReward::FoilCards, 2},
       {"Leave room for a new name", "Rook inks one card suit-wild.", StoryReward::WildCards, 1}}}},
    {"Iris",
     "Something warm after midnight",
     "Iris used to cook for whoever was still at the tables when the clock passed midnight. Tonight she carries in "
     "a heavy pot of stew, then hesitates at the counter. It has been years. What if nobody likes the same things "
     "anymore?",
     {{{"Make enough for late arrivals", "Gain one permanent extra discard, up to +2.", StoryReward::ExtraDiscard, 1},
       {"Let the regulars write the menu", "Full House gains one constellation level.", StoryReward::LevelUp, 6}}}},
    {"Quill",
     "An album with an empty page",
     "Quill sets a cracked leather album on the felt and turns the pages: birthdays, lucky streaks, a wedding held "
     "between two hands. The very last page is still bare. She kept it empty, she says, for the night the club "
     "properly reopens.",
     {{{"Ask everyone for a memory", "Two Pair gains one constellation level.", StoryReward::LevelUp, 2},
       {"Take a photograph of tonight", "One card becomes suit-wild.", StoryReward::WildCards, 1}}}},
    {"Vale",
     "The house rules",
     "Vale explains that the club has passed from dealer to dealer, and each one added a house rule to the list "
     "pinned behind the bar. Then Vale slides a blank sheet across the felt to you. Every dealer writes one rule. "
     "Yours comes next.",
     {{{"Keep a seat for a beginner", "High Card gains one constellation level.", StoryReward::LevelUp, 0},
       {"Make room for an unfamiliar game", "Straight gains one constellation level.", StoryReward::LevelUp, 4}}}},
    {"Mara",
     "A song in the doorway",
     "The musician is back, coat over one arm, asking only for a quiet corner and a chair that does not wobble. "
     "Outside the glass door a stranger stands under the lamp, hand raised to knock, not quite sure this place is "
     "meant for them.",
     {{{"Welcome the visitor to the table", "Pair gains one constellation level.", StoryReward::LevelUp, 1},
       {"Ask the musician for a new song", "Four of a Kind gains one constellation level.", StoryReward::LevelUp, 7}}}},
    {"The regulars",
     "The last lamp",
     "The sign burns bright over the door and every regular has found a seat for the last blind. No one asks what "
     "you plan to win tonight. Mara pours the tea, waits for the room to go quiet, and asks what you mean to keep "
     "when it ends.",
     {{{"Keep the door open after the game", "The regulars contribute $5.", StoryReward::Cash, 5},
       {"Keep a page for the next arrival", "Full House gains one constellation level.", StoryReward::LevelUp, 6}}}},
}};

// Reached when at least half of the answered chapters took the first reply, so one answered
// chapter with its first reply is enough.
inline constexpr const char* openDoorEnding =
    "The club stays open after the last hand. There is a seat for the next person who needs one.";
// Needs second replies to outnumber first ones: 2 against 1 is enough, 2 against 2 is not.
inline constexpr const char* newPageEnding =
    "Quill leaves a new page in the album. The club has room to become something none of you has imagined yet.";
// Shown only when no chapter was answered at all; a single answer already leads to one of the
// other two.
inline constexpr const char* waitingEnding =
    "Beyond the last blind, the regulars are still waiting for their stories to be heard.";

// The endings by number, as `clubEndingOf` chooses them.
enum class ClubEndingId { OpenDoorEnding = 0, NewPageEnding = 1, WaitingEnding = 2 };
// Sizes both arrays below, so a new ending needs a higher count, a text, a name and an enum value
// together.
inline constexpr int endingCount = 3;
// `Game::clubEnding` uses the ending's number as the index here, so the order must follow
// `ClubEndingId`: open door, new page, waiting.
inline constexpr std::array<const char*, endingCount> clubEndings = {openDoorEnding, newPageEnding, waitingEnding};
// Kept in the same order as `clubEndings`, so that one number picks the matching name and text.
inline constexpr std::array<const char*, endingCount> clubEndingNames = {"The open door", "The new page",
                                                                         "Still waiting"};

// The ending that a run's replies (0 unanswered, else 1 + the reply) add up to.
ClubEndingId clubEndingOf(const std::array<int, chapterCount>& storyChoices);

}  // namespace lumora
