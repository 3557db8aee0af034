// Writing test hands as text: "Ah Kd 10s 7c*" with ranks 2..10, J, Q, K, A,
// suits c, d, h, s, then '*' for a suit-wild card and '+' for a foil card.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "core/card.h"

namespace lumora::testing {

inline Card cardOf(const std::string& text) {
  Card card;
  size_t i = 0;
  const std::string ranks = "JQKA";
  if (text.compare(0, 2, "10") == 0) {
    card.rank = 10;
    i = 2;
  } else if (ranks.find(text[0]) != std::string::npos) {
    card.rank = 11 + static_cast<int>(ranks.find(text[0]));
    i = 1;
  } else {
    card.rank = text[0] - '0';
    i = 1;
  }
  card.suit = static_cast<int>(std::string("cdhs").find(text[i]));
  for (++i; i < text.size(); ++i) {
    if (text[i] == '*') card.wild = true;
    if (text[i] == '+') card.foil = true;
  }
  return card;
}

inline std::vector<Card> handOf(const std::string& text) {
  std::vector<Card> cards;
  std::istringstream in(text);
  for (std::string word; in >> word;) cards.push_back(cardOf(word));
  return cards;
}

}  // namespace lumora::testing
