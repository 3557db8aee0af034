// The controller: owns the run, the toolkit, the sounds, the build library and
// all UI state, and binds keys, clicks and screens to the rules.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/audio.h"
#include "app/dialog_state.h"
#include "app/history_keeper.h"
#include "app/pad_input.h"
#include "app/replay_desk.h"
#include "app/scoring_show.h"
#include "core/action.h"
#include "core/game.h"
#include "persistence/build_library.h"
#include "persistence/run_saver.h"
#include "persistence/settings.h"
#include "platform/data_folder.h"
#include "ui/motion.h"
#include "ui/ui.h"

namespace lumora {

struct ShareFileKind;

// The dialog over the table; one at a time.
enum DialogKind : int {
  None = 0,
  Menu = 1,
  HandReference = 2,
  Deck = 3,
  RelicDetail = 4,
  NewRun = 5,
  ScoreDetail = 6,
  RunSetup = 7,
  Contract = 8,
  Draft = 9,
  ClubStory = 10,
  Settings = 11,
  Statistics = 12,
  DialogCount
};

struct Particle {
  Vector2 position;
  Vector2 velocity;
  float life;
  Color color;
};

// What the menu and the banner say when saving failed.
inline constexpr const char* saveFailedText = "Could not save. Check folder access.";
// Said once at start-up on a machine without a sound device.
inline constexpr const char* noSoundDeviceText = "No sound device found. Playing without sound.";
// Said on the run set-up screen when no data folder could be found at all.
inline constexpr const char* noDataFolderText =
    "No home folder was found for this account, so this session will not be saved.";
// How long the set-up screen's library line flashes after an export or import.
inline constexpr float libraryMessageFlashSeconds = 0.6f;
// How long a quit held for a failed save ignores further close requests.
inline constexpr float quitHoldSeconds = 1.0f;
// How far a selected card stands raised above the hand, in canvas pixels.
inline constexpr float selectedCardLift = 20.0f;
// A rising or settling card closer than this to its place (canvas pixels) is
// put there, so the motion ends and quiet frames can keep their picture.
inline constexpr float liftSettleDistance = 0.01f;

// A seed from the platform's non-deterministic source.
uint32_t freshRunSeed();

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

  void update(float dt);
  void render();
  void saveRun();
  // Called when the window or the menu asks to quit: saves, and true when the
  // session may end. With the save failing the first request is held so the
  // banner can say so; asking again, after quitHoldSeconds, quits.
  bool readyToQuit();
  // Blocks until the save threads have written everything handed to them,
  // then takes the run's outcome into `saveFailed`.
  void waitForSaves();
  // The menu's "Save & quit": saves, waits for that save's own outcome, and
  // quits only when it was written.
  void saveAndQuit();
  // The menu's second choice while saving fails: quits, giving up the actions
  // since the last good save.
  void quitWithoutSaving();
  // Whether the menu offers quitting without saving: only while saving fails.
  bool offersQuitWithoutSaving() const { return saveFailed && !previewSession; }
  // On a machine without a sound device, says so once in the banner.
  void sayIfSoundIsMissing();
  // The status banner's sentence: the save failure when the last save failed
  // after the latest action, else the run's message.
  std::string bannerText() const;
  // The only route from input to the run: held while a dialog or the result
  // delay says so, then applied, heard, saved and shown. True when it went ahead.
  bool act(const Action& action);
  // Whether input of this kind reaches the run now: nothing during the
  // result delay, and with a dialog open only the actions it offers.
  bool takesAction(ActionKind kind) const;
  void handleKeyboard();
  void applyKeys(const KeyPresses& keys);
  // The table, shop and side widgets take clicks only with no dialog open and
  // no result delay running.
  bool tableTakesInput() const { return dialog_ == None && resultDelay <= 0.0f; }
  // The shop's felt and side panels show only once the shop itself does: the
  // blind just cleared stays on the table through the result delay.
  bool shopShown() const { return game.phase == Shop && resultDelay <= 0.0f; }
  void burst(Color color);
  // The count of a hand just played (scoring_show_app.cpp): started by the
  // play, which holds the table for its length; the flash, the confetti and
  // the play sound come when it ends or is skipped.
  void startShow();
  void skipShow();
  void drawShow();
  void updateAnimations(float dt);
  // Whether anything of the App's own still moves from frame to frame: the
  // timers, the confetti, cards rising or settling.
  bool animating() const;
  // Where each thing that moves is drawn now and how it looks, and the
  // timers whose picture changes only when they run out (ui/motion.h).
  void collectMotion(Motion& motion) const;
  // The moving things of the table (table.cpp) and of the count
  // (scoring_show_view.cpp), where their layouts are.
  void tableMotion(Motion& motion) const;
  void showMotion(Motion& motion) const;
  // Counts a change to what the screens show made outside a click.
  void noteChange() { ++changeCount; }
  void drawDialogs();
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
  // Puts every card at once where it is heading: the selected ones raised.
  void settleCards();
  float resultDelayLeft() const { return resultDelay; }
  const std::array<float, deckSize>& cardLifts() const { return cardLift; }
  const std::vector<Particle>& confetti() const { return particles; }
  bool sortedBySuit() const { return sortBySuit; }
  int inspectedSlot() const { return inspectedRelic; }
  const BuildLibrary& buildLibrary() const { return library; }
  // Adds a build to the library in memory (false when it is there already);
  // the file takes it with the next import or finished run.
  bool addBuild(const BuildProfile& build) { return library.add(build); }

