// Where each guide note stands and what it points at, in canvas units. A
// note stands on one of two docks, over pictures rather than controls: the
// score panel, or the relic row's upper band; never over the control it
// points at.
#pragma once

#include <array>

#include "app/guide.h"
#include "raylib.h"

namespace lumora {

// Inside the score panel, clear of its details button.
inline constexpr Rectangle middleNoteDock{536, 312, 610, 146};
// Over the relic row, below the banner.
inline constexpr Rectangle upperNoteDock{500, 112, 610, 146};

struct GuideNotePlace {
  Rectangle panel;
  Rectangle anchor;  // the control or the figures the note is about
};

// In the order of GuideNote.
inline constexpr std::array<GuideNotePlace, guideNoteCount> guideNotePlaces = {{
    {middleNoteDock, {292, 742, 230, 42}},   // Play: the Play hand button
    {upperNoteDock, {516, 308, 696, 153}},   // Count: the score panel
    {middleNoteDock, {18, 274, 228, 228}},   // Target: target, score and hands
    {middleNoteDock, {535, 742, 174, 42}},   // Discard: the Discard button
    {middleNoteDock, {24, 644, 216, 36}},    // Challenge: its button
    {upperNoteDock, {286, 342, 972, 360}},   // Shop: the offers
    {upperNoteDock, {18, 530, 228, 102}},    // Interest: the bank
    {middleNoteDock, {286, 112, 962, 126}},  // RelicOrder: the relic row
    {middleNoteDock, {18, 92, 228, 174}},    // Boss: the blind and its rule
    {middleNoteDock, {18, 424, 100, 84}},    // RunEnd: the hands left
}};

inline const GuideNotePlace& guideNotePlace(GuideNote note) {
  return guideNotePlaces[static_cast<size_t>(note)];
}

}  // namespace lumora
