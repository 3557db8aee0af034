// The share file chosen with the Windows common file dialogs.
#include <windows.h>

#include "platform/file_dialog.h"
// After windows.h, which it needs.
#include <commdlg.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace lumora {

namespace fs = std::filesystem;

FileChoice chooseShareFile(const ShareFileKind& kind, bool saving) {
  // The texts are ASCII: widened byte by byte.
  const auto wide = [](std::string_view text) { return std::wstring(text.begin(), text.end()); };
  // The longest path Windows accepts, pre-filled with the name both dialogs start with.
  std::wstring buffer(32768, L'\0');
  std::copy(kind.fileName.begin(), kind.fileName.end(), buffer.begin());

  // The filter is pairs of display text and pattern, ended by an empty pair.
  std::wstring filter = wide(kind.filterName);
  filter += L'\0';
  filter += L"*" + wide(kind.extension);
  filter += L'\0';
  filter += L'\0';
  const std::wstring extension = wide(kind.extension.substr(1));
  const std::wstring exportTitle = wide(kind.exportTitle);
  const std::wstring importTitle = wide(kind.importTitle);
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = nullptr;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = static_cast<DWORD>(buffer.size());
  dialog.lpstrDefExt = extension.c_str();

  BOOL chosen = FALSE;
  if (saving) {
    dialog.lpstrTitle = exportTitle.c_str();
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;
    chosen = GetSaveFileNameW(&dialog);
  } else {
    dialog.lpstrTitle = importTitle.c_str();
    dialog.Flags = OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    chosen = GetOpenFileNameW(&dialog);
  }

  // The dialog is always there; one that fails counts as cancelled.
  FileChoice choice;
  choice.shown = true;
  if (chosen) choice.path = fs::path(buffer.c_str());
  return choice;
}

// Only the in-game prompt asks for it, which Windows never opens; the same
// rule as elsewhere all the same: the Documents folder, else the user's folder.
fs::path defaultBuildPath() {
  const wchar_t* profile = _wgetenv(L"USERPROFILE");
  if (profile == nullptr || profile[0] == L'\0') return fs::path(buildFileName);
  std::error_code error;
  const fs::path documents = fs::path(profile) / L"Documents";
  if (fs::is_directory(documents, error)) return documents / buildFileName;
  return fs::path(profile) / buildFileName;
}

}  // namespace lumora
