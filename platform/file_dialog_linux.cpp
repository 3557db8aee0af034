// The desktop file dialogs on Linux: zenity where installed, else kdialog,
// each started with an argument vector. Paths they return are used as given.
#include <cstdlib>
#include <system_error>

#include "platform/file_dialog.h"
#include "platform/helper_process.h"

namespace lumora {

namespace fs = std::filesystem;

namespace {

bool pathExists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// A helper prints the chosen path and a line feed.
fs::path printedPath(std::string output) {
  if (!output.empty() && output.back() == '\n') output.pop_back();
  return fs::path(output);
}

// Asks the same helper before replacing a file that the dialog itself did not
// confirm (the extension was added after it closed).
bool confirmReplace(const fs::path& program, DialogProgram kind, const fs::path& path, const ShareFileKind& share) {
  std::string ignored;
  const auto status = runHelper(program, replaceQuestionArgs(kind, path, share), ignored);
  return status && *status == 0;
}

}  // namespace

fs::path defaultBuildPath() {
  const char* documents = std::getenv("XDG_DOCUMENTS_DIR");
  std::string printed;
  std::error_code error;
  if (documents == nullptr || !fs::is_directory(documents, error)) {
    const fs::path userDir = findExecutable("xdg-user-dir", std::getenv("PATH"));
    const auto status = runHelper(userDir, {"xdg-user-dir", "DOCUMENTS"}, printed);
    if (!status || *status != 0) printed.clear();
  }
  return defaultBuildFolder(documents, printed, std::getenv("HOME")) / buildFileName;
}

FileChoice chooseShareFile(const ShareFileKind& share, bool saving) {
  const char* pathList = std::getenv("PATH");
  const fs::path startPath = defaultSharePath(share);
  for (DialogProgram kind : {DialogProgram::Zenity, DialogProgram::Kdialog}) {
    const fs::path program = findExecutable(programName(kind), pathList);
    if (program.empty()) continue;
    std::string output;
    const auto status = runHelper(program, fileDialogArgs(kind, saving, startPath, share), output);
    if (!status) continue;  // could not start: as if it were not installed

    FileChoice choice{true, {}};
    if (*status != 0) return choice;
    fs::path chosen = printedPath(std::move(output));
    if (chosen.empty()) return choice;
    if (saving) {
      const fs::path named = withExtension(chosen, share.extension);
      if (named != chosen && pathExists(named) && !confirmReplace(program, kind, named, share)) return choice;
      chosen = named;
    }
    choice.path = std::move(chosen);
    return choice;
  }
  return {};
}

}  // namespace lumora
