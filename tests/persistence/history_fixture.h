// A small run record to build histories from, for the collection and the
// achievements tests: a lost Classic run at ante 1 that noted everything.
#pragma once

#include <string>

#include "persistence/run_history.h"

namespace lumora::testing {

inline RunRecord plainRecord(std::string date = "20270101T120000Z") {
  RunRecord r;
  r.date = std::move(date);
  r.seed = 7;
  r.mode = RunMode::Classic;
  r.starter = Starter::Balanced;
  r.result = RunResult::Lost;
  r.ante = 1;
  r.blind = 0;
  r.discards = 3;
  return r;
}

inline RunRecord wonRecord(std::string date = "20270101T120000Z") {
  RunRecord r = plainRecord(std::move(date));
  r.result = RunResult::Won;
  r.ante = 8;
  r.blind = 2;
  return r;
}

}  // namespace lumora::testing
