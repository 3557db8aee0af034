// The in-game path prompt: a modal one-line text field for a file path, used
// where no desktop file dialog can be shown. Its state belongs to the caller;
// Ui::pathPrompt draws it and reports the outcome in the same call.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace lumora {

// One frame's text entry, read from the devices by the controller (never by
// the widget): characters typed, text pasted and the editing keys.
struct TextInput {
  std::string typed;   // UTF-8
  std::string pasted;  // UTF-8; control characters are dropped when applied
  bool enter = false;
  bool escape = false;
  bool backspace = false;
  bool erase = false;  // the Delete key
  bool left = false;
  bool right = false;
  bool home = false;
  bool end = false;
  bool selectAll = false;  // Ctrl+A: the next text typed or erased replaces it all
  bool clear = false;      // Ctrl+U or Ctrl+Backspace

  bool any() const {
    return !typed.empty() || !pasted.empty() || enter || escape || backspace || erase || left || right || home || end ||
           selectAll || clear;
  }
};

struct PathPrompt {
  bool open = false;
  bool saving = false;  // a destination: extension added, replacing asked
  std::string title;
  std::string confirmLabel;
  // The line under the title; empty: how to type a file's path.
  std::string hint;
  // Added to a destination typed without one; empty: a build's.
  std::string extension;
  std::string text;
  size_t caret = 0;  // byte offset, always at the start of a character
  bool allSelected = false;
  std::string home;  // what a leading "~/" stands for; empty: not expanded
  bool askingReplace = false;
  std::filesystem::path chosen;  // set when the prompt reports Chosen
  // The folder of the path chosen last in this session; empty before any.
  std::filesystem::path lastFolder;
  // Why the text cannot be used as it stands (empty: it can). While it says
  // something, the confirm button is disabled with that as its tip and
  // Enter does nothing. None: any text but an empty one will do.
  std::function<std::string(const std::string&)> refusal;

  // The refusal's sentence for the text as it stands.
  std::string whyNotReady() const;

  // Opens the prompt with `initial` filled in and the caret at its end. Once
  // a path has been chosen, `initial`'s file name starts in that path's folder.
  void start(bool forSaving, std::string promptTitle, std::string label, std::string initial, std::string homeFolder);
  // Closes it and forgets the text; the folder used last stays.
  void reset();
};

enum class PromptOutcome { Open, Chosen, Cancelled };

// The prompt's keyboard rules without drawing: editing, Enter and Escape, and
// the replace question for an existing file when saving. Clicks on the
// prompt's buttons arrive as `confirmClicked` / `cancelClicked`.
PromptOutcome applyPromptInput(PathPrompt& prompt, const TextInput& input, bool confirmClicked = false,
                               bool cancelClicked = false);

}  // namespace lumora
