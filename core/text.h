// Text helpers shared by the rules and every screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumora {

// Decimal with "," between groups of three digits.
std::string number(int64_t n);

// 2..10 as digits, 11..14 as J, Q, K, A.
std::string rankName(int rank);

// "9 of hearts", "king of spades": a card as a sentence names it.
struct Card;
std::string cardName(const Card& card);

// "A", "A and B", "A, B and C".
std::string listText(const std::vector<std::string>& items);

// At most two decimals, trailing zeros and a bare point cut: 3.0 -> "3", 2.25 -> "2.25".
std::string multiplierText(double x);

// "Foil: +35 chips", the foil bonus as scoring adds it.
const std::string& foilText();

}  // namespace lumora
