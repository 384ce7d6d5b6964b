// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Input.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "Excerpt.h"

namespace karu::lab {

namespace {
// One read asks for this much at most.
constexpr std::size_t kReadBytes = 65536;
// What a too-long line keeps of its start: a little more than an excerpt shows, so that the
// excerpt never ends inside a character.
constexpr std::size_t kStartBytes = kExcerptBytes + 4;
}  // namespace

// The offset recorded here need not be 0: a regular file handed over at offset 100 rewinds to 100.
// In every other case, a failed fstat or lseek included, start_ stays -1 and Rewind refuses.
FileSource::FileSource(int fd) : fd_(fd) {
  struct stat status {};
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    start_ = lseek(fd, 0, SEEK_CUR);
  }
}

std::ptrdiff_t FileSource::Read(char* buffer, std::size_t size, int& error) {
  for (;;) {
    const ssize_t count = read(fd_, buffer, size);
    if (count >= 0) return count;
    // A signal that interrupts the read before any byte came is no error, so the call is repeated.
    if (errno == EINTR) continue;
    error = errno;
    return -1;
  }
}

bool FileSource::Rewind() { return start_ >= 0 && lseek(fd_, start_, SEEK_SET) == start_; }

std::ptrdiff_t StringSource::Read(char* buffer, std::size_t size, int& /*error*/) {
  const std::size_t count = std::min(size, text_.size() - at_);
  std::memcpy(buffer, text_.data() + at_, count);
  at_ += count;
  return static_cast<std::ptrdiff_t>(count);
}

LineReader::LineReader(ByteSource& source)
    : source_(source), buffer_(kMaxLineBytes + kReadBytes + 1) {}

// The source goes first: when it refuses, the reader keeps its place and can read on. Otherwise
// the buffered bytes are dropped and the line numbers start from 1 again.
bool LineReader::Rewind() {
  if (!source_.Rewind()) return false;
  begin_ = end_ = 0;
  number_ = 0;
  skipping_ = failed_ = false;
  return true;
}

// Each turn first looks for a whole line among the buffered bytes from begin_ to end_ and reads
// more only when there is none, so lines that came before a read error are still returned ahead of
// it.
InputLine LineReader::Next() {
  InputLine line;
  for (;;) {
    if (failed_) {
      line.kind = InputLine::Kind::kReadError;
      line.number = number_;
      line.error = error_;
      return line;
    }
    const auto first = buffer_.begin() + static_cast<std::ptrdiff_t>(begin_);
    const auto last = buffer_.begin() + static_cast<std::ptrdiff_t>(end_);
    const auto newline = std::find(first, last, '\n');
    if (newline != last) {
      begin_ = static_cast<std::size_t>(newline - buffer_.begin()) + 1;
      // This newline ends a line already reported as too long, so what precedes it is dropped
      // without a new number.
      if (skipping_) {
        skipping_ = false;
        continue;
      }
      line.number = ++number_;
      line.text = std::string_view(&*first, static_cast<std::size_t>(newline - first));
      line.kind =
          line.text.size() > kMaxLineBytes ? InputLine::Kind::kTooLong : InputLine::Kind::kLine;
      if (line.kind == InputLine::Kind::kTooLong) {
        start_.assign(line.text.substr(0, kStartBytes));
        line.text = start_;
      }
      return line;
    }
    if (skipping_) {
      begin_ = end_ = 0;
    } else if (end_ - begin_ > kMaxLineBytes) {
      // Reported as soon as it is known, so that a line without an end is answered too.
      start_.assign(&*first, kStartBytes);
      begin_ = end_ = 0;
      skipping_ = true;
      line.kind = InputLine::Kind::kTooLong;
      line.number = ++number_;
      line.text = start_;
      return line;
    } else if (begin_ > 0) {
      // Moving the unfinished line to the front leaves room for a full read: at most 65536 bytes
      // stay, and the buffer of 131073 has 65537 left. The size asked for is thus never 0, and a
      // count of 0 can only mean the end of the input.
      std::copy(first, last, buffer_.begin());
      end_ -= begin_;
      begin_ = 0;
    }
    const std::ptrdiff_t count =
        source_.Read(buffer_.data() + end_, std::min(kReadBytes, buffer_.size() - end_), error_);
    if (count < 0) {
      failed_ = true;
      continue;
    }
    if (count == 0) {
      const bool rest = end_ > begin_ && !skipping_;
      skipping_ = false;
      if (!rest) {
        line.kind = InputLine::Kind::kEnd;
        line.number = number_;
        return line;
      }
      // The last line, without a line end.
      line.kind = InputLine::Kind::kLine;
      line.number = ++number_;
      line.text = std::string_view(buffer_.data() + begin_, end_ - begin_);
      // With begin_ at end_, the next call does not return this line again.
      begin_ = end_;
      return line;
    }
    end_ += static_cast<std::size_t>(count);
  }
}

std::string TooLongMessage(std::string_view start) {
  return "the line is longer than " + std::to_string(kMaxLineBytes) +
         " bytes: " + QuotedStart(start);
}

std::string ReadErrorMessage(int error) {
  return "reading " + std::string(kInputName) + ": " + std::strerror(error);
}

}  // namespace karu::lab
