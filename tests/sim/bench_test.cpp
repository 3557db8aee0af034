// The bench: its counts add up, and its signature pins down the rules'
// behaviour so that any change to it is noticed and recorded on purpose.
#include "tools/sim/bench.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tools/sim/signature.h"

using namespace lumora::sim;

namespace {

// Twelve runs: each mode and starter once.
const BenchConfig recordedBench{12, 20261215};

std::string recordedSignature() {
  std::ifstream in(LUMORA_SIM_SIGNATURE_FILE);
  std::string word;
  in >> word;
  return word;
}

}  // namespace

TEST(Signature, IsStandardFnv1a64) {
  EXPECT_EQ(Signature{}.hex(), "cbf29ce484222325");
  Signature a;
  a.add("a");
  EXPECT_EQ(a.hex(), "af63dc4c8601ec8c");
  // Adding in pieces hashes the concatenation.
  Signature whole, pieces;
  whole.add("foobar");
  pieces.add("foo");
  pieces.add("bar");
  EXPECT_EQ(whole.hex(), "85944171f73967e8");
  EXPECT_EQ(pieces.hex(), whole.hex());
}

TEST(Bench, CountsAddUpAcrossModesAndStarters) {
  const BenchResult result = runBench(recordedBench);
  EXPECT_EQ(result.runs, 12);
  int runs = 0;
  for (const auto& byStarter : result.groups) {
    for (const GroupStats& g : byStarter) {
      EXPECT_EQ(g.runs, 1);
      EXPECT_LE(g.won, g.runs);
      EXPECT_GE(g.anteSum, g.runs);  // every run reaches ante 1 at least
      runs += g.runs;
    }
  }
  EXPECT_EQ(runs, result.runs);
  EXPECT_GE(result.hands, result.runs);  // every run plays a hand
  EXPECT_GE(result.actions, result.hands);
}

TEST(Bench, SignatureMatchesTheRecordedRules) {
  const BenchResult first = runBench(recordedBench);
  EXPECT_EQ(runBench(recordedBench).signature, first.signature) << "the bench is not deterministic";
  EXPECT_EQ(first.signature, recordedSignature())
      << "The rules now play differently from the recorded bench. If that change is intended, re-record with\n"
         "  build/tools/sim/lumora-sim bench --runs 12 --seed 20261215 | sed -n 's/^signature //p' > "
         "tests/sim/bench-signature.txt\n"
         "and commit the new value together with the rule change, saying why it changed.";
}
