// The controller: binds keys, clicks and screens to the run session, which
// owns the run and its files, and keeps what is only shown: the toolkit,
// the sounds, dialogs, timers, card lifts, confetti, the count and focus.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/audio.h"
#include "app/bank_roll.h"
#include "app/collection_view.h"
#include "app/dialog_kind.h"
#include "app/dialog_state.h"
#include "app/guide.h"
#include "app/hand_motion.h"
#include "app/moments.h"
#include "app/offer_motion.h"
#include "app/pad_input.h"
#include "app/relic_motion.h"
#include "app/replay_watch.h"
#include "app/scoring_show.h"
#include "app/seed_entry.h"
#include "app/statistics_view.h"
#include "core/action.h"
#include "core/game.h"
#include "persistence/settings.h"
#include "persistence/text_saver.h"
#include "session/run_session.h"
#include "ui/motion.h"
#include "ui/ui.h"

namespace lumora {

struct ShareFileKind;

struct Particle {
  Vector2 position;
  Vector2 velocity;
  float life;
  Color color;
};

// How long the banner shows a sentence, and one told once at start-up.
inline constexpr float bannerSeconds = 3.0f;
// How far past its rectangle a thing in the air draws: a card's glow and
// shadow, a relic's shadow, a piece of confetti (a 4 by 8 strip turned about
// its middle).
inline constexpr float cardAirReach = 12.0f;
inline constexpr float relicShadowReach = 8.0f;
inline constexpr float confettiPieceReach = 6.0f;
inline constexpr float startNoticeSeconds = 8.0f;
// Said once at start-up on a machine without a sound device.
inline constexpr const char* noSoundDeviceText = "No sound device found. Playing without sound.";
// Said on the run set-up screen when no data folder could be found at all.
inline constexpr const char* noDataFolderText =
    "No home folder was found for this account, so this session will not be saved.";
// Said once over the table when the achievements file was damaged.
inline constexpr const char* achievementsRebuiltText = "The achievements could not be read. They were rebuilt.";
// How long the set-up screen's library line flashes after an export or import.
inline constexpr float libraryMessageFlashSeconds = 0.6f;
// How long a quit held for a failed save ignores further close requests.
inline constexpr float quitHoldSeconds = 1.0f;
// How long a guide note takes to come in, with full motion.
inline constexpr float guideNoteRiseSeconds = 0.25f;
// How far a selected card stands raised above the hand, in canvas pixels.
inline constexpr float selectedCardLift = 20.0f;
// A rising or settling card closer than this to its place (canvas pixels) is
// put there, so the motion ends and quiet frames can keep their picture.
inline constexpr float liftSettleDistance = 0.01f;

// One frame's keyboard and right-button presses, read from the devices by
// handleKeyboard so that tests and scripts can feed their own.
struct KeyPresses {
  bool escape = false;
  bool f11 = false;
  bool mute = false;
  bool handReference = false;
  bool deck = false;
  bool settings = false;
  std::array<bool, handSize> number{};
  bool enter = false;
  bool backspace = false;
  bool sortRank = false;
  bool sortSuit = false;
  bool rightButton = false;
  // Focus: the arrows (the pad's D-pad and stick), Tab and Shift+Tab, and
  // Space (the pad's A) activating the focused control.
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
  bool next = false;
  bool previous = false;
  bool activate = false;
  // The pad alone: B closes the open dialog, X plays the hand.
  bool back = false;
  bool play = false;
  // These presses came from a pad, so its buttons are the ones to show.
  bool fromPad = false;
  // Text entry for the path prompt, which takes every key while it is open.
  TextInput text;

  // Whether anything at all was pressed or typed.
  bool any() const;
};

class App {
 public:
  explicit App(bool previewSession);
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The frame: the session's news and the timers, then the keys.
  void update(float dt);
  void render();
  // The run on the table: the replay's while one is watched, else the player's.
  const Game& run() const { return watched_ ? watched_->run() : session_.run(); }
  // The player's run and its records; the screens read them, only the App's
  // actions, starts and stagings change them.
  const RunSession& session() const { return session_; }

