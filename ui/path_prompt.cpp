// The path prompt: editing rules (pure) and its look in the game's panels.
#include "ui/path_prompt.h"

#include <system_error>

#include "platform/file_dialog.h"
#include "ui/theme.h"
#include "ui/ui.h"

namespace lumora {

namespace fs = std::filesystem;

namespace {

// Layout of the prompt on the canvas, centred over any screen.
constexpr Rectangle panelRect{290, 284, 700, 232};
// Title, hint, field and Cancel share the left edge 322, 32 inside the panel; Confirm ends at 788
// + 170 = 958, the field's right edge.
constexpr float titleX = 322, titleY = 306, titleSize = 24;
constexpr float hintY = 346, hintSize = 16;
constexpr Rectangle fieldRect{322, 378, 636, 42};
constexpr float fieldPadding = 12, fieldTextSize = 18;
constexpr Rectangle cancelRect{322, 446, 170, 42};
constexpr Rectangle confirmRect{788, 446, 170, 42};
constexpr Color dimming{4, 9, 12, 150};
constexpr Color panelFill = theme::panel;
constexpr Color fieldFill = theme::night;
// Everything selected (Ctrl+A): mint at about a third.
constexpr Color selectionFill{theme::mint.r, theme::mint.g, theme::mint.b, 77};

constexpr std::string_view editingHint = "Type the file's path. Enter confirms, Esc cancels.";

// In UTF-8 every byte after a character's first has the form 10xxxxxx, so the top two bits tell
// where a character may not be split.
bool isContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Steps back one byte, then over continuation bytes to the character's first. In "aé" (bytes 61 C3
// A9) offset 3 gives 1; offset 0 stays 0.
size_t previousBoundary(const std::string& text, size_t at) {
  if (at == 0) return 0;
  --at;
  while (at > 0 && isContinuation(text[at])) --at;
  return at;
}

size_t nextBoundary(const std::string& text, size_t at) {
  if (at >= text.size()) return text.size();
  ++at;
  while (at < text.size() && isContinuation(text[at])) ++at;
  return at;
}

// Goes byte by byte at the caret, which ends up after the inserted text. Bytes of multi-byte
// characters are 0x80 or above, so they pass the filter whole, while a pasted line break is
// dropped.
void insertText(PathPrompt& prompt, const std::string& text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) continue;  // a path field holds no control characters
    prompt.text.insert(prompt.caret, 1, c);
    ++prompt.caret;
  }
}

void clearText(PathPrompt& prompt) {
  prompt.text.clear();
  prompt.caret = 0;
  prompt.allSelected = false;
}

// Applies one frame's keys in a fixed order: clear, the selection, pasted then typed text,
// erasing, caret moves, and select all last. `erased` and `moved` mark a key already spent on the
// selection, so it does not act a second time below.
void edit(PathPrompt& prompt, const TextInput& input) {
  if (input.clear) clearText(prompt);
  // With everything selected, typing or erasing replaces it all, and a
  // movement key lands at that end of the text.
  bool erased = false, moved = false;
  if (prompt.allSelected) {
    if (!input.typed.empty() || !input.pasted.empty() || input.backspace || input.erase) {
      clearText(prompt);
      erased = true;
    } else if (input.left || input.home || input.right || input.end) {
      prompt.caret = input.left || input.home ? 0 : prompt.text.size();
      prompt.allSelected = false;
      moved = true;
    }
  }
  insertText(prompt, input.pasted);
  insertText(prompt, input.typed);
  if (input.backspace && !erased && prompt.caret > 0) {
    const size_t from = previousBoundary(prompt.text, prompt.caret);
    prompt.text.erase(from, prompt.caret - from);
    prompt.caret = from;
  }
  if (input.erase && !erased && prompt.caret < prompt.text.size())
    prompt.text.erase(prompt.caret, nextBoundary(prompt.text, prompt.caret) - prompt.caret);
  if (!moved) {
    if (input.left) prompt.caret = previousBoundary(prompt.text, prompt.caret);
    if (input.right) prompt.caret = nextBoundary(prompt.text, prompt.caret);
    if (input.home) prompt.caret = 0;
    if (input.end) prompt.caret = prompt.text.size();
  }
  if (input.selectAll) {
    prompt.allSelected = !prompt.text.empty();
    prompt.caret = prompt.text.size();
  }
}

