// The path prompt's keyboard rules: editing, Enter and Escape, the extension
// and the replace question when saving.
#include "ui/path_prompt.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace lumora;
namespace fs = std::filesystem;

namespace {

// One frame of input in which only text arrives, with no key pressed.
TextInput typed(std::string text) {
  TextInput in;
  in.typed = std::move(text);
  return in;
}

// One frame with a single key pressed, named by its member so that one helper serves them all.
TextInput key(bool TextInput::*which) {
  TextInput in;
  in.*which = true;
  return in;
}

// A new prompt each time, so no folder from an earlier choice can change the text it opens with.
// The home folder is what a leading "~" stands for.
PathPrompt opened(bool saving, std::string text, std::string home = "/home/p") {
  PathPrompt prompt;
  prompt.start(saving, "Export a Lumora build", "Export", std::move(text), std::move(home));
  return prompt;
}

}  // namespace

// The caret starts at the end of the text. Left puts it between a and b, the X goes in there, and
// Delete then takes the b after it.
TEST(PathPrompt, EditsAtTheCaretByWholeCharacters) {
  PathPrompt prompt = opened(false, "/d/ab");
  applyPromptInput(prompt, key(&TextInput::left));
  applyPromptInput(prompt, typed("X"));
  EXPECT_EQ(prompt.text, "/d/aXb");
  applyPromptInput(prompt, key(&TextInput::erase));
  EXPECT_EQ(prompt.text, "/d/aX");
  applyPromptInput(prompt, key(&TextInput::home));
  applyPromptInput(prompt, key(&TextInput::backspace));  // nothing before the caret
  EXPECT_EQ(prompt.text, "/d/aX");
  applyPromptInput(prompt, key(&TextInput::end));
  // The text is five bytes long here, so the caret moves to 7; one step left must go back two
  // bytes, to 5.
  applyPromptInput(prompt, typed("\xC3\xA9"));  // e acute, two bytes
  applyPromptInput(prompt, key(&TextInput::left));
  EXPECT_EQ(prompt.caret, 5u);  // before the whole character, never inside it
  applyPromptInput(prompt, key(&TextInput::end));
  applyPromptInput(prompt, key(&TextInput::backspace));
  EXPECT_EQ(prompt.text, "/d/aX");

  TextInput paste;
  paste.pasted = "/p\n\t/q\x7f";
  applyPromptInput(prompt, paste);
  EXPECT_EQ(prompt.text, "/d/aX/p/q");  // control characters cannot enter a path
  // The line break inside the paste is dropped like the other control characters and does not
  // count as Enter.
  EXPECT_TRUE(prompt.open);
}

TEST(PathPrompt, EnterChoosesTheTextAsGivenAndEscapeCancels) {
  // Only the leading "~" is replaced. The dollar sign and the semicolon stay as typed, since the
  // path is never read as a shell would read it.
  PathPrompt prompt = opened(false, "~/Shared/$NAME;x.lumorabuild");
  EXPECT_EQ(applyPromptInput(prompt, key(&TextInput::enter)), PromptOutcome::Chosen);
  EXPECT_FALSE(prompt.open);
  EXPECT_EQ(prompt.chosen, fs::path("/home/p/Shared/$NAME;x.lumorabuild"));

  prompt = opened(false, "plain");
  EXPECT_EQ(applyPromptInput(prompt, key(&TextInput::enter)), PromptOutcome::Chosen);
  EXPECT_EQ(prompt.chosen, fs::path("plain"));  // opening never adds an extension

  prompt = opened(false, "");
  EXPECT_EQ(applyPromptInput(prompt, key(&TextInput::enter)), PromptOutcome::Open);  // nothing to choose yet
  EXPECT_EQ(applyPromptInput(prompt, key(&TextInput::escape)), PromptOutcome::Cancelled);
  EXPECT_FALSE(prompt.open);

  prompt = opened(true, "/a/b");
  // The last two arguments are the dialog's buttons, confirm and then cancel, so an empty input
  // can still end the prompt.
  EXPECT_EQ(applyPromptInput(prompt, TextInput{}, false, true), PromptOutcome::Cancelled);  // Cancel button
}

TEST(PathPrompt, SavingOverAFileAsksFirst) {
  const fs::path folder = fs::temp_directory_path() / "lumora-prompt-test";
  fs::create_directories(folder);
  // The question depends on what is on disk, so a real file is needed. The unnamed stream closes
  // at the end of this statement, before the prompt looks for the file.
  std::ofstream(folder / "mine.lumorabuild") << "old";

  // Nothing has this name once the extension is added, so Enter chooses it at once.
  PathPrompt prompt = opened(true, (folder / "fresh").string());
  EXPECT_EQ(applyPromptInput(prompt, key(&TextInput::enter)), PromptOutcome::Chosen);
  EXPECT_EQ(prompt.chosen, folder / "fresh.lumorabuild");

  prompt = opened(true, (folder / "mine").string());
  EXPECT_EQ(applyPromptInput(prompt, key(&TextInput::enter)), PromptOutcome::Open);
  EXPECT_TRUE(prompt.askingReplace);
  // The path is filled in while the question is still open, so only the Chosen outcome says that
  // it may be written to.
  EXPECT_EQ(prompt.chosen, folder / "mine.lumorabuild");
  EXPECT_EQ(applyPromptInput(prompt, typed("zz")), PromptOutcome::Open);  // typing waits for the answer
  EXPECT_EQ(prompt.text, (folder / "mine").string());
  EXPECT_EQ(applyPromptInput(prompt, key(&TextInput::escape)), PromptOutcome::Open);  // back to the path
  EXPECT_FALSE(prompt.askingReplace);
  EXPECT_TRUE(prompt.open);
  // Escape withdrew the question, so Enter has to raise it again before the Replace button has
  // anything to answer.
  applyPromptInput(prompt, key(&TextInput::enter));
  EXPECT_EQ(applyPromptInput(prompt, TextInput{}, true, false), PromptOutcome::Chosen);  // Replace button
  EXPECT_EQ(prompt.chosen, folder / "mine.lumorabuild");

  // A folder is not a file to replace: it is chosen and the export reports it.
  prompt = opened(true, folder.string());
  EXPECT_EQ(applyPromptInput(prompt, key(&TextInput::enter)), PromptOutcome::Chosen);
  // The folder's path comes back as it was, with no extension added.
  EXPECT_EQ(prompt.chosen, folder);
  fs::remove_all(folder);
}

