// lumora-long-run FOLDER N: writes a data folder (FOLDER/LumoraPoker) whose
// run in progress has a journal of N actions, for the start bench to open:
// cards selected and put back again and again on the first blind, so the
// run stays in play however long the journal grows.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "session/run_session.h"

int main(int argc, char** argv) {
  using namespace lumora;
  if (argc != 3 || std::atol(argv[2]) < 1) {
    std::fprintf(stderr, "usage: lumora-long-run FOLDER N\n");
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / "LumoraPoker";
  const long actions = std::atol(argv[2]);
  RunSession session;
  if (session.open(folder).locked) return 1;
  session.start(plainStart(32491, RunMode::Classic, Starter::Balanced));
  for (long i = 0; i < actions; ++i)
    session.act(i % 2 == 0 ? Action{ActionKind::ToggleAt, static_cast<int>(1 + i / 2 % 5)} : Action{ActionKind::Clear});
  return session.flush() ? 0 : 1;
}
