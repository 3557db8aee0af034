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

// Why a file could not be read whole.
enum class ReadFault {
  None,
  Missing,     // nothing at that path, or a folder on the way is missing
  Folder,      // a folder
  NotRegular,  // a pipe, socket or device
  TooLarge,    // more than the limit
  Denied,      // no permission to read it
  Failed,      // any other error of the system
};

// The read fault a system error stands for, when opening or reading failed.
ReadFault readFaultFor(std::error_code error);

// Reads a regular file of at most `limit` bytes. Says why not, without
// blocking, for anything else: a missing file, a folder, a FIFO, a socket, a
// link to a device, a read error or a larger file. `text` changes only on
// success.
ReadFault readSmallFileOrSayWhy(const std::filesystem::path& file, std::uintmax_t limit, std::string& text);

// As readSmallFileOrSayWhy, true on success.
bool readSmallFile(const std::filesystem::path& file, std::uintmax_t limit, std::string& text);

// Replaces `target` with `text` atomically: the text goes to `target` + ".tmp",
// is flushed to the disk, then renamed over the target. On failure the old
// target is intact and the ".tmp" file is removed. Returns the system's error,
// empty on success.
std::error_code replaceFileOrSayWhy(const std::filesystem::path& target, std::string_view text);

// Removes the temporaries that replaceFileOrSayWhy leaves when the process
// is killed mid-write: every regular file named "*.tmp" directly in
// `folder`. Folders and links are left alone, and so is everything below.
// Call it only while holding the folder's lock: another copy's write in
// flight looks the same. Best effort; a file that cannot go stays.
void removeStaleTemporaries(const std::filesystem::path& folder);

// Adds `text` at the end of `file` (created when missing), as text, and
// pushes it to the disk before answering. On a failed write (a full disk)
// the file is cut back to its length before, so no torn line is left.
// Returns the system's error, empty on success.
std::error_code appendToFileOrSayWhy(const std::filesystem::path& file, std::string_view text);

// As appendToFileOrSayWhy, true on success.
bool appendToFile(const std::filesystem::path& file, std::string_view text);

// As replaceFileOrSayWhy, true on success.
bool replaceFile(const std::filesystem::path& target, std::string_view text);

// How many replaces and appends have finished in this process, so that a
// page can tell when to copy its files into the browser's lasting store.
uint64_t finishedWrites();

}  // namespace lumora
