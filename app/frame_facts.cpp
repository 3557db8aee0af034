// Turning a frame's facts into the pass it needs: none, the parts or all.
#include "app/frame_facts.h"

namespace lumora {

bool frameHasReason(const FrameFacts& facts) {
  const bool pointerMovesEverything = facts.pointerMoved && (facts.buttonHeld || facts.ringShown);
  return facts.nothingKept || facts.clicked || facts.mouseEvent || facts.appChanged || facts.stillsChanged ||
         facts.motionUnbounded || facts.dayChanged || pointerMovesEverything;
}

CanvasPass canvasPass(const FrameFacts& facts) {
  if (frameHasReason(facts) || facts.previousHadReason) return CanvasPass::Whole;
  if ((facts.pointerMoved && facts.pointerChangesPicture) || facts.motionChangesPicture) return CanvasPass::Part;
  return CanvasPass::Keep;
}

}  // namespace lumora