  // Called when the window or the menu asks to quit: true when everything
  // handed to the disk is there. With writes failing the first request is
  // held so the banner can say so; asking again, after quitHoldSeconds, quits.
  bool readyToQuit();
  // The menu's "Save & quit": waits for the writes and quits only when they
  // are all on the disk.
  void saveAndQuit();
  // The menu's second choice while saving fails: quits, giving up the actions
  // that could not be written.
  void quitWithoutSaving();
  bool offersQuitWithoutSaving() const { return saveFailing() && !previewSession; }
  // Waits for every write handed to the disk (the run's files, and the
  // settings), trying failed ones once more; true when the run's are all there.
  bool flushWrites();
  // The kept replay of a finished run in the history; empty when there is none.
  std::filesystem::path replayOfRecord(int index);
  // Whether the latest writes are still waiting on a failure.
  bool saveFailing() const { return session_.trouble() != SaveTrouble::None || folderFailed; }
  void sayIfSoundIsMissing();
  // Makes the sounds and opens the device (after the first table picture);
  // the screens show whether there is one, so they are drawn again.
  void openSound();
  // The status banner's sentence: why saving fails when the last write
  // failed after the latest action, else the App's own notice, else the
  // run's message.
  std::string bannerText() const;
  // The route from the player's input to the run: held while a dialog or the result
  // delay says so, then applied by the session, heard and shown. True when it went ahead.
  bool act(const Action& action);
  // Every new run: the session records the run left behind and deals this
  // one; the table is cleared and the opening sentence shown.
  void beginRun(const RunStart& start);
  // "Same seed again" of the end screens: the run's own start again.
  void startSameSeedAgain() { beginRun(startOf(run())); }
  // The first-run guide (guide_app.cpp): the note due now, found with the
  // animations, shown over the screens until a click, Space or Enter
  // dismisses it. It reads the run and never acts on it.
  std::optional<GuideNote> shownNote() const { return shownNote_; }
  float noteRiseLeft() const { return noteRise_; }
  void dismissNote();
  void skipGuide();
  // Takes the note away and keeps the guide's progress: on with these notes
  // read, or off.
  void putGuideAway(bool stillOn, uint32_t seen);
  // The help's "Show the guide again": every note comes again at its moment.
  void restartGuide();
  // The run set-up's "Start run": its mode and starter, the typed seed or
  // the mode's own, and the library's Echo set-up.
  void startConfiguredRun();
  // A replay's opening and actions as the run in play, through the session
  // as the player's own would go; false, nothing changed, for a replay that
  // does not begin at its deal.
  bool playReplayAsRun(const Replay& replay);
  // Prepared situations (preview scenes, tests) through the session's one
  // scene builder.
  void stage(const std::function<void(Game&)>& edit);
  void stageRecords(const std::function<void(RunLog&, std::vector<RunRecord>&)>& edit);

