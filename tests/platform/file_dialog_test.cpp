// The desktop file dialog layer, driven through stand-in helper scripts put
// first on PATH, so no desktop is needed: they record their arguments and
// answer with a chosen path and exit status. Linux only: the Windows side
// uses the system's own dialogs.
#ifndef _WIN32
#include "platform/file_dialog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/helper_process.h"
#include "tests/support/scoped_env.h"

using namespace lumora;
namespace fs = std::filesystem;

namespace {

// Records each call's arguments (one per line, "--" after each call); answers
// a replace question with STANDIN_ANSWER, anything else by printing
// STANDIN_CHOICE and exiting with STANDIN_STATUS.
constexpr const char* standInScript = R"(#!/bin/sh
for a in "$@"; do printf '%s\n' "$a" >> "$STANDIN_LOG"; done
printf -- '--\n' >> "$STANDIN_LOG"
for a in "$@"; do
  case "$a" in --question|--warningyesno) exit "${STANDIN_ANSWER:-0}";; esac
done
printf '%s\n' "$STANDIN_CHOICE"
exit "${STANDIN_STATUS:-0}"
)";

using lumora::testing::ScopedEnv;

class StandInDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("lumora-dialog-test-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(bin);
    fs::create_directories(documents);
    // PATH holds only the stand-ins: a real zenity on this machine stays out.
    env.emplace_back("PATH", bin.string());
    env.emplace_back("XDG_DOCUMENTS_DIR", documents.string());
    env.emplace_back("STANDIN_LOG", log.string());
  }
  void TearDown() override {
    env.clear();
    fs::remove_all(root);
  }

  void install(const char* name, const std::string& script = standInScript) {
    const fs::path file = bin / name;
    std::ofstream(file) << script;
    ::chmod(file.c_str(), 0755);
  }
  void answer(const std::string& choice, int status = 0, int replaceAnswer = 0) {
    env.emplace_back("STANDIN_CHOICE", choice);
    env.emplace_back("STANDIN_STATUS", std::to_string(status));
    env.emplace_back("STANDIN_ANSWER", std::to_string(replaceAnswer));
  }
  // Each call's arguments after argv[0].
  std::vector<std::vector<std::string>> calls() const {
    std::vector<std::vector<std::string>> out(1);
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
      if (line == "--")
        out.emplace_back();
      else
        out.back().push_back(line);
    }
    out.pop_back();
    return out;
  }
  static std::vector<std::string> withoutProgram(std::vector<std::string> args) {
    args.erase(args.begin());
    return args;
  }
  fs::path startPath() const { return documents / "Lumora-build.lumorabuild"; }

  fs::path root;
  fs::path bin = fs::temp_directory_path() / ("lumora-dialog-test-" + std::to_string(::getpid())) / "bin";
  fs::path documents = bin.parent_path() / "Documents";
  fs::path log = bin.parent_path() / "calls.log";
  std::deque<ScopedEnv> env;  // a deque never moves what it holds
};

}  // namespace

TEST(FileDialogArgs, EachProgramGetsTitleStartPathAndFilter) {
  const fs::path start = "/home/p/Documents/Lumora-build.lumorabuild";
  struct Case {
    DialogProgram program;
    bool saving;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {DialogProgram::Zenity,
       true,
       {"zenity", "--file-selection", "--save", "--confirm-overwrite", "--title=Export a Lumora build",
        "--filename=/home/p/Documents/Lumora-build.lumorabuild",
        "--file-filter=Lumora build (*.lumorabuild) | *.lumorabuild"}},
      {DialogProgram::Zenity,
       false,
       {"zenity", "--file-selection", "--title=Import a shared Lumora build",
        "--filename=/home/p/Documents/Lumora-build.lumorabuild",
        "--file-filter=Lumora build (*.lumorabuild) | *.lumorabuild"}},
      {DialogProgram::Kdialog,
       true,
       {"kdialog", "--title", "Export a Lumora build", "--getsavefilename",
        "/home/p/Documents/Lumora-build.lumorabuild", "Lumora build (*.lumorabuild)"}},
      {DialogProgram::Kdialog,
       false,
       {"kdialog", "--title", "Import a shared Lumora build", "--getopenfilename",
        "/home/p/Documents/Lumora-build.lumorabuild", "Lumora build (*.lumorabuild)"}},
  };
  for (const Case& c : cases) EXPECT_EQ(fileDialogArgs(c.program, c.saving, start), c.args);

  // A start path that could read as an option is made plainly a path.
  EXPECT_EQ(fileDialogArgs(DialogProgram::Kdialog, true, "-rf")[4], "./-rf");
  // Markup in a file name is shown as text, not interpreted.
  EXPECT_EQ(replaceQuestionArgs(DialogProgram::Zenity, "/x/<b>.lumorabuild"),
            (std::vector<std::string>{"zenity", "--question", "--no-markup", "--title=Export a Lumora build",
                                      "--text=<b>.lumorabuild already exists. Replace it?"}));
}

