#include "app/frame_facts.h"

namespace lumora {

bool frameHasReason(const FrameFacts& facts) {
  return facts.nothingKept || facts.pointerMoved || facts.clicked || facts.mouseEvent || facts.appChanged ||
         facts.animating || facts.dayChanged;
}

bool canvasNeedsDrawing(const FrameFacts& facts) {
  return frameHasReason(facts) || facts.previousHadReason;
}

}  // namespace lumora
