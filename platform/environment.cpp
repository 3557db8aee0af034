// Windows hands narrow environment strings over in the ANSI code page, which
// loses letters outside it; the wide form is read and converted to UTF-8.
#include "platform/environment.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace lumora {

#ifdef _WIN32

std::string environmentValue(const char* name) {
  const std::wstring wideName(name, name + std::char_traits<char>::length(name));
  const wchar_t* value = _wgetenv(wideName.c_str());
  if (value == nullptr || value[0] == L'\0') return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, value, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string text(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, value, -1, text.data(), size, nullptr, nullptr);
  text.pop_back();  // the terminator WideCharToMultiByte counted
  return text;
}

#else

std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

#endif

std::filesystem::path pathFromUtf8(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace lumora
