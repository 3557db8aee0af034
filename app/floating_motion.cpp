// The things in the air (cards dealt, discarded or played off, relics on
// their way, the confetti), drawn over the presented canvas instead of into
// it: where they reach, and drawing them as the screens would. Cards fly
// over the table and under the count, which floats nothing (app/frame.cpp
// says when they may float).
#include "app/app.h"
#include "ui/rect.h"

namespace lumora {

std::optional<Rectangle> App::floatingReach() const {
  std::optional<Rectangle> reach;
  const auto add = [&reach](Rectangle area) { reach = reach ? joinedRect(*reach, area) : area; };
  if (tableShown())
    eachCardInAir([&add](const Card&, const CardPlace& place, bool) { add(grownRect(place.rect, cardAirReach)); });
  if (relicMotion.running) {
    for (const RelicFlight& flight : relicMotion.plan.flights) {
      const std::optional<RelicPlace> place = relicPlaceOf(flight.relic);
      if (place && place->shown) add(grownRect(place->rect, relicShadowReach));
    }
  }
  if (const std::optional<Rectangle> confetti = confettiArea()) add(*confetti);
  return reach;
}

void App::drawFloatingMotion() {
  // In the order the screens draw them.
  if (tableShown()) drawHandFlights();
  drawRelicFlights();
  drawParticles();
}

}  // namespace lumora