  void applyKeys(const KeyPresses& keys);
  // The table, shop and side widgets take clicks only with no dialog open and
  // no result delay running.
  bool tableTakesInput() const { return dialog_ == DialogKind::None && !resultHeld(); }
  // A played hand's count and result hold the table: no action, key or
  // replay step goes ahead until they end.
  bool resultHeld() const { return resultDelay > 0.0f; }
  // The shop's felt and side panels show only once the shop itself does: the
  // blind just cleared stays on the table through the result delay.
  bool shopShown() const { return run().phase == RunPhase::Shop && !resultHeld(); }
  // The play view of a blind shows while it is played, and through the
  // result delay of the hand that ended it.
  bool tableShown() const { return run().phase == RunPhase::Playing || resultHeld(); }
  void burst(Color color);
  void burst(Color color, Vector2 from);
  // The count of a hand just played (scoring_show_app.cpp): started by the
  // play, which holds the table for its length; the flash, the confetti and
  // the play sound come when it ends or is skipped.
  void startShow();
  void skipShow();
  void updateAnimations(float dt);
  // Whether anything of the App's own still moves from frame to frame: the
  // timers, the confetti, cards rising or settling.
  bool animating() const;
  // Where each thing that moves is drawn now and how it looks, and the
  // timers whose picture changes only when they run out (ui/motion.h). With
  // `floatingMotion`, what it draws into the canvas: the things in the air
  // are left out.
  void collectMotion(Motion& motion) const;
  // The things in the air (cards dealt, discarded or played off, relics on
  // their way, the confetti) can be drawn over the presented canvas each
  // frame instead of into it (floating_motion.cpp): the kept canvas then holds
  // only what stands still, and a frame where only they moved draws nothing
  // into it. Set by the frame for its pass and its presenting; while it is,
  // the screens leave them out.
  bool floatingMotion = false;
  // Where the things in the air are drawn now, with their shadows; none when
  // nothing is in the air.
  std::optional<Rectangle> floatingReach() const;
  // Draws the things in the air, in canvas units, as the screens would.
  void drawFloatingMotion();
  // Counts a change to what the screens show made outside a click.
  void noteChange() { ++changeCount; }
  // The only writers of `dialog`: each also gives the dialog its fresh state.
  void openDialog(DialogKind kind);
  DialogKind dialog() const { return dialog_; }
  void closeDialog();
  // Opens the detail of the relic in this slot of the row.
  void inspectRelic(int slot);
  // A fresh table for a new run: no cards raised, no confetti, no delay.
  void clearTable();
  // Holds the table for `seconds`, as a played hand's result does; 0 lets it go.
  void holdTable(float seconds) { resultDelay = seconds; }
  // Puts the guide's due note in place at once, risen: for scenes.
  void settleGuide();
  // Puts every card at once where it is heading: the selected ones raised.
  void settleCards();
  float resultDelayLeft() const { return resultDelay; }
  const std::array<float, deckSize>& cardLifts() const { return cardLift; }
  const std::vector<Particle>& confetti() const { return particles; }
  bool sortedBySuit() const { return sortBySuit; }
  int inspectedSlot() const { return inspectedRelic; }
  const BuildLibrary& buildLibrary() const { return session_.library(); }
  // Adds a build to the library, which the session writes.
  BuildAdd addBuild(const BuildProfile& build) { return session_.addBuild(build); }

  // Brings the deck dialog's picture of its grid up to date; call it outside
  // any texture mode, before the canvas pass.
  void prepareDeckGrid();
  // Moving cards' and the counted relics' pictures, made before the pass
  // (outside any texture mode).
  void prepareMovingPictures();
  void importBuildFrom(const std::filesystem::path& path);
  // A share file chosen outside the game (a page's upload): a replay is
  // watched, anything else imported as a build.
  void openSharedFile(const std::filesystem::path& path);

  // Replays (replay_watch.cpp): a replay file is played on the real screens
  // by a second session that keeps nothing, with input off; Escape (or
  // stopWatching) puts the player's run back on the table. False, with the
  // reason in the banner or the set-up's line, when the file cannot be played.
  bool watchReplay(const std::filesystem::path& path);
  bool watchReplay(Replay replay, std::string title);
  void stopWatching();
  bool watching() const { return watched_ != nullptr; }
  // Plays the next action of the replay watched; false at its end.
  bool stepReplay();
  // Jumps to a position at once, without the screens' show.
  void seekReplay(size_t position);
  void updateReplay(float dt);
  // Export and import of replay files, beside the builds'.
  void askForReplayFile(bool saving);
  void exportReplayTo(const std::filesystem::path& path);

  // The Statistics dialog returns to the menu or the set-up it was opened from.
  void openStatistics();
  // "Play this seed" of a recorded run: the run set-up, set to its mode,
  // starter and seed; its end screen then compares the two.
  void playSeedAgain(const RunRecord& record);
  // The Collection, Achievements and Daily dialogs (CollectionDialog,
  // AchievementsDialog, DailyDialog) do the same; moving between them keeps
  // where they return to.
  void openCollection(DialogKind kind);
  // An achievement's toast is up: it waits through the count and the
  // result delay, then shows for toastSeconds (achievement_toasts.cpp).
  bool toastShowing() const;

