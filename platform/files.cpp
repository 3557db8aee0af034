// File system services on POSIX and Windows. Text is written with the
// platform's line endings (CRLF on Windows); every reader accepts both.
#include "platform/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lumora {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32

std::string platformText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

std::error_code lastError() {
  return std::error_code(static_cast<int>(GetLastError()), std::system_category());
}

// Writes every byte through the handle, in pieces WriteFile takes.
std::error_code writeAllTo(HANDLE h, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
    DWORD written = 0;
    if (!WriteFile(h, bytes.data() + done, chunk, &written, nullptr)) return lastError();
    if (written == 0) return std::make_error_code(std::errc::io_error);
    done += written;
  }
  return {};
}

// Writes every byte, pushes them to the disk when `durable` is set, and
// closes the handle; the first error is the one returned.
std::error_code writeAndClose(HANDLE h, const std::string& bytes, bool durable) {
  std::error_code error = writeAllTo(h, bytes);
  if (!error && durable && !FlushFileBuffers(h)) error = lastError();
  if (!CloseHandle(h) && !error) error = lastError();
  return error;
}

// Writes the whole text and pushes it to the disk when `durable` is set.
std::error_code writeWhole(const fs::path& file, std::string_view text, bool durable) {
  HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return lastError();
  return writeAndClose(h, platformText(text), durable);
}

std::error_code renameOver(const fs::path& from, const fs::path& to) {
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
  return lastError();
}

void syncFolder(const fs::path&) {}  // MOVEFILE_WRITE_THROUGH already waits for the rename

// DeleteFileW removes files only, never a folder.
void removeFileOnly(const fs::path& file) {
  DeleteFileW(file.c_str());
}

std::error_code appendWhole(const fs::path& file, std::string_view text) {
  // Written at the end by hand, not in append mode, so that a failed write
  // can be cut off again.
  HANDLE h =
      CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return lastError();
  LARGE_INTEGER before{};
  if (!GetFileSizeEx(h, &before) || !SetFilePointerEx(h, before, nullptr, FILE_BEGIN)) {
    const std::error_code error = lastError();
    CloseHandle(h);
    return error;
  }
  std::error_code error = writeAllTo(h, platformText(text));
  if (!error && !FlushFileBuffers(h)) error = lastError();
  if (error && SetFilePointerEx(h, before, nullptr, FILE_BEGIN)) SetEndOfFile(h);
  if (!CloseHandle(h) && !error) error = lastError();
  return error;
}

#else

std::error_code lastError() {
  return std::error_code(errno, std::generic_category());
}

std::error_code writeAll(int fd, std::string_view text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return lastError();
    if (n == 0) return std::make_error_code(std::errc::io_error);
    done += static_cast<size_t>(n);
  }
  return {};
}

std::error_code writeWhole(const fs::path& file, std::string_view text, bool durable) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return lastError();
  std::error_code error = writeAll(fd, text);
  if (!error && durable && ::fsync(fd) != 0) error = lastError();
  if (::close(fd) != 0 && !error) error = lastError();
  return error;
}

std::error_code renameOver(const fs::path& from, const fs::path& to) {
  if (::rename(from.c_str(), to.c_str()) == 0) return {};
  return lastError();
}

// Makes the rename itself durable. Some file systems cannot sync a folder;
// the new file is already in place then, so this stays best effort.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// unlink removes files (and links themselves) only, never a folder.
void removeFileOnly(const fs::path& file) {
  ::unlink(file.c_str());
}

std::error_code appendWhole(const fs::path& file, std::string_view text) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return lastError();
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const std::error_code error = lastError();
    ::close(fd);
    return error;
  }
  std::error_code error = writeAll(fd, text);
  if (!error && ::fsync(fd) != 0) error = lastError();
  // What part of the text did reach the file goes again: a reader never
  // meets half a line, and the next append starts on a line of its own.
  if (error) {
    while (::ftruncate(fd, info.st_size) != 0 && errno == EINTR) {
    }
    ::fsync(fd);
  }
  if (::close(fd) != 0 && !error) error = lastError();
  return error;
}

#endif

std::atomic<uint64_t> writesDone{0};

}  // namespace

std::error_code appendToFileOrSayWhy(const fs::path& file, std::string_view text) {
  const std::error_code error = appendWhole(file, text);
  if (!error) ++writesDone;
  return error;
}

