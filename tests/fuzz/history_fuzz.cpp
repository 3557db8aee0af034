// Fuzzes the run history reader: a text that is no history changes nothing;
// one that is keeps only valid records, no more than the limit, which write
// back to a text that reads the same, whole, and that the line-by-line
// update of the text keeps equal to the whole text written anew.
#include <cstdint>
#include <string>
#include <string_view>

#include "persistence/run_history.h"

using namespace lumora;

namespace {

void checkRecord(const RunRecord& r) {
  if (r.ante < 1 || r.blind < 0 || r.blind > 2 || r.bestScore < 0 || r.runScore < 0) __builtin_trap();
  if (r.blinds.size() > recordBlindLimit || r.relics.size() > recordRelicLimit) __builtin_trap();
  if (!(r.echoMultiplier > 0.0)) __builtin_trap();
  (void)resultText(r);
  (void)recordDateText(r.date);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  HistoryRead read;
  read.skipped = -1;
  if (!readHistory(input, read)) {
    if (read.skipped != -1 || !read.records.empty() || read.cut) __builtin_trap();
    return 0;
  }
  if (read.skipped < 0 || read.records.size() > historyLimit) __builtin_trap();
  for (const RunRecord& r : read.records) checkRecord(r);
  (void)historyReadNotice(read);
  (void)totalsOf(read.records);

  const std::string text = historyText(read.records);
  HistoryRead again;
  if (!readHistory(text, again) || again.records != read.records || again.skipped != 0 || again.cut) __builtin_trap();

  // A finished run added to the records and to their text: the two agree.
  if (read.records.empty()) return 0;
  std::vector<RunRecord> records = read.records;
  std::string updated = text;
  addRecordToText(updated, read.records.front(), addRecord(records, read.records.front()));
  if (updated != historyText(records)) __builtin_trap();
  return 0;
}