// The error_code overloads answer false on a failed lookup instead of throwing. A folder does not
// count as a file to replace.
bool isExistingFile(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error) && !fs::is_directory(path, error);
}

// Ends the prompt but leaves `text` and `chosen` for the caller to read. The folder is remembered
// only for a chosen path that has one; a bare file name keeps the earlier folder.
PromptOutcome close(PathPrompt& prompt, PromptOutcome outcome) {
  prompt.open = false;
  prompt.askingReplace = false;
  prompt.allSelected = false;
  if (outcome == PromptOutcome::Chosen && prompt.chosen.has_parent_path())
    prompt.lastFolder = prompt.chosen.parent_path();
  return outcome;
}

}  // namespace

// Hint, extension and refusal are cleared here, so a caller that wants them sets them after this
// call. With a last folder /c, an initial /a/b.txt becomes /c/b.txt.
void PathPrompt::start(bool forSaving, std::string promptTitle, std::string label, std::string initial,
                       std::string homeFolder) {
  open = true;
  saving = forSaving;
  title = std::move(promptTitle);
  confirmLabel = std::move(label);
  text = lastFolder.empty() ? std::move(initial) : (lastFolder / fs::path(initial).filename()).string();
  caret = text.size();
  allSelected = false;
  home = std::move(homeFolder);
  askingReplace = false;
  chosen.clear();
  hint.clear();
  extension.clear();
  refusal = nullptr;
}

std::string PathPrompt::whyNotReady() const {
  return refusal ? refusal(text) : std::string();
}

void PathPrompt::reset() {
  // Taken out first, because the assignment below resets every field, this one included.
  fs::path folder = std::move(lastFolder);
  *this = PathPrompt{};
  lastFolder = std::move(folder);
}

// Open means that nothing was decided this frame, and is also the answer for a prompt that is not
// open. While the replace question stands, only confirming and going back count, and the text
// cannot change under it.
PromptOutcome applyPromptInput(PathPrompt& prompt, const TextInput& input, bool confirmClicked, bool cancelClicked) {
  if (!prompt.open) return PromptOutcome::Open;

  if (prompt.askingReplace) {
    if (input.escape || cancelClicked) {
      prompt.askingReplace = false;  // back to the path, to choose another
      return PromptOutcome::Open;
    }
    if (input.enter || confirmClicked) return close(prompt, PromptOutcome::Chosen);
    return PromptOutcome::Open;
  }

  edit(prompt, input);
  // Tested before Enter, so cancelling wins when both arrive in one frame.
  if (input.escape || cancelClicked) return close(prompt, PromptOutcome::Cancelled);
  if (!(input.enter || confirmClicked) || prompt.text.empty()) return PromptOutcome::Open;
  // Enter on a text that will not do says why where the hint was.
  if (std::string refused = prompt.whyNotReady(); !refused.empty()) {
    prompt.hint = std::move(refused);
    return PromptOutcome::Open;
  }

  fs::path path = expandHomePrefix(prompt.text, prompt.home.empty() ? nullptr : prompt.home.c_str());
  if (prompt.saving) path = prompt.extension.empty() ? withBuildExtension(path) : withExtension(path, prompt.extension);
  // Stored before the replace question, which shows this path and, once confirmed, closes with it
  // without working it out again.
  prompt.chosen = path;
  if (prompt.saving && isExistingFile(path)) {
    prompt.askingReplace = true;
    return PromptOutcome::Open;
  }
  return close(prompt, PromptOutcome::Chosen);
}

