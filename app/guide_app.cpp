// The first-run guide in the App: which note shows this frame, its rise into place,
// and its progress, kept in the settings file as each note is read.
#include "app/app.h"
#include "raylib.h"
#include "screens/guide_layout.h"

namespace lumora {

void App::updateGuide(float dt) {
  // Notes stand over the screens a player acts on, never over a dialog, the
  // count, a replay or the screen of a second copy.
  const bool open = settings.guideOn && tableTakesInput() && !watching() && !lockedOut;
  GuideView view;
  view.table = open && run().phase == RunPhase::Playing;
  view.shop = open && run().phase == RunPhase::Shop;
  const std::optional<GuideNote> due = dueNote(run(), view, settings.guideSeen);
  if (due != shownNote_) {
    shownNote_ = due;
    noteRise_ = due && !settings.reducedMotion ? guideNoteRiseSeconds : 0.0f;
    noteChange();
  } else {
    noteRise_ = std::max(noteRise_ - dt, 0.0f);
  }
  // The panel hides what lies beneath it from the pointer, so the pointer
  // crossing its edge changes what the screens show anywhere under it.
  const bool onNote = shownNote_ && CheckCollisionPointRec(ui.mouse, guideNotePlace(*shownNote_).panel);
  if (onNote != pointerOnNote_) {
    pointerOnNote_ = onNote;
    noteChange();
  }
}

void App::settleGuide() {
  updateGuide(0.0f);
  noteRise_ = 0.0f;
}

void App::dismissNote() {
  if (!shownNote_) return;
  const uint32_t seen = settings.guideSeen | guideNoteBit(*shownNote_);
  // Read through: the guide is over.
  const bool over = (seen & allGuideNotes) == allGuideNotes;
  putGuideAway(!over, over ? 0u : seen);
}

void App::skipGuide() {
  putGuideAway(false, 0u);
}

void App::putGuideAway(bool stillOn, uint32_t seen) {
  PlayerSettings changed = settings;
  changed.guideOn = stillOn;
  changed.guideSeen = seen;
  shownNote_.reset();
  noteRise_ = 0.0f;
  changeSettings(changed);
  noteChange();
}

void App::restartGuide() {
  PlayerSettings changed = settings;
  changed.guideOn = true;
  changed.guideSeen = 0;
  changeSettings(changed);
  noteChange();
}

bool App::noteTakesKeys(const KeyPresses& keys) const {
  // With a control ringed the press is that control's, and the note goes
  // with it as with a click (drawGuideNote).
  return shownNote_ && !ui.focus.shown && (keys.enter || keys.activate) && dialog() == DialogKind::None &&
         !watching() && !lockedOut;
}

}  // namespace lumora