  // The table's motion (motion_app.cpp): the hand's cards and the bank.
  // Finished at once by a click, Space or Enter, which still act as always.
  void finishMotion();
  // The bank at its figure at once, the rest of the motion going on.
  void finishBankRoll() { bankRoll = BankRoll{}; }
  // The whole hand dealt from the deck, as at the start of a run.
  void startDeal();
  // The figure the bank shows: counting toward the run's cash while it rolls.
  int bankShown() const;
  // Where a card of the motion is drawn now; none when it stands at rest.
  std::optional<CardPlace> handPlaceOf(int card) const;
  // Where a relic of the row's motion is drawn now; none when it stands at rest.
  std::optional<RelicPlace> relicPlaceOf(int relic) const;

  // The player's settings: each change is applied at once and kept in the
  // data folder (app_settings.cpp). The mute and fullscreen keys and buttons
  // change the same settings.
  void changeSettings(const PlayerSettings& changed);
  // The window's size as the player left it, kept for the next start.
  void noteWindowSize(int width, int height);
  // At start, once the window and the sound exist: the stored window size
  // (unless `keepLaunchSize`), fullscreen, and the sound settings.
  void applyStartSettings(bool keepLaunchSize);

  Ui ui;
  Audio audio;
  // The hand's cards on their way, and the bank counting (motion_app.cpp).
  HandMotion handMotion;
  BankRoll bankRoll;
  RelicMotion relicMotion;
  OfferMotion offerMotion;
  // The count's finish still bursting, and a boss blind's intro (motion_app.cpp).
  Moments moments;
  bool quitRequested = false;
  // The count of the hand just played, while it runs; the table is held
  // through it as through the result delay (`resultDelay` covers both).
  ScoringShow show;
  bool previewSession = false;
  float playFlash = 0.0f;
  float messageTimer = 0.0f;
  RunMode setupMode = RunMode::Classic;
  Starter setupStarter = Starter::Balanced;
  int setupTier = 0;  // the ladder's tier the set-up would start; clamped to what the mode has open
  int storyChapter = 0;
  std::string libraryMessage;
  float libraryMessageFlash = 0.0f;
  // Another copy of the game holds the data folder: this one shows only the
  // notice and reads and writes nothing there.
  bool lockedOut = false;
  // No data folder could be found: the session plays without saving.
  bool withoutDataFolder = false;
  // The run on the table is one the player kept (loaded from the save) or
  // started; before that, on a first launch, there is nothing to keep playing.
  bool runChosen = false;
  DialogState dialogState;
  // The pad, read each frame, and which device the player used last.
  InputDevices devices;
  // The in-game path prompt, used where no desktop file dialog can be shown,
  // and the keys typed into it this frame.
  PathPrompt buildFilePrompt;
  TextInput promptKeys;
  // Empty when the file loaded or was absent; else the line telling the player
  // the damaged file was kept, and where.
  std::string runLoadNotice;
  std::string libraryNotice;
  PlayerSettings settings;
  std::filesystem::path settingsPath;
  // Empty when the settings file loaded or was absent; else what became of it.
  std::string settingsNotice;
  // The latest settings write failed.
  bool settingsSaveFailed = false;
  // Bumped by the writers of what the screens show that act outside a click
  // (keys, dialogs opened or closed, actions, a save's outcome, scenes
  // prepared by code), so a frame can tell its kept canvas is still right.
  uint64_t changeCount = 0;
  // The replay being watched, and the seed prompt with the seed it gave.
  ReplayWatch replayWatch;
  SeedEntry seedEntry;
  // The in-game path prompt is asking for a replay file, not a build.
  bool promptForReplay = false;
  // The cards an upgrade or a story reward changed in this shop, marked in
  // the deck dialog until the next blind.
  std::vector<int> upgradedCards;
  // The Statistics dialog's own choices.
  StatisticsView statistics;
  // The Collection and Achievements dialogs' own choices, and the toasts.
  CollectionView collection;

