// Five-card poker hand evaluator: the standard equivalence-class rank of a hand.
#pragma once

namespace lumora {

// Card index = (rank - 2) * 4 + suit, rank 2..14, suit 0..3 (clubs, diamonds, hearts, spades).
// Takes five distinct indices in any order and returns 1..7462, lower is stronger:
// 1..10 straight flush, 11..166 four of a kind, 167..322 full house, 323..1599 flush,
// 1600..1609 straight, 1610..2467 three of a kind, 2468..3325 two pair, 3326..6185 one pair,
// 6186..7462 high card. Returns 0 when an index is outside 0..51 or the cards cannot form a hand.
int evaluate_5cards(int a, int b, int c, int d, int e);

}  // namespace lumora