TEST(PathPrompt, SelectAllClearAndTheEnds) {
  struct Case {
    const char* what;
    std::vector<TextInput> keys;
    std::string text;
    // Counted in bytes from the start of the text, as the prompt counts it.
    size_t caret;
  };
  // Two keys in the same frame, which a list of single presses cannot express.
  const auto both = [](bool TextInput::*a, bool TextInput::*b) {
    TextInput in;
    in.*a = true;
    in.*b = true;
    return in;
  };
  // Each case starts from "/d/ab" with the caret at 5. In the first, "<" goes in at 0 and ">" at
  // the end, which leaves seven characters and the caret behind the last. The selection cases type
  // something afterwards, because only that shows whether the selection is gone and where it left
  // the caret.
  const Case cases[] = {
      {"Home then End", {key(&TextInput::home), typed("<"), key(&TextInput::end), typed(">")}, "</d/ab>", 7},
      {"typing replaces everything selected", {key(&TextInput::selectAll), typed("/e")}, "/e", 2},
      {"a paste replaces everything selected",
       {key(&TextInput::selectAll),
        [] {
          TextInput in;
          in.pasted = "/p";
          return in;
        }()},
       "/p",
       2},
      {"Backspace erases everything selected", {key(&TextInput::selectAll), key(&TextInput::backspace)}, "", 0},
      {"Delete erases everything selected", {key(&TextInput::selectAll), key(&TextInput::erase)}, "", 0},
      {"Home leaves the selection at the start",
       {key(&TextInput::selectAll), key(&TextInput::home), typed("x")},
       "x/d/ab",
       1},
      {"Left leaves the selection at the start, not one before the end",
       {key(&TextInput::selectAll), key(&TextInput::left), typed("x")},
       "x/d/ab",
       1},
      {"End leaves the selection at the end",
       {key(&TextInput::selectAll), key(&TextInput::end), typed("x")},
       "/d/abx",
       6},
      {"the second Backspace after a selection erases one character",
       {key(&TextInput::selectAll), key(&TextInput::backspace), typed("/q"), key(&TextInput::backspace)},
       "/",
       1},
      {"Ctrl+U clears", {key(&TextInput::clear)}, "", 0},
      {"clearing, then typing", {key(&TextInput::clear), typed("/z")}, "/z", 2},
      {"select all on an empty field selects nothing",
       {key(&TextInput::clear), key(&TextInput::selectAll), typed("a"), typed("b")},
       "ab",
       2},
      {"select all and clear together", {both(&TextInput::selectAll, &TextInput::clear), typed("c")}, "c", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PathPrompt prompt = opened(false, "/d/ab");
    // None of these keys may close the prompt, not even those that empty the text.
    for (const TextInput& in : c.keys) EXPECT_EQ(applyPromptInput(prompt, in), PromptOutcome::Open);
    EXPECT_EQ(prompt.text, c.text);
    EXPECT_EQ(prompt.caret, c.caret);
  }
}

// One prompt is kept through the whole test, since the folder is remembered in the prompt itself
// and has to outlast both reset and start.
TEST(PathPrompt, OpensInTheFolderChosenLast) {
  PathPrompt prompt;
  prompt.start(true, "Export a Lumora build", "Export", "/home/p/Documents/Lumora-build.lumorabuild", "/home/p");
  EXPECT_EQ(prompt.text, "/home/p/Documents/Lumora-build.lumorabuild");  // nothing chosen yet
  applyPromptInput(prompt, key(&TextInput::selectAll));
  applyPromptInput(prompt, typed("/tmp/shared/mine.lumorabuild"));
  ASSERT_EQ(applyPromptInput(prompt, key(&TextInput::enter)), PromptOutcome::Chosen);

  // Closed with its dialog and opened again, for the other direction.
  prompt.reset();
  EXPECT_FALSE(prompt.open);
  prompt.start(false, "Import a shared Lumora build", "Import", "/home/p/Documents/Lumora-build.lumorabuild",
               "/home/p");
  // The folder comes from the path chosen last and the file name from the suggestion passed to
  // start, so "mine" is not carried over.
  EXPECT_EQ(prompt.text, "/tmp/shared/Lumora-build.lumorabuild");
  // With nothing selected, the first character typed is added to the suggestion and does not
  // replace it.
  EXPECT_FALSE(prompt.allSelected);

  // A cancelled prompt leaves the folder as it was.
  applyPromptInput(prompt, key(&TextInput::clear));
  applyPromptInput(prompt, typed("/elsewhere/x.lumorabuild"));
  // Only a chosen path updates the remembered folder, so "/elsewhere" must not appear when the
  // prompt starts again below.
  ASSERT_EQ(applyPromptInput(prompt, key(&TextInput::escape)), PromptOutcome::Cancelled);
  prompt.start(false, "Import a shared Lumora build", "Import", "/home/p/Documents/Lumora-build.lumorabuild",
               "/home/p");
  EXPECT_EQ(prompt.text, "/tmp/shared/Lumora-build.lumorabuild");
}
