// The frame bench's --latency mode: frames from a key or a click, fed through
// the window's own input path, to the picture that shows it.
#pragma once

#include "app/frame.h"
#include "app/launch_options.h"

namespace lumora {

// Prints, for each probe, frames to the first change and to the right
// picture, their milliseconds, and the frame intervals they take at 60 fps.
int runLatency(KeptCanvas& canvas, const Letterbox& box, int rounds);

}  // namespace lumora