// Applies the keys first, so the drawing shows this frame's text, then draws, then applies button
// clicks. When the keys end the prompt it returns at once and draws nothing.
PromptOutcome Ui::pathPrompt(PathPrompt& prompt, const TextInput& input) {
  if (!prompt.open) return PromptOutcome::Open;
  const PromptOutcome keyed = applyPromptInput(prompt, input);
  if (keyed != PromptOutcome::Open) return keyed;

  DrawRectangle(0, 0, 1280, 800, dimming);
  drawBox(panelRect, panelFill, theme::mint, 0.08f);
  drawText(prompt.title, titleX, titleY, titleSize, theme::ink, true);
  if (prompt.askingReplace)
    drawFittedText(replaceQuestion(prompt.chosen), {titleX, hintY, fieldRect.width, 22}, hintSize, theme::gold, true);
  else
    drawText(prompt.hint.empty() ? editingHint : std::string_view(prompt.hint), titleX, hintY, hintSize, theme::muted,
             false);

  drawBox(fieldRect, fieldFill, prompt.askingReplace ? theme::line : theme::mint, 0.08f);
  // Shows the part of the path around the caret that fits the field.
  const float room = fieldRect.width - 2 * fieldPadding;
  // Drops whole characters from the left until the text up to the caret fits the room of 636 - 2 *
  // 12 = 612 units, then adds characters after the caret while they still fit. The caret therefore
  // stays in view even in a long path.
  size_t first = 0;
  while (first < prompt.caret &&
         measureText(std::string_view(prompt.text).substr(first, prompt.caret - first), fieldTextSize) > room)
    first = nextBoundary(prompt.text, first);
  size_t last = prompt.caret;
  while (last < prompt.text.size()) {
    const size_t next = nextBoundary(prompt.text, last);
    if (measureText(std::string_view(prompt.text).substr(first, next - first), fieldTextSize) > room) break;
    last = next;
  }
  const std::string_view shown = std::string_view(prompt.text).substr(first, last - first);
  const float textX = fieldRect.x + fieldPadding;
  // Centres the line in the field and lifts it by one unit: 378 + (42 - 18) / 2 - 1 = 389.
  const float textY = fieldRect.y + (fieldRect.height - fieldTextSize) / 2 - 1;
  if (prompt.allSelected && !prompt.askingReplace && !shown.empty())
    DrawRectangleRec({textX - 2, fieldRect.y + 8, measureText(shown, fieldTextSize) + 4, fieldRect.height - 16},
                     selectionFill);
  drawText(shown, textX, textY, fieldTextSize, prompt.askingReplace ? theme::muted : theme::ink, false);
  if (!prompt.askingReplace) {
    // Measured from `first`, not from the start of the text, as the caret's place depends on what
    // is shown.
    const std::string_view beforeCaret = std::string_view(prompt.text).substr(first, prompt.caret - first);
    const float caretX = textX + (beforeCaret.empty() ? 0 : measureText(beforeCaret, fieldTextSize)) + 1;
    DrawLineEx({caretX, fieldRect.y + 9}, {caretX, fieldRect.y + fieldRect.height - 9}, 2, theme::mint);
  }

  const bool cancel = button(cancelRect, prompt.askingReplace ? "Back" : "Cancel", theme::line, false, true);
  // The replace question comes only after the text has passed this check, so it is not asked again
  // there and the Replace button stays enabled.
  const std::string refused = prompt.askingReplace ? std::string() : prompt.whyNotReady();
  const bool confirm =
      button(confirmRect, prompt.askingReplace ? "Replace" : prompt.confirmLabel,
             prompt.askingReplace ? theme::coral : theme::mint, true, !prompt.text.empty() && refused.empty(), refused);
  // The keys were applied above, so an empty input goes with the clicks; passing `input` again
  // would type the same characters twice.
  return applyPromptInput(prompt, TextInput{}, confirm, cancel);
}

}  // namespace lumora
