// Reading a whole bare action script from a stream, as the runner does for a
// file that is no replay: the lines read, then the fault that stopped reading.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "persistence/action_script.h"

namespace lumora::testing {

// False on the first bad line, with `error` starting "line N:".
inline bool parseScript(std::istream& in, std::vector<ScriptLine>& actions, std::string& error) {
  std::string script;
  std::string readError;
  if (!readScriptText(in, script, readError, error)) return false;
  // A bad line before a line that could not be read is the first fault.
  if (!parseActionLines(script, 1, actions, error)) return false;
  if (!readError.empty()) {
    error = readError;
    return false;
  }
  return true;
}

}  // namespace lumora::testing
