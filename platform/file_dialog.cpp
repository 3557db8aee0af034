// The desktop file dialogs on Linux: zenity where installed, else kdialog,
// each started with an argument vector. Paths they return are used as given.
#include "platform/file_dialog.h"

#include <cstdlib>
#include <system_error>

#include "platform/helper_process.h"

namespace lumora {

namespace fs = std::filesystem;

namespace {

constexpr const char* filterName = "Lumora build (*.lumorabuild)";
constexpr const char* filterPattern = "*.lumorabuild";

bool isFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool pathExists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// A positional argument must never read as an option.
std::string positional(const fs::path& path) {
  const std::string text = path.string();
  if (!text.empty() && text.front() == '-') return "./" + text;
  return text;
}

// A helper prints the chosen path and a line feed.
fs::path printedPath(std::string output) {
  if (!output.empty() && output.back() == '\n') output.pop_back();
  return fs::path(output);
}

// Asks the same helper before replacing a file that the dialog itself did not
// confirm (the extension was added after it closed).
bool confirmReplace(const fs::path& program, DialogProgram kind, const fs::path& path) {
  std::string ignored;
  const auto status = runHelper(program, replaceQuestionArgs(kind, path), ignored);
  return status && *status == 0;
}

}  // namespace

const char* programName(DialogProgram program) {
  return program == DialogProgram::Zenity ? "zenity" : "kdialog";
}

std::vector<std::string> fileDialogArgs(DialogProgram program, bool saving, const fs::path& startPath) {
  const std::string title(saving ? exportDialogTitle : importDialogTitle);
  if (program == DialogProgram::Zenity) {
    std::vector<std::string> args{"zenity", "--file-selection"};
    if (saving) {
      args.emplace_back("--save");
      args.emplace_back("--confirm-overwrite");
    }
    args.push_back("--title=" + title);
    args.push_back("--filename=" + startPath.string());
    args.push_back(std::string("--file-filter=") + filterName + " | " + filterPattern);
    return args;
  }
  return {"kdialog", "--title", title, saving ? "--getsavefilename" : "--getopenfilename", positional(startPath),
          filterName};
}

std::vector<std::string> replaceQuestionArgs(DialogProgram program, const fs::path& path) {
  const std::string title(exportDialogTitle);
  if (program == DialogProgram::Zenity)
    return {"zenity", "--question", "--no-markup", "--title=" + title, "--text=" + replaceQuestion(path)};
  return {"kdialog", "--title", title, "--warningyesno", replaceQuestion(path)};
}

std::string replaceQuestion(const fs::path& path) {
  return path.filename().string() + " already exists. Replace it?";
}

fs::path withBuildExtension(const fs::path& path) {
  if (!path.has_filename() || path.has_extension() || isFolder(path)) return path;
  fs::path named = path;
  named += buildFileExtension;
  return named;
}

fs::path expandHomePrefix(std::string_view text, const char* home) {
  if (text.starts_with("~/") && home != nullptr && *home != '\0') return fs::path(home) / text.substr(2);
  return fs::path(text);
}

fs::path defaultBuildFolder(const char* documentsDir, std::string_view userDirOutput, const char* home) {
  const auto usable = [](const fs::path& folder) { return folder.is_absolute() && isFolder(folder); };
  if (documentsDir != nullptr && usable(documentsDir)) return documentsDir;
  std::string printed(userDirOutput);
  while (!printed.empty() && (printed.back() == '\n' || printed.back() == '\r')) printed.pop_back();
  if (!printed.empty() && usable(printed)) return printed;
  if (home != nullptr && *home != '\0') return home;
  std::error_code error;
  fs::path here = fs::current_path(error);
  return error ? fs::path(".") : here;
}

fs::path defaultBuildPath() {
  const char* documents = std::getenv("XDG_DOCUMENTS_DIR");
  std::string printed;
  if (documents == nullptr || !isFolder(documents)) {
    const fs::path userDir = findExecutable("xdg-user-dir", std::getenv("PATH"));
    const auto status = runHelper(userDir, {"xdg-user-dir", "DOCUMENTS"}, printed);
    if (!status || *status != 0) printed.clear();
  }
  return defaultBuildFolder(documents, printed, std::getenv("HOME")) / buildFileName;
}

FileChoice chooseBuildFile(bool saving) {
  const char* pathList = std::getenv("PATH");
  const fs::path startPath = defaultBuildPath();
  for (DialogProgram kind : {DialogProgram::Zenity, DialogProgram::Kdialog}) {
    const fs::path program = findExecutable(programName(kind), pathList);
    if (program.empty()) continue;
    std::string output;
    const auto status = runHelper(program, fileDialogArgs(kind, saving, startPath), output);
    if (!status) continue;  // could not start: as if it were not installed

    FileChoice choice{true, {}};
    if (*status != 0) return choice;
    fs::path chosen = printedPath(std::move(output));
    if (chosen.empty()) return choice;
    if (saving) {
      const fs::path named = withBuildExtension(chosen);
      if (named != chosen && pathExists(named) && !confirmReplace(program, kind, named)) return choice;
      chosen = named;
    }
    choice.path = std::move(chosen);
    return choice;
  }
  return {};
}

}  // namespace lumora
