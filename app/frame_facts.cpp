// Turning a frame's facts into the pass it needs: none, the parts or all.
#include "app/frame_facts.h"

namespace lumora {

bool inputActsInPass(const FrameFacts& facts) {
  return facts.clicked || facts.mouseEvent || facts.appChanged || (facts.pointerMoved && facts.buttonHeld);
}

CanvasPass canvasPass(const FrameFacts& facts) {
  const bool pointerMovesEverything = facts.pointerMoved && (facts.buttonHeld || facts.ringShown);
  if (facts.nothingKept || facts.clicked || facts.mouseEvent || facts.appChanged || facts.stillsChanged ||
      facts.motionUnbounded || facts.keptUnbounded || facts.dayChanged || pointerMovesEverything)
    return CanvasPass::Whole;
  if ((facts.pointerMoved && facts.pointerChangesPicture) || facts.motionChangesPicture) return CanvasPass::Part;
  return CanvasPass::Keep;
}

}  // namespace lumora
