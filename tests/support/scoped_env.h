// Sets or clears an environment variable for the life of one object and
// restores what was there before, also when the test fails or throws on the
// way. Values are UTF-8; on Windows they go through the wide environment, so
// letters outside the ANSI code page survive.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#ifdef _WIN32
#include <filesystem>
#endif

namespace lumora::testing {

class ScopedEnv {
 public:
  // `value` empty-optional clears the variable for the object's life.
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name), old_(read(name)) {
    write(name_, value);
  }
  ScopedEnv(const char* name, const char* value) : ScopedEnv(name, std::optional<std::string>(value)) {}
  ScopedEnv(const char* name, const std::string& value) : ScopedEnv(name, std::optional<std::string>(value)) {}
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  ~ScopedEnv() { write(name_, old_); }

 private:
#ifdef _WIN32
  static std::wstring wide(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).wstring();
  }
  static std::optional<std::string> read(const std::string& name) {
    const wchar_t* value = _wgetenv(wide(name).c_str());
    if (value == nullptr) return std::nullopt;
    const std::u8string text = std::filesystem::path(value).u8string();
    return std::string(text.begin(), text.end());
  }
  // An empty value removes a variable on Windows.
  static void write(const std::string& name, const std::optional<std::string>& value) {
    _wputenv_s(wide(name).c_str(), value ? wide(*value).c_str() : L"");
  }
#else
  static std::optional<std::string> read(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  static void write(const std::string& name, const std::optional<std::string>& value) {
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
#endif

  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace lumora::testing
