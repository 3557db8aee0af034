// State a dialog keeps only while it is open, one small struct per dialog that
// needs any beyond the App fields the screens share (setupMode, storyChapter,
// inspectedRelic...). App::openDialog and App::closeDialog start each one afresh.
#pragma once

namespace lumora {

// The club story remembers nothing of its own: the chapter in view is the
// shared storyChapter, which openDialog points at the current ante.
struct DialogState {
  // Settings: the volume slider is being dragged.
  bool volumeHeld = false;
  // Help: 0 the hand reference, 1 How to play.
  int helpPage = 0;
};

}  // namespace lumora