TEST(BuildFilePaths, ExtensionTildeAndDefaultFolder) {
  const fs::path folder = fs::temp_directory_path() / ("lumora-paths-test-" + std::to_string(::getpid()));
  fs::create_directories(folder / "docs");
  const struct {
    fs::path in, out;
  } extensions[] = {
      {"/a/mine", "/a/mine.lumorabuild"},
      {"/a/mine.lumorabuild", "/a/mine.lumorabuild"},
      {"/a/mine.txt", "/a/mine.txt"},      // the player's own extension is kept
      {"/a/dir/", "/a/dir/"},              // no file name to extend
      {folder / "docs", folder / "docs"},  // an existing folder stays a folder
  };
  for (const auto& c : extensions) EXPECT_EQ(withBuildExtension(c.in), c.out) << c.in;

  EXPECT_EQ(expandHomePrefix("~/b/x.lumorabuild", "/home/p"), fs::path("/home/p/b/x.lumorabuild"));
  for (const char* asGiven : {"~", "~p/x", "a/~/x", "$HOME/x", "`id`/x", " ~/x"})
    EXPECT_EQ(expandHomePrefix(asGiven, "/home/p"), fs::path(asGiven)) << asGiven;
  EXPECT_EQ(expandHomePrefix("~/x", nullptr), fs::path("~/x"));

  const std::string docs = (folder / "docs").string();
  EXPECT_EQ(defaultBuildFolder(docs.c_str(), "", "/home/p"), folder / "docs");
  EXPECT_EQ(defaultBuildFolder("docs", docs + "\n", "/home/p"), folder / "docs");  // relative: skipped
  EXPECT_EQ(defaultBuildFolder((folder / "gone").c_str(), "/nowhere\n", "/home/p"), fs::path("/home/p"));
  EXPECT_TRUE(defaultBuildFolder(nullptr, "", nullptr).is_absolute());
  fs::remove_all(folder);
}

TEST_F(StandInDesktop, ZenitySavesWithTheExtensionAdded) {
  install("zenity");
  install("kdialog");
  answer((documents / "mine").string());
  const FileChoice choice = chooseShareFile(buildFiles, true);
  EXPECT_TRUE(choice.shown);
  EXPECT_EQ(choice.path, documents / "mine.lumorabuild");
  ASSERT_EQ(calls().size(), 1u);  // zenity first; kdialog is not asked
  EXPECT_EQ(calls()[0], withoutProgram(fileDialogArgs(DialogProgram::Zenity, true, startPath())));
}

TEST_F(StandInDesktop, CancelOrFailureGivesAnEmptyPath) {
  install("zenity");
  answer((documents / "x.lumorabuild").string(), 1);
  FileChoice choice = chooseShareFile(buildFiles, false);
  EXPECT_TRUE(choice.shown);
  EXPECT_TRUE(choice.path.empty());

  env.pop_back();
  env.pop_back();
  env.pop_back();
  answer("", 0);  // OK with nothing chosen
  choice = chooseShareFile(buildFiles, false);
  EXPECT_TRUE(choice.shown);
  EXPECT_TRUE(choice.path.empty());
}

TEST_F(StandInDesktop, AHelperThatCannotStartCountsAsAbsent) {
  install("zenity", "#!/nonexistent/interpreter\n");
  install("kdialog");
  const std::string picked = (documents / "friend's build.lumorabuild").string();
  answer(picked);
  const FileChoice choice = chooseShareFile(buildFiles, false);
  EXPECT_TRUE(choice.shown);
  EXPECT_EQ(choice.path, fs::path(picked));  // used as given, spaces and quote included
  ASSERT_EQ(calls().size(), 1u);
  EXPECT_EQ(calls()[0], withoutProgram(fileDialogArgs(DialogProgram::Kdialog, false, startPath())));

  fs::remove(bin / "kdialog");
  EXPECT_FALSE(chooseShareFile(buildFiles, false).shown);  // the game asks in its own prompt
}

TEST_F(StandInDesktop, AnAddedExtensionThatHitsAFileIsConfirmed) {
  install("zenity");
  std::ofstream(documents / "mine.lumorabuild") << "old";
  answer((documents / "mine").string(), 0, 1);  // the player says no
  EXPECT_TRUE(chooseShareFile(buildFiles, true).path.empty());
  ASSERT_EQ(calls().size(), 2u);
  EXPECT_EQ(calls()[1], withoutProgram(replaceQuestionArgs(DialogProgram::Zenity, documents / "mine.lumorabuild")));

  env.pop_back();
  env.pop_back();
  env.pop_back();
  answer((documents / "mine").string(), 0, 0);  // yes
  EXPECT_EQ(chooseShareFile(buildFiles, true).path, documents / "mine.lumorabuild");

  // A name the dialog itself confirmed is not asked about twice.
  fs::remove(log);
  env.pop_back();
  env.pop_back();
  env.pop_back();
  answer((documents / "mine.lumorabuild").string(), 0, 1);
  EXPECT_EQ(chooseShareFile(buildFiles, true).path, documents / "mine.lumorabuild");
  EXPECT_EQ(calls().size(), 1u);
}

TEST(HelperProcess, FindsOnlyExecutableFilesInAbsoluteFolders) {
  EXPECT_EQ(findExecutable("sh", "relative:/nonexistent::/bin"), fs::path("/bin/sh"));
  EXPECT_TRUE(findExecutable("sh", "bin:.").empty());
  EXPECT_TRUE(findExecutable("/bin/sh", "/bin").empty());
  EXPECT_TRUE(findExecutable("sh", nullptr).empty());

  std::string out;
  // Arguments reach the program untouched: no shell sees them.
  EXPECT_EQ(runHelper("/bin/echo", {"echo", "$HOME", "a;b", "`x`"}, out), 0);
  EXPECT_EQ(out, "$HOME a;b `x`\n");
  EXPECT_EQ(runHelper("/bin/sh", {"sh", "-c", "exit 3"}, out), 3);
  EXPECT_FALSE(runHelper("/nonexistent/program", {"program"}, out).has_value());
}

#endif  // _WIN32
