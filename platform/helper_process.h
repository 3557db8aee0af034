// Starting a desktop helper program with an argument vector (never through a
// shell) and collecting what it prints.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

// The first executable regular file called `name` in the folders of `pathList`
// (a PATH-style list separated by ':'); empty when there is none. Empty
// entries and relative folders are skipped, so the working folder never
// supplies a helper.
std::filesystem::path findExecutable(std::string_view name, const char* pathList);

// Runs `program` with `argv` (argv[0] included), stdin from /dev/null, and
// waits for it. Returns its exit status with everything it wrote to stdout in
// `output`, or nothing when it could not be started or did not exit normally.
std::optional<int> runHelper(const std::filesystem::path& program, const std::vector<std::string>& argv,
                             std::string& output);

}  // namespace lumora
