// File facts and reading on POSIX and Windows.
#include "tools/sim/script_file.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <ios>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#endif

namespace lumora::sim {

#ifdef _WIN32

namespace {

// Shared by both lookups below. A handle that is not a disk file, such as a pipe or a console,
// still yields facts, but with the defaults: neither regular nor folder, and not identified, so
// sameFileAs is false for it.
std::optional<FileFacts> factsOfHandle(HANDLE handle) {
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr) return std::nullopt;
  FileFacts facts;
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info)) {
    facts.folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    facts.regular = !facts.folder;
    // The size comes in two 32-bit halves. The high one is widened before the shift, because a
    // 32-bit value cannot be shifted by 32: high 1 and low 5 give 4294967301.
    facts.remaining = (std::uintmax_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    facts.identified = true;
    facts.device = info.dwVolumeSerialNumber;
    facts.inode = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  }
  return facts;
}

}  // namespace

std::optional<FileFacts> factsOf(int fd) {
  std::optional<FileFacts> facts = factsOfHandle(reinterpret_cast<HANDLE>(_get_osfhandle(fd)));
  if (facts && facts->regular) {
    const long long position = _lseeki64(fd, 0, SEEK_CUR);
    // A failed seek gives -1 and leaves the whole size. The minimum keeps the unsigned subtraction
    // from wrapping: 100 bytes with the position at 150 leave 0.
    if (position > 0) facts->remaining -= std::min<std::uintmax_t>(facts->remaining, position);
  }
  return facts;
}

std::optional<FileFacts> factsOfPath(const std::string& path) {
  // No access asked for: the facts only. Folders open only with backup semantics.
  const HANDLE handle =
      CreateFileW(std::filesystem::path(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<FileFacts> facts = factsOfHandle(handle);
  CloseHandle(handle);
  return facts;
}

InputFile::InputFile(const std::string& path) {
  // Binary mode hands the bytes over unchanged. Text mode would turn CR LF into LF and stop at a
  // Ctrl-Z, so what is read would no longer match `remaining`.
  fd = _wopen(std::filesystem::path(path).c_str(), _O_RDONLY | _O_BINARY);
}

InputFile::~InputFile() {
  if (fd >= 0) _close(fd);
}

OutputFile::OutputFile(const std::string& path) {
  // Neither created nor truncated: a missing file makes the open fail, and an existing one keeps
  // its contents until they are written over.
  fd = _wopen(std::filesystem::path(path).c_str(), _O_WRONLY | _O_BINARY);
}

OutputFile::~OutputFile() {
  if (fd >= 0) _close(fd);
}

namespace {

bool writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    // At most 1 MiB a call, since _write takes an unsigned count and returns an int. A short write
    // is carried on from where it stopped.
    const int n = _write(fd, data, static_cast<unsigned>(std::min<size_t>(size, 1u << 20)));
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

FileReader::int_type FileReader::underflow() {
  const int n = _read(fd_, buffer_.data(), static_cast<unsigned>(buffer_.size()));
  if (n < 0) throw std::ios_base::failure("read error");
  if (n == 0) return traits_type::eof();
  setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
  // to_int_type turns a byte of 0xFF into 255, not -1, so it cannot pass for the end of the input.
  return traits_type::to_int_type(buffer_[0]);
}

#else

namespace {

FileFacts factsOfStat(const struct stat& info) {
  FileFacts facts;
  facts.regular = S_ISREG(info.st_mode);
  facts.folder = S_ISDIR(info.st_mode);
  // Other kinds keep 0, because st_size does not tell how much a pipe or a device has to give.
  if (facts.regular && info.st_size > 0) facts.remaining = static_cast<std::uintmax_t>(info.st_size);
  facts.identified = true;
  facts.device = static_cast<std::uint64_t>(info.st_dev);
  facts.inode = static_cast<std::uint64_t>(info.st_ino);
  return facts;
}

}  // namespace

std::optional<FileFacts> factsOf(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return std::nullopt;
  FileFacts facts = factsOfStat(info);
  if (facts.regular) {
    // Standard input may have been read from already.
    const off_t position = ::lseek(fd, 0, SEEK_CUR);
    // On a regular file of 100 bytes with 30 already read, 70 remain; a position past the end
    // gives 0 instead of wrapping round.
    if (position > 0) facts.remaining -= std::min<std::uintmax_t>(facts.remaining, position);
  }
  return facts;
}

std::optional<FileFacts> factsOfPath(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return factsOfStat(info);
}

InputFile::InputFile(const std::string& path) {
  // Without blocking: a FIFO would otherwise hold the open until a writer came.
  fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

InputFile::~InputFile() {
  if (fd >= 0) ::close(fd);
}

OutputFile::OutputFile(const std::string& path) {
  // Without blocking, a FIFO with no reader fails (ENXIO) instead of waiting
  // for one without end. A reader started beside lumora-sim may not have
  // opened its end yet, so it gets a short while; the writes themselves then
  // wait as usual.
  constexpr auto readerWait = std::chrono::seconds(2);
  constexpr auto retryStep = std::chrono::milliseconds(10);
  const auto giveUp = std::chrono::steady_clock::now() + readerWait;
  while (true) {
    fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // Only ENXIO, the missing reader, is worth another try; other errors end the loop at once with
    // `fd` at -1. The open comes before the clock is looked at, so it is tried at least once.
    if (fd >= 0 || errno != ENXIO || std::chrono::steady_clock::now() >= giveUp) break;
    std::this_thread::sleep_for(retryStep);
  }
  if (fd >= 0) {
    // Non-blocking mode was wanted for the open alone. Left on, a write to a full pipe would fail
    // with EAGAIN, which writeAll takes for an error.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
      ::close(fd);
      // Tells the caller that the open failed, and keeps the destructor from closing the
      // descriptor a second time.
      fd = -1;
    }
  }
}

OutputFile::~OutputFile() {
  if (fd >= 0) ::close(fd);
}

namespace {

bool writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    // The signal came before any byte was written, so the same range is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

FileReader::int_type FileReader::underflow() {
  ssize_t n = 0;
  do {
    n = ::read(fd_, buffer_.data(), buffer_.size());
  } while (n < 0 && errno == EINTR);
  // Thrown here, the stream marks itself bad: a read error is not an end.
  if (n < 0) throw std::ios_base::failure("read error");
  if (n == 0) return traits_type::eof();
  setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
  return traits_type::to_int_type(buffer_[0]);
}

#endif

FileWriter::FileWriter(int fd) : fd_(fd) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

// Writes what is still buffered, so the descriptor must outlive this object. A destructor cannot
// report the result: flush the stream first where a failure matters.
FileWriter::~FileWriter() {
  writeBuffered();
}

bool FileWriter::writeBuffered() {
  const bool ok = writeAll(fd_, pbase(), static_cast<size_t>(pptr() - pbase()));
  // The buffer is emptied whether or not the write worked, so the returned value is the only sign
  // of a failure.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return ok;
}

// Runs when a character finds the buffer full, as byte 4097 does: the 4096 before it are written,
// and it becomes the first of the next batch.
FileWriter::int_type FileWriter::overflow(int_type c) {
  if (!writeBuffered()) return traits_type::eof();
  // An eof argument asks for a flush with nothing to add; not_eof gives a result that does not
  // read as failure.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

// Reached through std::flush and std::endl; -1 makes the stream set its bad state.
int FileWriter::sync() {
  return writeBuffered() ? 0 : -1;
}

}  // namespace lumora::sim
