// Number, rank and multiplier texts shared by the rules and every screen.
#include "core/text.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "core/card.h"
#include "core/real_text.h"

namespace lumora {

std::string number(int64_t n) {
  std::string digits = std::to_string(n);
  const bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.erase(0, 1);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 + 1);
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before every digit that starts a group of three from the right.
    if (i != 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return negative ? "-" + out : out;
}

std::string rankName(int rank) {
  if (rank >= 11 && rank <= 14) return std::string(1, "JQKA"[rank - 11]);
  return std::to_string(rank);
}

std::string cardName(const Card& card) {
  static constexpr const char* suits[] = {"clubs", "diamonds", "hearts", "spades"};
  static constexpr const char* faces[] = {"jack", "queen", "king", "ace"};
  const std::string rank = card.rank >= 11 && card.rank <= 14 ? faces[card.rank - 11] : rankName(card.rank);
  return rank + " of " + suits[card.suit & 3];
}

std::string listText(const std::vector<std::string>& items) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

std::string multiplierText(double x) {
  // Scoring formats several multipliers per hand, every frame of the preview, so
  // whole numbers skip the decimal conversion; the rest round from the exact
  // binary value as "%.2f" does.
  char buffer[512];
  if (!std::signbit(x) && x < 1e15 && x == std::floor(x)) {
    const auto whole = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(x));
    return std::string(buffer, whole.ptr);
  }
  std::string text = fixedText(x, 2);
  while (text.size() >= 2 && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

const std::string& foilText() {
  static const std::string text = "Foil: +" + std::to_string(foilChips) + " chips";
  return text;
}

}  // namespace lumora
