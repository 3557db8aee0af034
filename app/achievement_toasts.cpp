// Achievements just earned, told one toast at a time: taken from the
// session each frame, held back through a hand's count and the result
// delay, so a toast never covers the score being counted.
#include "app/app.h"

namespace lumora {

bool App::toastShowing() const {
  // The result delay covers the count as well.
  return !collection.toasts.empty() && !resultHeld();
}

void App::updateToasts(float dt) {
  for (int rule : session_.takeFreshAchievements()) {
    collection.toasts.push_back(rule);
    noteChange();
  }
  if (!toastShowing()) return;
  collection.toastShown += dt;
  if (collection.toastShown < toastSeconds) return;
  collection.toasts.pop_front();
  collection.toastShown = 0.0f;
  noteChange();
}

}  // namespace lumora
