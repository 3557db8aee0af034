// The shop's offers moving: after a reroll each new offer turns over in
// turn, and a hand level-up or a deck upgrade shows what it changed over
// its offer for a moment (the hand's new level, the cards upgraded). A pure
// timeline, like the count's, tested without a window.
#pragma once

#include <string>
#include <vector>

#include "core/card.h"

namespace lumora {

// Lengths at normal pace, in seconds; the pace scales them all. Five offers
// turn in 0.26 + 4 x 0.06 = 0.5 s.
inline constexpr float offerTurnSeconds = 0.26f;
inline constexpr float offerTurnSpacing = 0.06f;
inline constexpr float purchaseNoteSeconds = 1.4f;

struct OfferMotionPlan {
  // When each offer starts to turn, offer for offer; empty without a reroll.
  std::vector<float> turnStarts;
  float turnLength = 0.0f;
  // What a purchase changed, over its offer; no offer (-1) without one.
  int noteOffer = -1;
  std::string noteText;
  std::vector<Card> noteCards;
  float noteLength = 0.0f;
  float end = 0.0f;  // 0 when nothing moves, or at instant pace
};

OfferMotionPlan planOfferTurns(int offerCount, float timeScale);
OfferMotionPlan planPurchaseNote(int offer, std::string text, std::vector<Card> cards, float timeScale);

// 0..1: how far offer `index` has turned at time t (1 when it shows its face, or does not turn).
float offerTurnAt(const OfferMotionPlan& plan, int index, float t);
// 0..1 over the note's time; 1 when there is none or it is over.
float noteAt(const OfferMotionPlan& plan, float t);

// The App's offers in motion.
struct OfferMotion {
  OfferMotionPlan plan;
  float clock = 0.0f;
  bool running = false;
  bool held = false;  // stopped where it is, for a capture
};

}  // namespace lumora
