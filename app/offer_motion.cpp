// The offers' timeline: when each turns over, and how far a purchase's note has come.
#include "app/offer_motion.h"

#include <algorithm>

namespace lumora {

OfferMotionPlan planOfferTurns(int offerCount, float timeScale) {
  OfferMotionPlan plan;
  // The empty plan's end stays 0, which startMotion takes as nothing to run.
  if (timeScale <= 0.0f || offerCount <= 0) return plan;
  plan.turnLength = offerTurnSeconds * timeScale;
  for (int i = 0; i < offerCount; ++i) plan.turnStarts.push_back(offerTurnSpacing * timeScale * static_cast<float>(i));
  // The last offer starts latest, so its turn closes the plan: three offers at half scale start at
  // 0, 0.03 and 0.06 and end at 0.19.
  plan.end = plan.turnStarts.back() + plan.turnLength;
  return plan;
}

// The turn starts stay empty, so offerTurnAt gives 1 and the offers show their faces under the
// note.
OfferMotionPlan planPurchaseNote(int offer, std::string text, std::vector<Card> cards, float timeScale) {
  OfferMotionPlan plan;
  if (timeScale <= 0.0f || offer < 0) return plan;
  plan.noteOffer = offer;
  plan.noteText = std::move(text);
  plan.noteCards = std::move(cards);
  plan.noteLength = purchaseNoteSeconds * timeScale;
  plan.end = plan.noteLength;
  return plan;
}

float offerTurnAt(const OfferMotionPlan& plan, int index, float t) {
  if (index < 0 || index >= static_cast<int>(plan.turnStarts.size()) || plan.turnLength <= 0.0f) return 1.0f;
  // The clamp holds an offer at 0 until its own start.
  return std::clamp((t - plan.turnStarts[static_cast<size_t>(index)]) / plan.turnLength, 0.0f, 1.0f);
}

float noteAt(const OfferMotionPlan& plan, float t) {
  if (plan.noteOffer < 0 || plan.noteLength <= 0.0f) return 1.0f;
  return std::clamp(t / plan.noteLength, 0.0f, 1.0f);
}

}  // namespace lumora
