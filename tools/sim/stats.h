// The totals of a run history file as a plain table for the terminal.
#pragma once

#include <ostream>
#include <vector>

#include "persistence/run_history.h"

namespace lumora::sim {

// Every run, then per mode and per starter, then the hands played by category.
void printHistoryTotals(const std::vector<RunRecord>& records, std::ostream& out);

}  // namespace lumora::sim
