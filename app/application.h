// The entry point's body: options, window, canvas and the frame loop.
#pragma once

namespace lumora {

int runApplication(int argc, char** argv);

}  // namespace lumora
