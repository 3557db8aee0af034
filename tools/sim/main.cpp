// lumora-sim: replays action scripts, benches the rules and re-saves run files,
// all without a window.
#include <iostream>

#include "tools/sim/commands.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return lumora::sim::runCommand(args, std::cin, std::cout, std::cerr, 0);
}