  void drawTable();
  void drawHeader();
  void drawScorePreview();
  void drawSidebar();
  void drawRelicRow();
  void drawShop();
  void drawRunSetup();
  void startConfiguredRun();
  void drawNewRunDialog();
  void drawMenuDialog();
  void drawDeckDialog();
  // Brings the deck dialog's picture of its grid up to date; call it outside
  // any texture mode, before the canvas pass.
  void prepareDeckGrid();
  void drawHandReferenceDialog();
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
  void importBuildFrom(const std::filesystem::path& path);
  void drawBuildFilePrompt();
  // Sets the set-up screen's library line and flashes it, so that the same
  // sentence said again still shows that something happened.
  void showLibraryMessage(std::string text);
  // The plain screen of a copy that found the data folder in use.
  void drawLockedScreen();
  void drawClubStory();
  void drawEndScreen();

  // Journals and replays (run_journal.cpp, replay_watch.cpp). A new run's
  // journal starts with its header; each action applied is appended with
  // the save that follows it.
  void beginJournal();
  // Plays a replay file on the real screens with input off; Escape (or
  // stopWatching) puts the run in progress back untouched. False, with the
  // reason in the banner or the set-up's line, when the file cannot be played.
  bool watchReplay(const std::filesystem::path& path);
  bool watchReplay(Replay replay, std::string title);
  void stopWatching();
  bool watching() const { return replays.watch.active; }
  // Plays the next action of the replay watched; false at its end.
  bool stepReplay();
  // Jumps to a position at once, without the screens' show.
  void seekReplay(size_t position);
  void updateReplay(float dt);
  void drawReplayControls();
  // The replay the end screen offers: the finished run's, else the journal.
  std::filesystem::path replayOfThisRun();
  // "Play a seed" on the run set-up.
  void askForSeed();
  void drawSeedPrompt();
  // Export and import of replay files, beside the builds'.
  void askForReplayFile(bool saving);
  void exportReplayTo(const std::filesystem::path& path);
  void importReplayFrom(const std::filesystem::path& path);

  void drawStatisticsDialog();
  // The Statistics dialog returns to the menu or the set-up it was opened from.
  void openStatistics();
  // The kept replay of a finished run in the history; empty when there is none.
  std::filesystem::path replayOfRecord(int index) const;
  void closeStatistics();

  // Every new run starts through beginRun, which records a won run it
  // replaces (app_history.cpp). "Same seed again" of the end screens: the
  // same mode, starter and seed, an Echo table with the same set-up.
  void beginRun(uint32_t seed, RunMode mode, int starter);
  void startSameSeedAgain();
  void drawSettingsDialog();

  // The player's settings: each change is applied at once and kept in the
  // data folder (app_settings.cpp). The mute and fullscreen keys and buttons
  // change the same settings.
  void changeSettings(const PlayerSettings& changed);
  void toggleMute();
  void toggleFullscreen();
  // The window's size as the player left it, kept for the next start.
  void noteWindowSize(int width, int height);
  // At start, once the window and the sound exist: the stored window size
  // (unless `keepLaunchSize`), fullscreen, and the sound settings.
  void applyStartSettings(bool keepLaunchSize);

