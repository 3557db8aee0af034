// The first-run guide's rules: its notes, what each says, and the moment each
// is due. A note is due when the screens show what it is about and it has not
// been read; the guide only reads the run, so it can never change it. Pure,
// so the moments are tested without a window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/game.h"

namespace lumora {

// In the order they are offered when several are due at once.
enum class GuideNote : int {
  Play,
  Count,
  Target,
  Discard,
  Challenge,
  Shop,
  Interest,
  RelicOrder,
  Boss,
  RunEnd,
};
inline constexpr int guideNoteCount = 10;

struct GuideNoteText {
  const char* heading;
  const char* text;
};

// One or two sentences each, in the order of GuideNote.
inline constexpr std::array<GuideNoteText, guideNoteCount> guideNoteTexts = {{
    {"YOUR HAND", "Pick one to five cards, then press Play hand below. The best poker hand among them scores."},
    {"THE COUNT",
     "Each scoring card adds its chips, then your relics act. Chips times mult is the hand's score, and it joins the "
     "blind's."},
    {"TARGET AND HANDS", "Reach the blind's target before your hands run out. Each hand you play uses one."},
    {"DISCARD", "Discard swaps the chosen cards for fresh ones without using a hand. You get a few each blind."},
    {"TABLE CHALLENGE",
     "Before you act in a blind you may take a table challenge. Meet its goal and the clear pays a bonus."},
    {"THE MARKET",
     "Relics change how hands score, a constellation levels up one hand, the workshop changes cards, and extras add "
     "hands or discards for good."},
    {"INTEREST", "Cash you keep earns $1 for every $5 at each clear, up to $5. Saving pays too."},
    {"RELIC ORDER", "Relics act from left to right. Move one with its arrows to change the order they score in."},
    {"BOSS BLIND", "Every third blind is a boss with a rule of its own, shown here. Plan your hands around it."},
    {"THE END OF A RUN",
     "If your hands run out short of the target, the run ends. Clear the boss of ante 8 to win the run."},
}};

// What the screens show this frame, as far as the guide asks.
struct GuideView {
  // The table is up and takes input: no dialog, no count, no pause, no replay.
  bool table = false;
  // The shop is up and takes input.
  bool shop = false;
};

inline constexpr uint32_t guideNoteBit(GuideNote note) {
  return uint32_t{1} << static_cast<int>(note);
}
// Every note this version has.
inline constexpr uint32_t allGuideNotes = (uint32_t{1} << guideNoteCount) - 1;

// Whether the moment of `note` has come in this view of the run.
bool noteMomentNow(GuideNote note, const Game& run, GuideView view);

// The first note in the guide's order, not among `seen`, whose moment has come.
std::optional<GuideNote> dueNote(const Game& run, GuideView view, uint32_t seen);

}  // namespace lumora
