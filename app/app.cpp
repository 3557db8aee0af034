// The App's own steps: dialogs opened and closed, the frame's update, the
// session's write results collected, and leaving with or without a save.
#include "app/app.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>

#include "app/pace.h"
#include "core/modes.h"
#include "persistence/run_keeper.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "raylib.h"
#include "ui/canvas.h"
#include "ui/theme.h"

namespace lumora {

App::App(bool preview) : previewSession(preview) {
  // A preview session plays a fixed deal and never touches the disk.
  if (previewSession) {
    session_.start(RunStart{});
    runChosen = true;
    applySettings();
    bannerMessage = run().message;
    return;
  }

  const std::string localAppData = environmentValue("LOCALAPPDATA");
  const std::string xdgDataHome = environmentValue("XDG_DATA_HOME");
  const std::string home = environmentValue("HOME");
  const std::filesystem::path folder =
      chooseDataFolder(localAppData.c_str(), xdgDataHome.c_str(), home.c_str(), accountDataHome());
  if (folder.empty()) {
    // Nowhere to keep the run: play on unsaved, and say so where play starts.
    withoutDataFolder = true;
    runLoadNotice = noDataFolderText;
    openDialog(DialogKind::RunSetup);
    return;
  }
  // A first launch in this folder: nothing of the game's is there yet.
  std::error_code looked;
  const bool freshFolder =
      !std::filesystem::exists(folder, looked) ? !looked : std::filesystem::is_empty(folder, looked) && !looked;
  // One copy per folder: one that another copy holds is left alone entirely.
  const SessionOpening opening = session_.open(folder);
  if (opening.locked) {
    lockedOut = true;
    return;
  }
  folderFailed = opening.folderFailed;
  loadSettingsFrom(folder);
  // The guide comes along on a first launch, and the settings file says so
  // from the start, so a run left before its first note still has it. Where
  // nothing can be kept, neither could its progress: no guide.
  if (freshFolder && !folderFailed) {
    settings.guideOn = true;
    settings.guideSeen = 0;
    keepSettings();
  }
  applySettings();
  runLoadNotice = opening.runNotice;
  libraryNotice = opening.libraryNotice;
  statistics.notice = opening.historyNotice;
  runChosen = opening.runLoaded;
  collection.notice = opening.achievementsNotice;
  if (!opening.runLoaded) openDialog(DialogKind::RunSetup);
  setupMode = run().mode;
  setupStarter = run().starter;
  setupTier = run().tier;
  bannerMessage = run().message;
  // What became of a damaged save or journal of the run in play is told once, over the table.
  std::string told = opening.runLoaded ? opening.runNotice : std::string();
  if (!opening.journalNotice.empty()) told += (told.empty() ? "" : " ") + opening.journalNotice;
  // The banner has room for the gist; the Achievements dialog says where the file went.
  if (!opening.achievementsNotice.empty()) told += (told.empty() ? "" : " ") + std::string(achievementsRebuiltText);
  if (!told.empty()) say(told, startNoticeSeconds);
}

void App::openDialog(DialogKind kind) {
  // The set-up flow starts from the running game's choices whenever it is
  // entered from outside; moving between set-up and its confirmation keeps them.
  const bool inSetupFlow = dialog_ == DialogKind::RunSetup || dialog_ == DialogKind::NewRun;
  if ((kind == DialogKind::RunSetup || kind == DialogKind::NewRun) && !inSetupFlow) {
    setupMode = run().mode;
    setupStarter = run().starter;
    setupTier = run().tier;
  }
  // A typed seed lasts while the set-up flow is open.
  if (!(kind == DialogKind::RunSetup || kind == DialogKind::NewRun) || !inSetupFlow) seedEntry.seed.reset();
  // The story opens at the chapter of the current ante; the dialog clamps it.
  if (kind == DialogKind::ClubStory) storyChapter = run().ante - 1;
  if (kind != DialogKind::RelicDetail) inspectedRelic = -1;
  dialogState = DialogState{};
  buildFilePrompt.reset();
  seedEntry.prompt.reset();
  dialog_ = kind;
  noteChange();
}

void App::inspectRelic(int slot) {
  inspectedRelic = slot;
  openDialog(DialogKind::RelicDetail);
  audio.play(Audio::Select);
}

void App::clearTable() {
  cardLift.fill(0.0f);
  particles.clear();
  resultDelay = 0.0f;
  show = ScoringShow{};
  handMotion = HandMotion{};
  bankRoll = BankRoll{};
  relicMotion = RelicMotion{};
  offerMotion = OfferMotion{};
  moments = Moments{};
  noteHandPoses();
}

void App::settleCards() {
  for (int id = 0; id < deckSize; ++id) cardLift[id] = targetLift(id);
}

void App::closeDialog() {
  // A volume drag cut short by Escape leaves the sound at the kept volume.
  if (dialog_ == DialogKind::Settings) applySettings();
  inspectedRelic = -1;
  dialogState = DialogState{};
  buildFilePrompt.reset();
  seedEntry.prompt.reset();
  seedEntry.seed.reset();
  dialog_ = DialogKind::None;
  noteChange();
}

void App::update(float dt) {
  collectSaveResult();
  if (const std::optional<bool> kept = settingsSaver.takeResult()) {
    settingsSaveFailed = !*kept;
    noteChange();
  }
  updateAnimations(dt);
  updateReplay(dt);
  handleKeyboard();
  findShownReplay();
}

void App::collectSaveResult() {
  const uint64_t rounds = session_.writeRounds();
  if (rounds == writeRoundsSeen) return;
  writeRoundsSeen = rounds;
  const bool failing = session_.trouble() != SaveTrouble::None;
  // The player hears of a failed save where they are looking, at once; the
  // banner lets go of it once everything is on the disk.
  if (failing && !saveFailureInBanner) messageTimer = 3.0f;
  saveFailureInBanner = failing;
  noteChange();
}

bool App::flushWrites() {
  settingsSaver.wait();
  return session_.flush();
}

void App::saveAndQuit() {
  if (!session_.flush() || folderFailed) {
    // The menu says so and offers to quit without saving.
    collectSaveResult();
    return;
  }
  quitSaved = true;
  quitRequested = true;
}

void App::quitWithoutSaving() {
  quitUnsaved = true;
  quitRequested = true;
}

void App::say(std::string text, float seconds, bool refusal) {
  // The run's sentence last shown stays what it was: the next action's is
  // news only when it differs from that, not from this notice.
  notice = std::move(text);
  saveFailureInBanner = false;
  bannerRefusal = refusal;
  messageTimer = seconds;
  noteChange();
}

void App::openSound() {
  audio.init();
  noteChange();
}

void App::sayIfSoundIsMissing() {
  // What start-up found in the data folder matters more; the menu's sound
  // button says "No sound device" all the same.
  if (audio.noDevice && notice.empty()) say(noSoundDeviceText);
}

void App::showLibraryMessage(std::string text) {
  libraryMessage = std::move(text);
  libraryMessageFlash = libraryMessageFlashSeconds;
  noteChange();
}

bool App::readyToQuit() {
  quitRequested = false;
  // The run in progress, not the replay, is what a quit keeps.
  if (watching()) stopWatching();
  // Nothing of this session's is waiting to be written, or the player chose.
  if (lockedOut || quitSaved || quitUnsaved) return true;
  // Asked again once the warning has been up for a moment: quit. A close
  // asked for within that moment is kept, and quits when it is over.
  if (quitWarned) {
    if (quitHold <= 0.0f) return true;
    quitAskedWhileHeld = true;
    return false;
  }
  if (session_.flush() && !folderFailed) return true;
  // Held once, with the dialogs closed so the banner shows.
  collectSaveResult();
  saveFailureInBanner = true;
  messageTimer = 3.0f;
  quitWarned = true;
  quitHold = quitHoldSeconds;
  closeDialog();
  return false;
}

std::string App::bannerText() const {
  if (saveFailureInBanner) {
    const SaveTrouble trouble = session_.trouble();
    return troubleText(trouble == SaveTrouble::None ? SaveTrouble::Other : trouble);
  }
  if (!notice.empty()) return notice;
  // The count keeps the hand's outcome to itself until it reaches it.
  return show.running ? bannerMessage : run().message;
}

void App::showOutcome(bool ok) {
  // A success with nothing new to say leaves the banner as it is, but a
  // refusal it has put right goes at once.
  if (ok && run().message == bannerMessage) {
    if (bannerRefusal) messageTimer = 0.0f;
    bannerRefusal = false;
    return;
  }
  notice.clear();
  bannerMessage = run().message;
  bannerRefusal = !ok;
  messageTimer = bannerSeconds;
}

namespace {

// The sound of each kind of action that goes ahead.
constexpr std::array<Audio::Id, static_cast<size_t>(ActionKind::Count)> actionSounds = {
    Audio::Select,   // Toggle
    Audio::Select,   // ToggleAt
    Audio::Play,     // Play
    Audio::Discard,  // Discard
    Audio::Select,   // Clear
    Audio::Select,   // Sort
    Audio::Confirm,  // Buy
    Audio::Confirm,  // Sell
    Audio::Discard,  // Reroll
    Audio::Select,   // Move
    Audio::Confirm,  // Next
    Audio::Select,   // Contract
    Audio::Confirm,  // Take
    Audio::Select,   // Pass
    Audio::Confirm,  // Story
};

}  // namespace

bool App::takesAction(ActionKind kind) const {
  if (resultHeld()) return false;
  switch (dialog_) {
    case DialogKind::None:
      return true;
    case DialogKind::Contract:
      return kind == ActionKind::Contract;
    case DialogKind::Draft:
      return kind == ActionKind::Take || kind == ActionKind::Pass;
    case DialogKind::ClubStory:
      return kind == ActionKind::Story;
    case DialogKind::RelicDetail:
      return kind == ActionKind::Move || kind == ActionKind::Sell;
    default:
      return false;
  }
}

bool App::act(const Action& action) {
  // A replay being watched takes no input of the player's.
  if (watching() || !takesAction(action.kind)) return false;
  const TableBefore before = tableBefore();
  const bool ok = session_.act(action);
  if (ok) noteUpgradedCards(action, before.cards);
  showAction(action, ok);
  if (ok) startMotion(action, before);
  return ok;
}

void App::noteUpgradedCards(const Action& action, const std::array<Card, deckSize>& before) {
  // Marked until the shop is left: the next blind deals from the deck anew.
  if (action.kind == ActionKind::Next) upgradedCards.clear();
  for (int id = 0; id < deckSize; ++id) {
    const Card& a = before[static_cast<size_t>(id)];
    const Card& b = run().cards[static_cast<size_t>(id)];
    const bool changed = a.rank != b.rank || a.suit != b.suit || a.foil != b.foil || a.wild != b.wild;
    if (changed && std::find(upgradedCards.begin(), upgradedCards.end(), id) == upgradedCards.end())
      upgradedCards.push_back(id);
  }
}

void App::showAction(const Action& action, bool ok) {
  if (!ok) {
    audio.play(Audio::Denied);
    saveFailureInBanner = false;
    showOutcome(false);
    noteChange();
    return;
  }
  switch (action.kind) {
    case ActionKind::Play:
      // The hand is counted on the table first; the flash, confetti, play
      // sound and sentence come at the end of the count.
      startShow();
      break;
    case ActionKind::Sort:
      sortBySuit = action.first != 0;
      break;
    case ActionKind::Next:
      cardLift.fill(0.0f);
      break;
    case ActionKind::Move:
      // The relic in view follows its move.
      if (dialog_ == DialogKind::RelicDetail && action.first == inspectedRelic) inspectedRelic += action.second;
      break;
    default:
      break;
  }
  if (action.kind != ActionKind::Play) {
    audio.play(actionSounds[static_cast<size_t>(action.kind)]);
    showOutcome(true);
  }
  noteChange();
}

void App::beginRun(const RunStart& start) {
  session_.start(start);
  upgradedCards.clear();
  runChosen = true;
  clearTable();
  closeDialog();
  startDeal();
  // A new run's opening sentence is news even when it reads as the last one did.
  bannerMessage.clear();
  audio.play(Audio::Confirm);
  showOutcome(true);
  noteChange();
}

bool App::playReplayAsRun(const Replay& replay) {
  if (replay.resumed) return false;
  session_.start(replay.start);
  for (const ScriptLine& line : replay.actions) session_.act(line.action);
  noteChange();
  return true;
}

void App::stage(const std::function<void(Game&)>& edit) {
  session_.stage(edit);
  noteChange();
}

void App::stageRecords(const std::function<void(RunLog&, std::vector<RunRecord>&)>& edit) {
  session_.stageRecords(edit);
  noteChange();
}

void App::burst(Color color) {
  burst(color, Vector2{780.0f, 380.0f});
}

void App::burst(Color color, Vector2 from) {
  if (settings.reducedMotion) return;
  for (int i = 0; i < 60; ++i) {
    // Separate statements keep the draw order fixed: vx, then vy, then life.
    const float vx = static_cast<float>(GetRandomValue(-190, 190));
    const float vy = static_cast<float>(GetRandomValue(-220, 20));
    const float life = static_cast<float>(GetRandomValue(50, 140)) / 100.0f;
    particles.push_back(Particle{from, {vx, vy}, life, color});
  }
}

void App::updateAnimations(float dt) {
  // Timers. A show held for a capture holds the table with it.
  if (!show.held) resultDelay = std::max(resultDelay - dt, 0.0f);
  quitHold = std::max(quitHold - dt, 0.0f);
  if (quitAskedWhileHeld && quitHold <= 0.0f) {
    quitAskedWhileHeld = false;
    quitRequested = true;
  }
  libraryMessageFlash = std::max(libraryMessageFlash - dt, 0.0f);
  playFlash = playFlash - dt > 0.0f ? playFlash - dt : 0.0f;
  messageTimer = messageTimer - dt > 0.0f ? messageTimer - dt : 0.0f;
  // After the timers: a count ending now starts the flash and the banner at full.
  if (!show.held) advanceShow(dt);
  // After the count: a toast waits for its end.
  updateToasts(dt);
  advanceMotion(dt);

  // Confetti falls and fades.
  for (Particle& p : particles) {
    p.position.x += p.velocity.x * dt;
    p.position.y += p.velocity.y * dt;
    p.velocity.y += 250.0f * dt;
    p.life -= dt;
  }
  std::erase_if(particles, [](const Particle& p) { return p.life <= 0.0f; });

  // Selected cards rise, the others settle; the last hundredth of a pixel is
  // skipped, so the motion ends. With reduced motion they move at once.
  const float k = settings.reducedMotion ? 1.0f : std::min(16.0f * dt, 1.0f);
  for (int id = 0; id < deckSize; ++id) {
    const float target = targetLift(id);
    const float lift = cardLift[id] + (target - cardLift[id]) * k;
    cardLift[id] = std::abs(target - lift) < liftSettleDistance ? target : lift;
  }
  updateGuide(dt);
}

void App::collectMotion(Motion& motion) const {
  motion = Motion{};
  // Each bit is a timer whose picture changes only as it starts or ends.
  const bool timers[] = {resultDelay > 0.0f, quitHold > 0.0f, messageTimer > 0.0f, playFlash > 0.0f,
                         show.running,       show.held,       !particles.empty(),  toastShowing()};
  for (size_t i = 0; i < std::size(timers); ++i) motion.stills |= static_cast<uint32_t>(timers[i]) << i;
  // The build library's flash fades over the set-up dialog, which no area
  // bounds; so does a guide note rising into place.
  motion.unbounded = libraryMessageFlash > 0.0f || noteRise_ > 0.0f;

  // The confetti, all pieces in one box.
  if (const std::optional<Rectangle> confetti = confettiArea(); confetti && !floatingMotion) {
    MovingArea& area = motion[MovingThing::Confetti];
    for (const Particle& p : particles) area.look = mixLook(mixLook(area.look, p.position.x), p.position.y);
    area.area = *confetti;
  }
  tableMotion(motion);
  showMotion(motion);
  handFlightMotion(motion);
  bankMotion(motion);
  relicFlightMotion(motion);
  offerMotionAreas(motion);
  bossIntroMotion(motion);
}

std::optional<Rectangle> App::confettiArea() const {
  if (particles.empty()) return std::nullopt;
  float left = canvasWidth, top = canvasHeight, right = 0, bottom = 0;
  for (const Particle& p : particles) {
    left = std::min(left, p.position.x);
    top = std::min(top, p.position.y);
    right = std::max(right, p.position.x);
    bottom = std::max(bottom, p.position.y);
  }
  constexpr float reach = confettiPieceReach;
  return Rectangle{left - reach, top - reach, right - left + 2 * reach, bottom - top + 2 * reach};
}

float App::targetLift(int id) const {
  const std::vector<int>& selected = run().selected;
  const bool isSelected = std::find(selected.begin(), selected.end(), id) != selected.end();
  return isSelected ? selectedCardLift : 0.0f;
}

bool App::animating() const {
  if (resultDelay > 0.0f || quitHold > 0.0f || playFlash > 0.0f || messageTimer > 0.0f || libraryMessageFlash > 0.0f ||
      !particles.empty() || noteRise_ > 0.0f || toastShowing() || handMotion.running || bankRoll.running ||
      relicMotion.running || offerMotion.running || !moments.bursts.empty() || moments.introLength > 0.0f)
    return true;
  for (int id = 0; id < deckSize; ++id) {
    if (cardLift[id] != targetLift(id)) return true;
  }
  return false;
}

}  // namespace lumora
