// The Collection and Achievements dialogs' own choices (the part of the
// collection in view, the dialog they return to, what start-up found wrong
// with the achievements file) and the toasts of achievements just earned,
// shown one at a time. The achievements themselves are the session's.
#pragma once

#include <deque>
#include <string>

#include "app/dialog_kind.h"

namespace lumora {

// How long one toast stays up. It neither fades nor slides, so the frame
// loop can rest while it is up.
inline constexpr float toastSeconds = 3.5f;

struct CollectionView {
  int part = 0;  // a CollectionPart
  // The dialog both return to (the menu or the run set-up).
  DialogKind openedFrom = DialogKind::None;
  std::string notice;
  // Achievements earned and not yet shown, oldest first, and how long the
  // first has been up.
  std::deque<int> toasts;
  float toastShown = 0.0f;
};

}  // namespace lumora
