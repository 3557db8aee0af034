// The bench: its counts add up, and its signature pins down the rules'
// behaviour so that any change to it is noticed and recorded on purpose.
#include "tools/sim/bench.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "core/run_start.h"
#include "tools/sim/signature.h"
#include "tools/sim/strong_player.h"

using namespace lumora::sim;

namespace {

// Twelve runs: each mode and starter once.
const BenchConfig recordedBench{12, 20261215};

std::string firstWordOf(const char* file) {
  std::ifstream in(file);
  std::string word;
  in >> word;
  return word;
}

std::string recordedSignature() {
  return firstWordOf(LUMORA_SIM_SIGNATURE_FILE);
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
  EXPECT_EQ(signatureHex(first.signature), recordedSignature())
      << "The rules now play differently from the recorded bench. If that change is intended, re-record with\n"
         "  build/tools/sim/lumora-sim bench --runs 12 --seed 20261215 | sed -n 's/^signature //p' > "
         "tests/sim/bench-signature.txt\n"
         "and commit the new value together with the rule change, saying why it changed.";
}

// The strong player's bench pins what the plain one never does: discards,
// sales, rerolls, moves, sorting and table challenges.
TEST(Bench, TheStrongPlayersSignatureCoversEveryKindOfAction) {
  BenchConfig strong = recordedBench;
  strong.strong = true;
  EXPECT_EQ(signatureHex(runBench(strong).signature), firstWordOf(LUMORA_SIM_STRONG_SIGNATURE_FILE))
      << "The rules now play differently for the strong player. If that change is intended, re-record with\n"
         "  build/tools/sim/lumora-sim bench --runs 12 --seed 20261215 --player strong | sed -n 's/^signature //p' "
         "> tests/sim/bench-signature-strong.txt";

  std::set<lumora::ActionKind> taken;
  for (uint32_t i = 0; i < 4; ++i) {
    lumora::Game game = lumora::startRun(
        lumora::plainStart(recordedBench.seed + i, lumora::RunMode::Classic, static_cast<lumora::Starter>(i % 3)));
    playRunStrong(game, [&](const lumora::Game&, const lumora::Action& a) { taken.insert(a.kind); });
  }
  for (lumora::ActionKind kind :
       {lumora::ActionKind::Toggle, lumora::ActionKind::Play, lumora::ActionKind::Discard, lumora::ActionKind::Clear,
        lumora::ActionKind::Sort, lumora::ActionKind::Buy, lumora::ActionKind::Sell, lumora::ActionKind::Reroll,
        lumora::ActionKind::Move, lumora::ActionKind::Next, lumora::ActionKind::Contract, lumora::ActionKind::Story})
    EXPECT_TRUE(taken.count(kind)) << "action kind " << static_cast<int>(kind) << " never taken";
}

// Threads and shards only share out the same runs: every count and the
// signature come out as one thread playing the whole bench gives them.
TEST(Bench, ThreadsAndShardsAddUpToTheWholeBench) {
  BenchConfig one = recordedBench;
  one.jobs = 1;
  const BenchResult whole = runBench(one);
  ASSERT_EQ(signatureHex(whole.signature), recordedSignature());

  auto expectSame = [&](const BenchResult& result, const char* how) {
    SCOPED_TRACE(how);
    EXPECT_EQ(result.runs, whole.runs);
    EXPECT_EQ(result.hands, whole.hands);
    EXPECT_EQ(result.actions, whole.actions);
    for (size_t m = 0; m < whole.groups.size(); ++m) {
      for (size_t s = 0; s < whole.groups[m].size(); ++s) {
        EXPECT_EQ(result.groups[m][s].runs, whole.groups[m][s].runs);
        EXPECT_EQ(result.groups[m][s].won, whole.groups[m][s].won);
        EXPECT_EQ(result.groups[m][s].anteSum, whole.groups[m][s].anteSum);
      }
    }
    EXPECT_EQ(signatureHex(result.signature), recordedSignature());
  };

  BenchConfig two = recordedBench;
  two.jobs = 2;
  expectSame(runBench(two), "two threads");
  BenchConfig many = recordedBench;
  many.jobs = 5;  // more threads than runs per thread, and an uneven share
  expectSame(runBench(many), "five threads");

  // Uneven shards, the later one on two threads, added in either order.
  BenchConfig first = recordedBench, second = recordedBench;
  first.runs = 5;
  first.jobs = 1;
  second.firstRun = 5;
  second.runs = 7;
  second.jobs = 2;
  BenchResult total = runBench(second);
  addBench(total, runBench(first));
  expectSame(total, "two shards");
}
