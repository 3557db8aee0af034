// Asking the player for a build share file: the desktop's own file dialog
// where one can be started, and the pieces the in-game path prompt shares
// with it (default path, extension, the replace question).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

inline constexpr std::string_view buildFileName = "Lumora-build.lumorabuild";
inline constexpr std::string_view buildFileExtension = ".lumorabuild";
inline constexpr std::string_view exportDialogTitle = "Export a Lumora build";
inline constexpr std::string_view importDialogTitle = "Import a shared Lumora build";

// What sets one kind of share file apart in the dialogs and the prompt.
struct ShareFileKind {
  std::string_view fileName;   // the name both dialogs start with
  std::string_view extension;  // with its dot
  std::string_view filterName;
  std::string_view exportTitle;
  std::string_view importTitle;
};

inline constexpr ShareFileKind buildFiles{buildFileName, buildFileExtension, "Lumora build (*.lumorabuild)",
                                          exportDialogTitle, importDialogTitle};
inline constexpr ShareFileKind replayFiles{"Lumora-run.lumorareplay", ".lumorareplay", "Lumora replay (*.lumorareplay)",
                                           "Export a Lumora replay", "Watch a shared Lumora replay"};

// The desktop dialog programs, in the order they are tried.
enum class DialogProgram { Zenity, Kdialog };

const char* programName(DialogProgram program);

// The argument vector (argv[0] included) that shows the save or open dialog,
// starting at `startPath`, titled and filtered for build files.
std::vector<std::string> fileDialogArgs(DialogProgram program, bool saving, const std::filesystem::path& startPath,
                                        const ShareFileKind& kind = buildFiles);

// The argument vector that asks whether to replace the existing `path`.
std::vector<std::string> replaceQuestionArgs(DialogProgram program, const std::filesystem::path& path,
                                             const ShareFileKind& kind = buildFiles);

// "<file name> already exists. Replace it?"
std::string replaceQuestion(const std::filesystem::path& path);

// Adds ".lumorabuild" when the file name has no extension at all; a path
// without a file name or naming an existing folder is left alone.
std::filesystem::path withBuildExtension(const std::filesystem::path& path);
// The same with another kind's extension.
std::filesystem::path withExtension(const std::filesystem::path& path, std::string_view extension);

// A typed path as given, except that a leading "~/" stands for `home` (when
// one is known). Nothing else is expanded.
std::filesystem::path expandHomePrefix(std::string_view text, const char* home);

// The folder the dialogs start in: `documentsDir` (XDG_DOCUMENTS_DIR) or else
// `userDirOutput` (what `xdg-user-dir DOCUMENTS` printed), each only when it
// is an absolute path to an existing folder; else `home`; else the working folder.
std::filesystem::path defaultBuildFolder(const char* documentsDir, std::string_view userDirOutput, const char* home);

// Each platform's side (file_dialog_linux.cpp, file_dialog_windows.cpp):

// The default folder of this user joined with "Lumora-build.lumorabuild".
std::filesystem::path defaultBuildPath();

struct FileChoice {
  // A desktop dialog was shown; false means none could be started and the
  // caller should ask in the game instead.
  bool shown = false;
  // Empty when the player cancelled or the dialog failed.
  std::filesystem::path path;
};

// Blocks while the desktop dialog is open. `saving` chooses a destination
// (overwrite confirmed, extension added), otherwise an existing file to open.
FileChoice chooseShareFile(const ShareFileKind& kind, bool saving);

// defaultBuildPath's folder joined with the kind's file name.
std::filesystem::path defaultSharePath(const ShareFileKind& kind);

}  // namespace lumora