  Game game;
  Ui ui;
  Audio audio;
  bool quitRequested = false;
  // The count of the hand just played, while it runs; the table is held
  // through it as through the result delay (`resultDelay` covers both).
  ScoringShow show;
  bool previewSession = false;
  bool saveFailed = false;
  float playFlash = 0.0f;
  float messageTimer = 0.0f;
  std::filesystem::path savePath;  // a path, not text: narrow text loses letters on Windows
  std::filesystem::path libraryPath;
  int setupMode = 0;
  int setupStarter = 0;
  int storyChapter = 0;
  std::string libraryMessage;
  float libraryMessageFlash = 0.0f;
  // Another copy of the game holds the data folder: this one shows only the
  // notice and reads and writes nothing there.
  bool lockedOut = false;
  // No data folder could be found: the session plays without saving.
  bool withoutDataFolder = false;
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
  bool saveFailureInBanner = false;
  bool quitWarned = false;
  // Set by the menu's quit choices: the run was saved for quitting, or the
  // player chose to leave without saving; either way the loop may end.
  bool quitSaved = false;
  bool quitUnsaved = false;
  float quitHold = 0.0f;
  // Bumped by the writers of what the screens show that act outside a click
  // (keys, dialogs opened or closed, actions, a save's outcome, scenes
  // prepared by code), so a frame can tell its kept canvas is still right.
  uint64_t changeCount = 0;
  ReplayDesk replays;
  // Every finished run remembered, and the log of the one in play.
  HistoryKeeper history;

 private:
  // Applies an action the input layer let through: heard, journaled, saved, shown.
  bool carryOutAction(const Action& action);
  void journalAction(const Action& action);
  // At start-up: checks the journal against the run just loaded.
  void openJournal(const std::filesystem::path& folder, bool runLoaded);
  void loadHistoryFrom(const std::filesystem::path& folder);
  // After an action went ahead: its mark in the run's log, and the record
  // of a run it lost.
  void noteRunAction(const RunPoint& before);
  void recordFinishedRun(RunResult result);
  // A run just begun, shown: a clean table, its opening sentence, saved.
  void settleNewRun();
  // Takes the outcome of a finished run save from the save thread, if any.
  void collectSaveResult();
  void reportSave(bool runSaved);
  // The sound, the save and the banner after something changed the run;
  // the refusal's sound and sentence when it did not.
  void finishAction(bool ok, Audio::Id sound);
  void keepUnreadableRun(const std::filesystem::path& file);
  void keepUnreadableLibrary();
  void loadSettingsFrom(const std::filesystem::path& folder);
  // Hands the settings to the audio, the toolkit and the window.
  void applySettings();
  void keepSettings();
  void drawParticles();
  void endShow();
  void advanceShow(float dt);
  void drawStatusBanner();
  // Restarts the banner for an action's outcome: a refusal always says why;
  // a success only when it left a sentence other than the one last shown,
  // so a card toggled or the hand sorted does not bring an old one back.
  void showOutcome(bool ok);
  // Where a card's lift is heading: raised while selected.
  float targetLift(int id) const;

  // Written by openDialog and closeDialog alone.
  DialogKind dialog_ = None;
  // The App's own table state, written by its actions, dialogs and animations.
  float resultDelay = 0.0f;
  std::array<float, deckSize> cardLift{};
  std::vector<Particle> particles;
  int inspectedRelic = -1;
  bool sortBySuit = false;
  BuildLibrary library;
  // The library part of the latest save failed; counts against the run's
  // result when that arrives.
  bool librarySaveFailed = false;
  // The sentence the banner last started with (or the run's own at start-up).
  std::string bannerMessage;
  // Held for the whole session, so no second copy writes in the same folder.
  // Declared before the saver: released only after the last save is written.
  FolderLock folderLock;
  // A deliberate second thread: the run is written beside the frame loop so an
  // action never waits for the disk. Destroyed early, after writing the last text.
  RunSaver saver;
  // The settings file is written the same way, on a thread of its own, and
  // destroyed first.
  RunSaver settingsSaver;
};

}  // namespace lumora
