// The files a replay reads and writes: what kind of file each one is, so that
// a script too large is refused before it is read and a log never writes over
// the script it comes from; and streams on open files, opened without
// waiting on a pipe nobody is at the other end of.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <streambuf>
#include <string>

namespace lumora::sim {

struct FileFacts {
  bool regular = false;
  bool folder = false;
  // Bytes left to read from the current position; regular files only.
  std::uintmax_t remaining = 0;
  // Device and inode (the volume and file index on Windows), when known.
  bool identified = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;

  bool sameFileAs(const FileFacts& other) const {
    return identified && other.identified && device == other.device && inode == other.inode;
  }
};

// Facts of an open file descriptor; nothing when it is not open.
std::optional<FileFacts> factsOf(int fd);

// Facts of the file a path names, links followed; nothing when there is none.
std::optional<FileFacts> factsOfPath(const std::string& path);

// A file opened for reading, closed when this goes. `fd` is -1 when the open
// failed. A FIFO opens at once, writer or none: judge it by its facts.
class InputFile {
 public:
  explicit InputFile(const std::string& path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  int fd = -1;
};

// A file opened for writing in place (a pipe, a terminal, a device), closed
// when this goes. `fd` is -1 when the open failed; a FIFO that no reader
// opens within two seconds fails rather than waits.
class OutputFile {
 public:
  explicit OutputFile(const std::string& path);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  int fd = -1;
};

// Reads a file descriptor as a stream. A read error reaches the stream as a
// bad state, not as the end of the input.
class FileReader : public std::streambuf {
 public:
  explicit FileReader(int fd) : fd_(fd) {}

 protected:
  int_type underflow() override;

 private:
  int fd_;
  std::array<char, 1 << 16> buffer_{};
};

// Writes a stream to a file descriptor. A write error reaches the stream as a
// bad state.
class FileWriter : public std::streambuf {
 public:
  explicit FileWriter(int fd);
  ~FileWriter() override;

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool writeBuffered();

  int fd_;
  std::array<char, 1 << 12> buffer_{};
};

}  // namespace lumora::sim
