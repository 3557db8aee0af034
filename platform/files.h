// File system services the save files rely on: folders, sizes and replacing a
// file so that a crash never leaves a torn one behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace lumora {

// Creates the folder and every missing parent; an existing folder is fine.
std::error_code createFolders(const std::filesystem::path& folder);

// False when the size cannot be read (missing file, not a regular file).
bool fileSize(const std::filesystem::path& file, std::uintmax_t& size);

// Reads a regular file of at most `limit` bytes. False, without blocking, for
// anything else: a missing file, a folder, a FIFO, a socket, a link to a
// device, a read error or a larger file.
bool readSmallFile(const std::filesystem::path& file, std::uintmax_t limit, std::string& text);

// Replaces `target` with `text` atomically: the text goes to `target` + ".tmp",
// is flushed to the disk, then renamed over the target. On failure the old
// target is intact and the ".tmp" file is removed.
bool replaceFile(const std::filesystem::path& target, std::string_view text);

// Writes `text` straight to `target` (no temporary file), truncating it.
bool writeFile(const std::filesystem::path& target, std::string_view text);

}  // namespace lumora
