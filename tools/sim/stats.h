// The totals of a run history file, its collection and its achievements,
// as plain tables for the terminal.
#pragma once

#include <ostream>
#include <vector>

#include "persistence/run_history.h"

namespace lumora::sim {

// Every run, then per mode and per starter, then the hands played by
// category, then the collection and the achievements.
void printHistoryTotals(const std::vector<RunRecord>& records, std::ostream& out);
// How much of each part of the collection the records have seen.
void printCollection(const std::vector<RunRecord>& records, std::ostream& out);
// The achievements earned, with the date of the record that earned each,
// then those still to earn, with progress where a count applies.
void printAchievements(const std::vector<RunRecord>& records, std::ostream& out);

}  // namespace lumora::sim