uint64_t finishedWrites() {
  return writesDone.load();
}

bool appendToFile(const fs::path& file, std::string_view text) {
  return !appendToFileOrSayWhy(file, text);
}

std::error_code createFolders(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  return ec;
}

ReadFault readFaultFor(std::error_code error) {
  if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) return ReadFault::Missing;
  if (error == std::errc::is_a_directory) return ReadFault::Folder;
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) return ReadFault::Denied;
  if (error == std::errc::no_such_device_or_address) return ReadFault::NotRegular;  // a socket
  return ReadFault::Failed;
}

ReadFault readSmallFileOrSayWhy(const fs::path& file, std::uintmax_t limit, std::string& text) {
#ifdef _WIN32
  // Windows has no FIFOs in the file system; a link to a device is not
  // a regular file, so the type check before opening is enough there.
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (ec) return readFaultFor(ec);
  if (!fs::exists(status)) return ReadFault::Missing;
  if (fs::is_directory(status)) return ReadFault::Folder;
  if (!fs::is_regular_file(status)) return ReadFault::NotRegular;
  HANDLE h = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return readFaultFor(lastError());
  std::string bytes;
  char buffer[4096];
  ReadFault fault = ReadFault::None;
  while (true) {
    DWORD n = 0;
    if (!ReadFile(h, buffer, sizeof buffer, &n, nullptr)) {
      fault = readFaultFor(lastError());
      break;
    }
    if (n == 0) break;
    bytes.append(buffer, n);
    if (bytes.size() > limit) {
      fault = ReadFault::TooLarge;
      break;
    }
  }
  CloseHandle(h);
  if (fault != ReadFault::None) return fault;
#else
  // Opened without blocking, so a FIFO cannot stall the open, then judged by
  // what was opened: a link to a device or a folder is refused here too.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return readFaultFor(lastError());
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const bool folder = S_ISDIR(info.st_mode);
    ::close(fd);
    return folder ? ReadFault::Folder : ReadFault::NotRegular;
  }
  // The file may grow while it is read: the read itself stops one byte past the limit.
  std::string bytes;
  char buffer[4096];
  ReadFault fault = ReadFault::None;
  while (true) {
    const std::uintmax_t left = limit - bytes.size();
    const std::uintmax_t room = left == UINTMAX_MAX ? left : left + 1;
    const ssize_t n = ::read(fd, buffer, static_cast<size_t>(std::min<std::uintmax_t>(sizeof buffer, room)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fault = readFaultFor(lastError());
    if (n <= 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
    if (bytes.size() > limit) {
      fault = ReadFault::TooLarge;
      break;
    }
  }
  ::close(fd);
  if (fault != ReadFault::None) return fault;
#endif
  text = std::move(bytes);
  return ReadFault::None;
}

bool readSmallFile(const fs::path& file, std::uintmax_t limit, std::string& text) {
  return readSmallFileOrSayWhy(file, limit, text) == ReadFault::None;
}

std::error_code replaceFileOrSayWhy(const fs::path& target, std::string_view text) {
  if (target.empty()) return std::make_error_code(std::errc::invalid_argument);
  fs::path temporary = target;
  temporary += ".tmp";
  std::error_code ignored;
  // The new text, complete and on the disk, beside the target.
  if (const std::error_code error = writeWhole(temporary, text, true)) {
    fs::remove(temporary, ignored);
    return error;
  }
  // One atomic step from the old file to the new one.
  if (const std::error_code error = renameOver(temporary, target)) {
    fs::remove(temporary, ignored);
    return error;
  }
  // Record the rename in the folder.
  syncFolder(target.parent_path());
  ++writesDone;
  return {};
}

void removeStaleTemporaries(const fs::path& folder) {
  // Compared as paths, not narrow text, which a name Windows cannot narrow would break.
  const fs::path temporaryExtension(".tmp");
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // The entry's own type: a link is never followed.
    const fs::file_status status = it->symlink_status(ec);
    if (ec || !fs::is_regular_file(status)) {
      ec.clear();
      continue;
    }
    if (it->path().extension() == temporaryExtension) removeFileOnly(it->path());
  }
}

bool replaceFile(const fs::path& target, std::string_view text) {
  return !replaceFileOrSayWhy(target, text);
}

}  // namespace lumora
