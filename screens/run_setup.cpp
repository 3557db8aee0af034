// The run set-up screen: mode and starter cards, the build library line,
// export and import of share files, and starting the configured run.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/share_messages.h"
#include "core/modes.h"
#include "persistence/build_profile.h"
#include "persistence/daily_seed.h"
#include "persistence/typed_seed.h"
#include "platform/file_dialog.h"
#include "screens/dialog_frame.h"
#include "screens/view_choices.h"
#include "ui/text_layout.h"
#include "ui/theme.h"

namespace lumora {

namespace {

// Why "Use this seed" is disabled while the text is no seed.
constexpr const char* seedRefusalText = "Numbers go up to 4294967295; a word may have up to 64 letters.";

constexpr Rectangle setupPanel{140, 65, 1000, 675};
constexpr float titleX = 168, titleY = 88, titleSize = 32;
constexpr Rectangle closeButton{1080, 86, 36, 34};
// Why there was no run to resume: beside the title, up to three lines.
constexpr Rectangle runNoticeBox{456, 80, 608, 64};

constexpr float modeCardX = 168, modeCardPitch = 237, modeCardY = 148, modeCardWidth = 218, modeCardHeight = 125;
constexpr float modeNameInset = 14, modeNameY = 161, modeNameSize = 23;
constexpr float modeTextY = 199, modeTextWidth = 190, modeTextHeight = 65;
constexpr float modeLineY = 289, modeLineWidth = 944;

constexpr float starterCaptionY = 330;
constexpr float starterCardX = 168, starterCardPitch = 316, starterCardY = 356, starterCardWidth = 296,
                starterCardHeight = 107;
constexpr float starterNameInset = 15, starterNameY = 368, starterNameSize = 21;
constexpr float starterTextY = 401, starterTextWidth = 264, starterTextHeight = 52;

// The ladder's tiers: a row of chips on the starting style's caption line.
constexpr float tierCaptionX = 630, tierCaptionY = 330;
constexpr float tierChipX = 706, tierChipPitch = 44, tierChipY = 323, tierChipWidth = 38, tierChipHeight = 28;

constexpr float libraryCaptionY = 489;
constexpr float librarySummaryY = 516, librarySummarySize = 18;
constexpr Rectangle libraryTextBox{168, 545, 900, 42};
// What became of a damaged library, in two lines in place of the text about sharing.
constexpr Rectangle libraryNoticeBox{168, 545, 944, 46};
constexpr float noticeSize = 18, noticeLineGap = 5;
constexpr Rectangle exportButton{168, 600, 190, 38};
constexpr Rectangle importButton{372, 600, 190, 38};
constexpr Rectangle libraryMessageBox{580, 601, 530, 38};
// The plate that lights up behind a fresh library line and fades.
constexpr Rectangle libraryFlashPlate{572, 594, 546, 32};
constexpr float libraryFlashAlpha = 0.35f;
constexpr Rectangle keepPlayingButton{168, 652, 132, 43};
constexpr Rectangle statisticsButton{312, 652, 118, 43};
constexpr Rectangle collectionButton{442, 652, 118, 43};
constexpr Rectangle playSeedButton{572, 652, 124, 43};
constexpr Rectangle watchFileButton{708, 652, 140, 43};
constexpr Rectangle startRunButton{860, 652, 254, 47};

constexpr float smallSize = 16;
constexpr Color cardFill = theme::night;
constexpr Color selectedCardFill{39, 59, 66, 255};

constexpr const char* libraryExplanation =
    "Completed runs stay on this computer. Import a friend's .lumorabuild file to include their deck, relics, and "
    "hand history. No automatic uploads or online leaderboards.";

Rectangle modeCard(int i) {
  return {modeCardX + modeCardPitch * static_cast<float>(i), modeCardY, modeCardWidth, modeCardHeight};
}

Rectangle tierChip(int t) {
  return {tierChipX + tierChipPitch * static_cast<float>(t), tierChipY, tierChipWidth, tierChipHeight};
}

Rectangle starterCard(int j) {
  return {starterCardX + starterCardPitch * static_cast<float>(j), starterCardY, starterCardWidth, starterCardHeight};
}

void drawChoiceCard(Ui& ui, Rectangle card, bool selected) {
  // Selection shows in both the fill and the outline; the card's text is drawn afterwards by the
  // caller, on top of this box.
  ui.drawBox(card, selected ? selectedCardFill : cardFill, selected ? theme::gold : theme::line, 0.08f);
}

// A notice in full, its file's path included, in coral lines within `box`;
// what does not fit ends in "..." and shows whole under the pointer.
void drawNotice(Ui& ui, const std::string& text, Rectangle box) {
  std::vector<std::string> lines;
  const size_t count = static_cast<size_t>(
      wrapText(ui.textMeasure(), text, noticeSize, box.width, unboundedHeight, lines, LongWords::Break).lineCount);
  const size_t room = static_cast<size_t>(std::max(1.0f, (box.height + noticeLineGap) / (noticeSize + noticeLineGap)));
  for (size_t i = 0; i < count && i < room; ++i) {
    const float y = box.y + (noticeSize + noticeLineGap) * static_cast<float>(i);
    if (i + 1 == room && count > room) {
      ui.drawFittedText(lines[i] + " " + lines[i + 1], {box.x, y, box.width, noticeSize}, noticeSize, theme::coral,
                        false);
      ui.showTooltip(text, box);
    } else {
      ui.drawText(lines[i], box.x, y, noticeSize, theme::coral, false);
    }
  }
}

std::string modeLine(RunMode mode, int tier, const SeedEntry& entry) {
  if (mode != RunMode::DailySeed && entry.seed) {
    const std::string number = std::to_string(*entry.seed);
    return "Seed " + (entry.typed == number ? number : "\"" + entry.typed + "\" = " + number) +
           ". Start this run to play it.";
  }
  if (mode != RunMode::DailySeed && tier > 0) return tierLimitsLine(tier);
  if (mode != RunMode::DailySeed) return "Modes change the run rules. Starting styles change how you build.";
  const std::string day = utcDay();
  return "Daily seed: " + day + " UTC / " + std::to_string(dailySeedFor(day));
}

}  // namespace

void App::drawRunSetup() {
  // The prompt is modal over this screen: its widgets stay inert meanwhile.
  ui.interactive = !buildFilePrompt.open && !seedEntry.prompt.open;
  drawDialogFrame(ui, setupPanel);
  ui.drawDisplayText("Choose your next run", titleX, titleY, titleSize, theme::ink, false);
  // Why there was no run to resume, and what became of damaged settings.
  const std::string notice = runLoadNotice.empty() || settingsNotice.empty() ? runLoadNotice + settingsNotice
                                                                             : runLoadNotice + " " + settingsNotice;
  if (!notice.empty()) drawNotice(ui, notice, runNoticeBox);
  if (ui.button(closeButton, "X", theme::line, false, true)) {
    openDialog(DialogKind::Menu);
    return;
  }

  for (int i = 0; i < modeCount; ++i) {
    const Rectangle card = modeCard(i);
    const auto mode = static_cast<RunMode>(i);
    if (ui.wasClicked(card, true, modeNames[i])) setupMode = mode;
    const bool selected = setupMode == mode;
    drawChoiceCard(ui, card, selected);
    ui.drawDisplayText(modeNames[i], card.x + modeNameInset, modeNameY, modeNameSize,
                       selected ? theme::gold : theme::ink, false);
    ui.drawWrappedText(modeDescriptions[i], {card.x + modeNameInset, modeTextY, modeTextWidth, modeTextHeight},
                       smallSize, theme::muted);
  }
  // The tier open to this mode may be lower than the one chosen for another.
  const int openTier = unlockedTier(session_.history(), setupMode);
  const int shownTier = std::min(setupTier, openTier);
  ui.drawFittedText(modeLine(setupMode, shownTier, seedEntry), {titleX, modeLineY, modeLineWidth, smallSize + 4},
                    smallSize, theme::muted, false);

  ui.drawText("STARTING STYLE", titleX, starterCaptionY, smallSize, theme::gold, true);
  ui.drawText("TIER", tierCaptionX, tierCaptionY, smallSize, theme::gold, true);
  for (int t = 0; t < tierCount; ++t) {
    const Rectangle chip = tierChip(t);
    const std::string why = tierLockedText(setupMode, t);
    if (ui.button(chip, std::to_string(t), shownTier == t ? theme::gold : theme::line, shownTier == t, t <= openTier,
                  why))
      setupTier = t;
    if (t <= openTier && (ui.isHovered(chip) || ui.focusedOn(chip))) ui.showTooltip(tierRuleText(t), chip);
  }
  for (int j = 0; j < starterCount; ++j) {
    const Rectangle card = starterCard(j);
    const auto starter = static_cast<Starter>(j);
    if (ui.wasClicked(card, true, starterNames[j])) setupStarter = starter;
    drawChoiceCard(ui, card, setupStarter == starter);
    ui.drawText(starterNames[j], card.x + starterNameInset, starterNameY, starterNameSize, theme::ink, true);
    ui.drawWrappedText(starterDescriptions[j],
                       {card.x + starterNameInset, starterTextY, starterTextWidth, starterTextHeight}, smallSize,
                       theme::muted);
  }

  const std::string caption = "BUILD LIBRARY  /  " + std::to_string(buildLibrary().profiles.size()) + " of " +
                              std::to_string(libraryCapacity) + " snapshots";
  ui.drawText(caption, titleX, libraryCaptionY, smallSize, theme::gold, true);
  const BuildProfile* strongest = buildLibrary().strongest();
  static const std::string emptyLibraryLine =
      "No completed runs yet. Echo starts at a +" + std::to_string(echoTargetPercent(emptyLibraryEcho)) + "% target.";
  ui.drawText(strongest ? strongest->summary() : emptyLibraryLine, titleX, librarySummaryY, librarySummarySize,
              theme::ink, false);
  if (libraryNotice.empty())
    ui.drawWrappedText(libraryExplanation, libraryTextBox, smallSize, theme::muted);
  else
    drawNotice(ui, libraryNotice, libraryNoticeBox);

  if (ui.button(exportButton, "Export current build", theme::line, false, true)) askForBuildFile(true);
  if (ui.button(importButton, "Import shared build", theme::line, false, true)) askForBuildFile(false);
  if (libraryMessageFlash > 0.0f) {
    const float fade = libraryFlashAlpha * libraryMessageFlash / libraryMessageFlashSeconds;
    ui.drawBox(libraryFlashPlate, Fade(theme::gold, fade), Fade(theme::gold, 2 * fade), 0.2f);
  }
  ui.drawFittedText(libraryMessage, libraryMessageBox, smallSize, theme::muted, false);

  // Without a run to keep, the row starts where "Keep playing" would stand.
  const float rowShift = runChosen ? 0.0f : keepPlayingButton.x - statisticsButton.x;
  const auto shifted = [rowShift](Rectangle r) { return Rectangle{r.x + rowShift, r.y, r.width, r.height}; };
  if (runChosen && ui.button(keepPlayingButton, "Keep playing", theme::line, false, true)) {
    closeDialog();
    return;
  }
  if (ui.button(shifted(statisticsButton), "Statistics", theme::line, false, true)) {
    openStatistics();
    return;
  }
  if (ui.button(shifted(collectionButton), "Collection", theme::line, false, true)) {
    openCollection(DialogKind::CollectionDialog);
    return;
  }
  // The day's seed is the day's: a typed one is for the other modes.
  if (ui.button(shifted(playSeedButton), "Play a seed", theme::line, false, setupMode != RunMode::DailySeed,
                "Daily seed runs play the day's seed."))
    askForSeed();
  if (ui.button(shifted(watchFileButton), "Watch a replay", theme::line, false, true)) askForReplayFile(false);
  if (ui.button(startRunButton, "Start this run", theme::gold, true, true)) {
    // The question only where the run in progress would be lost.
    if (replacingRunLosesProgress(run()))
      openDialog(DialogKind::NewRun);
    else
      startConfiguredRun();
    return;
  }
  drawBuildFilePrompt();
  drawSeedPrompt();
}

void App::startConfiguredRun() {
  // The seed by mode; the session gives an Echo table the library's set-up.
  const auto mode = setupMode;
  // A typed seed is used once, and never for the day's seed.
  const std::optional<uint32_t> typed = std::exchange(seedEntry.seed, std::nullopt);
  RunStart start;
  start.seed = typed && mode != RunMode::DailySeed
                   ? *typed
                   : chooseRunSeed(mode, previewSession, freshRunSeed(), dailySeedFor(utcDay()));
  start.mode = mode;
  start.starter = setupStarter;
  start.tier = std::min(setupTier, unlockedTier(session_.history(), mode));
  beginRun(start);
}

void App::askForSeed() {
  seedEntry.prompt.start(false, "Play a seed", "Use this seed", seedEntry.typed, "");
  seedEntry.prompt.hint = "A number up to 4294967295, or any word a friend shared. Enter confirms.";
  seedEntry.prompt.refusal = [](const std::string& text) {
    return seedFromText(text) ? std::string() : std::string(seedRefusalText);
  };
  promptKeys = TextInput{};
}

void App::drawSeedPrompt() {
  SeedEntry& entry = seedEntry;
  if (!entry.prompt.open) return;
  ui.interactive = true;
  const PromptOutcome outcome = ui.pathPrompt(entry.prompt, promptKeys);
  promptKeys = TextInput{};
  if (outcome != PromptOutcome::Chosen) return;
  // The prompt takes only a seed.
  entry.seed = seedFromText(entry.prompt.text);
  const std::string& text = entry.prompt.text;
  const size_t first = text.find_first_not_of(" \t");
  entry.typed = first == std::string::npos ? text : text.substr(first, text.find_last_not_of(" \t") - first + 1);
  noteChange();
}

// An empty result means either that the player cancelled or that the in-game prompt has just been
// opened. Callers stop in both cases; with the prompt, the work is finished later by
// drawBuildFilePrompt.
std::filesystem::path App::chooseShareFileOrAsk(const ShareFileKind& kind, bool saving, const char* openLabel) {
  const FileChoice choice = chooseShareFile(kind, saving);
  if (!choice.shown) {
    // No desktop dialog could be started: ask inside the game instead.
    const char* home = std::getenv("HOME");
    // HOME may be unset, in which case getenv returns null and an empty string is passed instead.
    buildFilePrompt.start(saving, std::string(saving ? kind.exportTitle : kind.importTitle),
                          saving ? "Export" : openLabel, defaultSharePath(kind).string(), home ? home : "");
    buildFilePrompt.extension = std::string(kind.extension);
    promptKeys = TextInput{};
    return {};
  }
  return choice.path;  // empty when cancelled: nothing changes
}

void App::openSharedFile(const std::filesystem::path& path) {
  if (path.extension() == replayFiles.extension)
    importReplayFrom(path);
  else
    importBuildFrom(path);
}

void App::askForBuildFile(bool saving) {
  promptForReplay = false;
  const std::filesystem::path path = chooseShareFileOrAsk(buildFiles, saving, "Import");
  if (path.empty()) return;
  if (saving)
    exportBuildTo(path);
  else
    importBuildFrom(path);
}

void App::drawBuildFilePrompt() {
  if (!buildFilePrompt.open) return;
  ui.interactive = true;
  const PromptOutcome outcome = ui.pathPrompt(buildFilePrompt, promptKeys);
  promptKeys = TextInput{};
  if (outcome != PromptOutcome::Chosen) return;
  if (promptForReplay && buildFilePrompt.saving)
    exportReplayTo(buildFilePrompt.chosen);
  else if (promptForReplay)
    importReplayFrom(buildFilePrompt.chosen);
  else if (buildFilePrompt.saving)
    exportBuildTo(buildFilePrompt.chosen);
  else
    importBuildFrom(buildFilePrompt.chosen);
}

void App::exportBuildTo(const std::filesystem::path& path) {
  // Written whole beside the target and renamed over it: a file already
  // there survives a failed export.
  std::error_code ignored;
  const bool replacing = std::filesystem::is_regular_file(path, ignored);
  showLibraryMessage(exportResultText(exportBuildOrSayWhy(captureBuild(run()), path), replacing));
}

void App::importBuildFrom(const std::filesystem::path& path) {
  BuildProfile profile;
  if (const ImportFault fault = importBuildOrSayWhy(path, profile); fault != ImportFault::None) {
    showLibraryMessage(importFailureText(fault));
    return;
  }
  switch (addBuild(profile)) {
    case BuildAdd::Added:
      showLibraryMessage("Build imported. Your next Echo run can use it.");
      break;
    case BuildAdd::Duplicate:
      showLibraryMessage("That build is already in the library.");
      break;
    case BuildAdd::TooWeak:
      // A full library drops its weakest build, which may be the one just
      // read: then nothing changed and saying "imported" would be untrue.
      showLibraryMessage("The library is full of stronger builds. Nothing was added.");
      break;
    case BuildAdd::Invalid:
      showLibraryMessage(importFailureText(ImportFault::NotABuild));
      break;
  }
}

}  // namespace lumora
