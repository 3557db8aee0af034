// File system services on POSIX and Windows. Text is written with the
// platform's line endings (CRLF on Windows); every reader accepts both.
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fstream>

#ifdef _WIN32
#define NOMINMAX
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

// Writes the whole text and pushes it to the disk when `durable` is set.
bool writeWhole(const fs::path& file, std::string_view text, bool durable) {
  const std::string bytes = platformText(text);
  HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  bool ok = true;
  size_t done = 0;
  while (ok && done < bytes.size()) {
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
    DWORD written = 0;
    ok = WriteFile(h, bytes.data() + done, chunk, &written, nullptr) && written > 0;
    done += written;
  }
  if (ok && durable) ok = FlushFileBuffers(h);
  return CloseHandle(h) && ok;
}

bool renameOver(const fs::path& from, const fs::path& to) {
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

void syncFolder(const fs::path&) {}  // MOVEFILE_WRITE_THROUGH already waits for the rename

#else

bool writeAll(int fd, std::string_view text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool writeWhole(const fs::path& file, std::string_view text, bool durable) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = writeAll(fd, text);
  if (ok && durable) ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

bool renameOver(const fs::path& from, const fs::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

// Makes the rename itself durable. Some file systems cannot sync a folder;
// the new file is already in place then, so this stays best effort.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

#endif

}  // namespace

std::error_code createFolders(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  return ec;
}

bool fileSize(const fs::path& file, std::uintmax_t& size) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec) || ec) return false;
  const std::uintmax_t n = fs::file_size(file, ec);
  if (ec) return false;
  size = n;
  return true;
}

bool readSmallFile(const fs::path& file, std::uintmax_t limit, std::string& text) {
#ifdef _WIN32
  // Windows has no FIFOs in the file system; a link to a device is not
  // a regular file, so the type check before opening is enough there.
  std::error_code ec;
  if (!fs::is_regular_file(file, ec) || ec) return false;
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::string bytes;
  char buffer[4096];
  while (in) {
    in.read(buffer, sizeof buffer);
    bytes.append(buffer, static_cast<size_t>(in.gcount()));
    if (bytes.size() > limit) return false;
  }
  if (in.bad()) return false;
#else
  // Opened without blocking, so a FIFO cannot stall the open, then judged by
  // what was opened: a link to a device or a folder is refused here too.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  // The file may grow while it is read: the read itself stops one byte past the limit.
  std::string bytes;
  char buffer[4096];
  bool ok = true;
  while (true) {
    const std::uintmax_t left = limit - bytes.size();
    const std::uintmax_t room = left == UINTMAX_MAX ? left : left + 1;
    const ssize_t n = ::read(fd, buffer, static_cast<size_t>(std::min<std::uintmax_t>(sizeof buffer, room)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
    if (bytes.size() > limit) {
      ok = false;
      break;
    }
  }
  ::close(fd);
  if (!ok) return false;
#endif
  text = std::move(bytes);
  return true;
}

bool replaceFile(const fs::path& target, std::string_view text) {
  if (target.empty()) return false;
  fs::path temporary = target;
  temporary += ".tmp";
  std::error_code ignored;
  // The new text, complete and on the disk, beside the target.
  if (!writeWhole(temporary, text, true)) {
    fs::remove(temporary, ignored);
    return false;
  }
  // One atomic step from the old file to the new one.
  if (!renameOver(temporary, target)) {
    fs::remove(temporary, ignored);
    return false;
  }
  // Record the rename in the folder.
  syncFolder(target.parent_path());
  return true;
}

bool writeFile(const fs::path& target, std::string_view text) {
  if (target.empty()) return false;
  return writeWhole(target, text, false);
}

}  // namespace lumora
