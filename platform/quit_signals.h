// The system asking the game to end from outside the window: a termination
// signal, Ctrl+C or a closed terminal on Linux, the console's Ctrl+C or close
// on Windows. The frame loop takes it as a close request, so the save in
// flight is finished and the game quits as a closed window does.
#pragma once

namespace lumora {

// Installs the handlers; once, before the frame loop. Only a flag is set
// inside them. A second request while the first is being served ends the
// game at once.
void installQuitSignals();

// True from the first request on.
bool quitSignalled();

}  // namespace lumora