 private:
  // The screens and dialogs (one file each) and their handlers, called from
  // render and the keys; the App's own.
  // Whether input of this kind reaches the run now: nothing during the
  // result delay, and with a dialog open only the actions it offers.
  bool takesAction(ActionKind kind) const;
  void handleKeyboard();
  void drawShow();
  // The moving things of the table (table.cpp) and of the count
  // (scoring_show_view.cpp), where their layouts are.
  void tableMotion(Motion& motion) const;
  void showMotion(Motion& motion) const;
  void drawDialogs();
  void drawTable();
  void drawHeader();
  void drawScorePreview();
  void drawSidebar();
  void drawRelicRow();
  void drawShop();
  void drawRunSetup();
  void drawNewRunDialog();
  void drawMenuDialog();
  void drawDeckDialog();
  void drawHandReferenceDialog();
  void drawHowToPlayPage();
  void drawRelicDialog();
  void drawScoreDialog();
  void drawContractDialog();
  void drawDraftDialog();
  // A share file of `kind` from the desktop's dialog; where none can be
  // started, the in-game prompt opens instead and its answer comes in a later
  // frame. Empty when the prompt took over or the player cancelled.
  std::filesystem::path chooseShareFileOrAsk(const ShareFileKind& kind, bool saving, const char* openLabel);
  // Export and import of share files from the run set-up screen.
  void askForBuildFile(bool saving);
  void exportBuildTo(const std::filesystem::path& path);
  void drawBuildFilePrompt();
  // Sets the set-up screen's library line and flashes it, so that the same
  // sentence said again still shows that something happened.
  void showLibraryMessage(std::string text);
  // The plain screen of a copy that found the data folder in use.
  void drawLockedScreen();
  void drawClubStory();
  void drawEndScreen();
  void drawReplayControls();
  // "Play a seed" on the run set-up.
  void askForSeed();
  void drawSeedPrompt();
  void importReplayFrom(const std::filesystem::path& path);
  void drawStatisticsDialog();
  void closeStatistics();
  // The replay of the run the Statistics dialog charts, found when the choice changes.
  void findShownReplay();
  void drawSettingsDialog();
  // `pressed`: a click or a focus press came this frame, before the screens took it.
  void drawGuideNote(bool pressed);
  void updateGuide(float dt);
  // Space or Enter with no control ringed, while a note shows: the note's.
  bool noteTakesKeys(const KeyPresses& keys) const;
  void drawCollectionDialog();
  void drawAchievementsDialog();
  void drawDailyDialog();
  // The tabs between the three and the close button they share.
  bool drawCollectionTabs(DialogKind shown);
  void closeCollection();
  void updateToasts(float dt);
  void drawAchievementToast();
  void toggleMute();
  void toggleFullscreen();

  // Notes the cards an action changed (`before`: the deck as it was).
  void noteUpgradedCards(const Action& action, const std::array<Card, deckSize>& before);
  // What an action did, shown: the sound, the table's own state, the banner.
  void showAction(const Action& action, bool ok);
  // Takes the writer's news: a failure to show, or one that cleared.
  void collectSaveResult();
  void loadSettingsFrom(const std::filesystem::path& folder);
  // Hands the settings to the audio, the toolkit and the window.
  void applySettings();
  void keepSettings();
  void drawParticles();
  // The confetti's pieces, all in one box with their reach; none without any.
  std::optional<Rectangle> confettiArea() const;
  void endShow();
  void advanceShow(float dt);
  void drawStatusBanner();
  // A click on a disabled button says why in the banner, as a refusal does.
  void answerRefusedClick();
  // Restarts the banner for an action's outcome: a refusal always says why;
  // a success only when it left a sentence other than the one last shown,
  // so a card toggled or the hand sorted does not bring an old one back.
  void showOutcome(bool ok);
  // Puts a sentence of the App's own in the banner (a replay that cannot be
  // played, a missing sound device), until the next action's outcome. A
  // `refusal` goes with the next action that succeeds.
  void say(std::string text, float seconds = bannerSeconds, bool refusal = false);
  // Where a card's lift is heading: raised while selected.
  float targetLift(int id) const;

