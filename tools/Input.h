// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace karu::lab {

// The longest line the tool reads, without its line end. A longer one is a bad line of its own:
// its start is kept for the message, the rest is skipped as it comes.
inline constexpr std::size_t kMaxLineBytes = 65536;

// Where a command's input comes from, as the messages name it.
inline constexpr std::string_view kInputName = "standard input";

// The bytes of the input.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `size` bytes into `buffer`: the count, 0 at the end of the input, or -1 on a read
  // error with its errno value in `error`.
  virtual std::ptrdiff_t Read(char* buffer, std::size_t size, int& error) = 0;
  // Back to where the input began, for a second reading; false for an input that can be read
  // only once (a pipe, a terminal, a device).
  virtual bool Rewind() = 0;
};

// A file descriptor. Only a regular file can be read twice; it is read again from the offset it
// had when this was made.
class FileSource : public ByteSource {
 public:
  explicit FileSource(int fd);
  std::ptrdiff_t Read(char* buffer, std::size_t size, int& error) override;
  bool Rewind() override;

 private:
  int fd_;
  // The offset to go back to; -1 when the input cannot be read twice.
  std::int64_t start_ = -1;
};

// Bytes held in memory, for tests.
class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string text) : text_(std::move(text)) {}
  std::ptrdiff_t Read(char* buffer, std::size_t size, int& error) override;
  bool Rewind() override {
    at_ = 0;
    return true;
  }

 private:
  std::string text_;
  std::size_t at_ = 0;
};

struct InputLine {
  enum class Kind {
    // A line of at most kMaxLineBytes, without its line end.
    kLine,
    // A longer line: text holds its first bytes; the rest is skipped by the next reads.
    kTooLong,
    kEnd,
    // The input could not be read: error holds the errno value. Nothing more is read.
    kReadError,
  };
  Kind kind = Kind::kEnd;
  // The line's number, from 1; for kEnd and kReadError the number of the last line read.
  std::uint64_t number = 0;
  // Valid until the next read.
  std::string_view text;
  int error = 0;
};

// The input's lines, as getline splits them ('\n' ends a line; a last line without one counts),
// read in pieces so that memory stays bounded whatever the input holds.
class LineReader {
 public:
  explicit LineReader(ByteSource& source);
  InputLine Next();
  // Starts again from the input's beginning; false when the input cannot be read twice.
  bool Rewind();

 private:
  ByteSource& source_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  std::uint64_t number_ = 0;
  // Inside a line that was too long: its bytes are dropped up to the next line end.
  bool skipping_ = false;
  bool failed_ = false;
  int error_ = 0;
  std::string start_;
};

// The answer to a line that is too long: "the line is longer than N bytes: "START"...".
std::string TooLongMessage(std::string_view start);
// The answer to a read error: "reading standard input: REASON".
std::string ReadErrorMessage(int error);

}  // namespace karu::lab
