// The three commands of lumora-sim behind one entry point, with the streams
// passed in so tests can run them without a process.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace lumora::sim {

// Exit codes.
inline constexpr int exitOk = 0;
inline constexpr int exitRefused = 1;   // load: not a valid run save; output failed
inline constexpr int exitBadInput = 2;  // bad arguments or a bad action script

// `args` excludes the program name. `in` is the script for "replay -";
// `inputFile`, when not -1, is the descriptor `in` reads (standard input), so
// its size can be checked and a log never written over it.
int runCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
               int inputFile = -1);

}  // namespace lumora::sim
