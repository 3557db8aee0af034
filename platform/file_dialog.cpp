// What the desktop dialogs and the in-game prompt share: the helpers'
// argument vectors, the extension, the home prefix and the default folder.
#include "platform/file_dialog.h"

#include <system_error>

namespace lumora {

namespace fs = std::filesystem;

namespace {

// The error_code overload keeps this from throwing: a path that is missing or cannot be examined
// simply counts as no folder.
bool isFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

// A positional argument must never read as an option.
std::string positional(const fs::path& path) {
  const std::string text = path.string();
  // "-run.lumorabuild" becomes "./-run.lumorabuild", which names the same file. Only kdialog's
  // start path needs this, since zenity's is joined to "--filename=".
  if (!text.empty() && text.front() == '-') return "./" + text;
  return text;
}

}  // namespace

const char* programName(DialogProgram program) {
  return program == DialogProgram::Zenity ? "zenity" : "kdialog";
}

std::vector<std::string> fileDialogArgs(DialogProgram program, bool saving, const fs::path& startPath,
                                        const ShareFileKind& kind) {
  const std::string title(saving ? kind.exportTitle : kind.importTitle);
  const std::string filterName(kind.filterName);
  const std::string filterPattern = "*" + std::string(kind.extension);
  if (program == DialogProgram::Zenity) {
    std::vector<std::string> args{"zenity", "--file-selection"};
    if (saving) {
      args.emplace_back("--save");
      args.emplace_back("--confirm-overwrite");
    }
    args.push_back("--title=" + title);
    args.push_back("--filename=" + startPath.string());
    // Zenity splits this at the bar: the label before it, the pattern after it, as in "Lumora
    // build (*.lumorabuild) | *.lumorabuild".
    args.push_back(std::string("--file-filter=") + filterName + " | " + filterPattern);
    return args;
  }
  // The start path and filter go by position, so their order matters. The filter name already
  // carries its pattern in parentheses.
  return {"kdialog", "--title", title, saving ? "--getsavefilename" : "--getopenfilename", positional(startPath),
          filterName};
}

std::vector<std::string> replaceQuestionArgs(DialogProgram program, const fs::path& path, const ShareFileKind& kind) {
  const std::string title(kind.exportTitle);
  // Without --no-markup, a file name holding "&" or "<" would be parsed as markup.
  if (program == DialogProgram::Zenity)
    return {"zenity", "--question", "--no-markup", "--title=" + title, "--text=" + replaceQuestion(path)};
  return {"kdialog", "--title", title, "--warningyesno", replaceQuestion(path)};
}

std::string replaceQuestion(const fs::path& path) {
  return path.filename().string() + " already exists. Replace it?";
}

fs::path withBuildExtension(const fs::path& path) {
  return withExtension(path, buildFileExtension);
}

fs::path withExtension(const fs::path& path, std::string_view extension) {
  // Any extension counts, so "run.v2" stays as it is, while "run" gains the extension. A leading
  // dot starts no extension: ".run" gains one too.
  if (!path.has_filename() || path.has_extension() || isFolder(path)) return path;
  fs::path named = path;
  named += extension;
  return named;
}

fs::path defaultSharePath(const ShareFileKind& kind) {
  return defaultBuildPath().replace_filename(fs::path(std::string(kind.fileName)));
}

fs::path expandHomePrefix(std::string_view text, const char* home) {
  // A bare "~" or "~name/" falls through and stays literal.
  if (text.starts_with("~/") && home != nullptr && *home != '\0') return fs::path(home) / text.substr(2);
  return fs::path(text);
}

fs::path defaultBuildFolder(const char* documentsDir, std::string_view userDirOutput, const char* home) {
  const auto usable = [](const fs::path& folder) { return folder.is_absolute() && isFolder(folder); };
  if (documentsDir != nullptr && usable(documentsDir)) return documentsDir;
  // The helper's output ends in a line feed, which would make the folder test fail if left on.
  std::string printed(userDirOutput);
  while (!printed.empty() && (printed.back() == '\n' || printed.back() == '\r')) printed.pop_back();
  if (!printed.empty() && usable(printed)) return printed;
  // Unlike the two candidates above, home is taken without checking that it exists.
  if (home != nullptr && *home != '\0') return home;
  std::error_code error;
  fs::path here = fs::current_path(error);
  return error ? fs::path(".") : here;
}

}  // namespace lumora
