// A scored hand's steps as short lines, for tests to state what acted with
// which figures: "Chrome Smile  +6 mult", "Glass Dealer  x1.8 mult (10 -> 18)",
// "Performer: varied hands, +12% score.".
#pragma once

#include <charconv>
#include <string>
#include <vector>

#include "core/card.h"
#include "core/modes.h"
#include "core/relics.h"
#include "core/text.h"

namespace lumora::testing {

namespace notation {

inline void appendInt(std::string& text, long long value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  text.append(buffer, result.ptr);
}

// Shortest general form with up to six significant digits: 1.8, 2.1, 3.
inline void appendFactor(std::string& text, double factor) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, factor, std::chars_format::general, 6);
  text.append(buffer, result.ptr);
}

// "{name}  +{c} chips " then "x{f} mult ({before} -> {after})" or "+{m} mult".
inline std::string relicLine(int id, int chipsGained, double factor, double multBefore, double multAfter) {
  std::string line;
  line.reserve(64);
  line += relics[id].name;
  line += "  ";
  if (chipsGained != 0) {
    line += '+';
    appendInt(line, chipsGained);
    line += " chips ";
  }
  if (factor != 1.0) {
    line += 'x';
    appendFactor(line, factor);
    line += " mult (";
    line += multiplierText(multBefore);
    line += " -> ";
    line += multiplierText(multAfter);
    line += ')';
  } else if (multAfter != multBefore) {
    line += '+';
    line += multiplierText(multAfter - multBefore);
    line += " mult";
  }
  return line;
}

inline std::string stepLine(const ScoreStep& step) {
  switch (step.kind) {
    case ScoreStep::Kind::PerformerBonus: {
      std::string line;
      line.reserve(40);
      line += "Performer: varied hands, +";
      appendInt(line, step.percent);
      line += "% score.";
      return line;
    }
    case ScoreStep::Kind::EchoPenalty: {
      std::string line;
      line.reserve(40);
      line += "Echo studied this hand: score ";
      line += echoPenaltyText;
      line += '.';
      return line;
    }
    default:
      return relicLine(step.relic, step.chipsAdded, step.factor, step.multBefore, step.mult);
  }
}

}  // namespace notation

inline std::vector<std::string> breakdownLines(const Score& score) {
  std::vector<std::string> lines;
  for (int i = 0; i < score.stepCount; ++i) lines.push_back(notation::stepLine(score.steps[i]));
  return lines;
}

}  // namespace lumora::testing