  // The guide note shown, how much of its rise into place is left, and whether the
  // pointer is on it (its panel hides what lies beneath from the pointer).
  std::optional<GuideNote> shownNote_;
  float noteRise_ = 0.0f;
  bool pointerOnNote_ = false;
  // What an action's motion starts from: the table as it was before.
  struct TableBefore {
    std::vector<int> hand;
    std::vector<int> selected;
    int cash = 0;
    bool taxPaid = false;
    RunPhase phase = RunPhase::Playing;
    std::vector<int> relics;
    std::array<Card, deckSize> cards{};
  };
  TableBefore tableBefore() const;
  void startMotion(const Action& action, const TableBefore& before);
  void advanceMotion(float dt);
  void advanceMoments(float dt);
  // Hands the 3D hand where the sliding cards are and which are in flight.
  void noteHandPoses();
  bool inFlight(int card) const;
  // The cards in flight drawn flat over the table, and the moving areas of
  // the hand's motion and the bank (table.cpp, sidebar.cpp).
  void prepareShowCards();
  bool showMoves() const;
  // Each card in the air (dealt, discarded or played off), drawn flat over
  // the table: where it is, and whether it is dimmed under the boss.
  void eachCardInAir(const std::function<void(const Card&, const CardPlace&, bool dimmed)>& visit) const;
  void drawHandFlights();
  void handFlightMotion(Motion& motion) const;
  void bankMotion(Motion& motion) const;
  // The relics on their way, drawn over the table or the shop (sidebar.cpp).
  void drawRelicFlights();
  // Where a relic is drawn in its slot: wobbling while it acts in the bank's count.
  Rectangle reactingSlot(int relic, Rectangle slot) const;
  void relicFlightMotion(Motion& motion) const;
  // The offers turning over and a purchase's note (shop.cpp).
  void drawOfferMotion();
  void offerMotionAreas(Motion& motion) const;
  // A boss blind's emblem and rule over the score panel before its deal (table.cpp).
  void drawBossIntro();
  void bossIntroMotion(Motion& motion) const;
  // The bursts of the count's finish, from the run as the count leaves it.
  void startFinish();

  // Written by openDialog and closeDialog alone.
  DialogKind dialog_ = DialogKind::None;
  // The App's own table state, written by its actions, dialogs and animations.
  float resultDelay = 0.0f;
  std::array<float, deckSize> cardLift{};
  std::vector<Particle> particles;
  int inspectedRelic = -1;
  bool sortBySuit = false;
  // The banner's sentence of the App's own, when it has one.
  std::string notice;
  // The run's sentence the banner last started with (or the run's own at start-up).
  std::string bannerMessage;
  // The banner says why something was refused.
  bool bannerRefusal = false;
  // The writer's rounds already looked at, and whether the banner shows a failure.
  uint64_t writeRoundsSeen = 0;
  bool saveFailureInBanner = false;
  bool folderFailed = false;
  bool quitWarned = false;
  // Set by the menu's quit choices: the run was saved for quitting, or the
  // player chose to leave without saving; either way the loop may end.
  bool quitSaved = false;
  bool quitUnsaved = false;
  float quitHold = 0.0f;
  // A close asked for while a quit is held: it quits once the hold is over.
  bool quitAskedWhileHeld = false;
  // The player's run and its files; a replay watched plays in a second
  // session that keeps nothing.
  RunSession session_;
  std::unique_ptr<RunSession> watched_;
  // The settings file is written on a thread of its own, and destroyed first.
  TextSaver settingsSaver;
};

}  // namespace lumora
