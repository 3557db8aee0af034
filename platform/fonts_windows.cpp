// The Windows system fonts from the fonts folder of the Windows directory,
// then the open fonts shipped in the "fonts" folder beside the executable.
#include <windows.h>

#include <string>

#include "platform/fonts.h"

namespace lumora {

namespace {

namespace fs = std::filesystem;

fs::path windowsFontsFolder() {
  const wchar_t* windir = _wgetenv(L"WINDIR");
  const fs::path root = windir && windir[0] ? fs::path(windir) : fs::path(L"C:/Windows");
  return root / L"Fonts";
}

// Empty when the module path does not fit (a path beyond 32767 characters cannot be).
fs::path executableFolder() {
  std::wstring buffer(32768, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
  if (length == 0 || length >= buffer.size()) return {};
  buffer.resize(length);
  return fs::path(buffer).parent_path();
}

}  // namespace

std::vector<fs::path> fontFiles(FontRole role) {
  const wchar_t* system = L"seguisb.ttf";
  const wchar_t* shipped = L"OpenSans-Semibold.ttf";
  if (role == FontRole::Bold) {
    system = L"segoeuib.ttf";
    shipped = L"OpenSans-Bold.ttf";
  } else if (role == FontRole::Display) {
    system = L"georgiab.ttf";
    shipped = L"Caladea-Bold.ttf";
  }
  std::vector<fs::path> files{windowsFontsFolder() / system};
  const fs::path beside = executableFolder();
  if (!beside.empty()) files.push_back(beside / L"fonts" / shipped);
  return files;
}

}  // namespace lumora
