// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace karu::lab {

// Standard output, or any file descriptor: a buffered stream that remembers why a write failed.
// After a failure nothing more is written and the stream that uses it goes bad.
class FileOutput : public std::streambuf {
 public:
  explicit FileOutput(int fd);
  FileOutput(const FileOutput&) = delete;
  FileOutput& operator=(const FileOutput&) = delete;
  // The errno value of the first failed write, 0 while all went well.
  int Error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool Drain();

  int fd_;
  int error_ = 0;
  std::vector<char> buffer_;
};

// An unnamed file in the temporary folder ($TMPDIR, else the system's), gone when closed: room
// for what must wait, so that memory stays bounded however much waits.
class TempFile {
 public:
  TempFile() = default;
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile();

  // Each returns false, with the errno value in Error(), when the file cannot be made, written
  // or read; the file is made on the first write.
  bool Write(const char* data, std::size_t size);
  // Reads back from `offset`: the count read, 0 past the end, -1 on a failure.
  std::ptrdiff_t Read(std::uint64_t offset, char* data, std::size_t size);
  // Empties the file, to be written again from its start.
  void Clear();
  std::uint64_t Size() const { return size_; }
  int Error() const { return error_; }

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
  int error_ = 0;
};

// Output that is held back until it is known whether it stands: the first bytes in memory, the
// rest in a temporary file.
class HeldOutput : public std::streambuf {
 public:
  HeldOutput();
  // Writes everything held, in order, to `out`, and holds nothing more. False, with the errno
  // value in Error(), when the temporary file failed.
  bool Release(std::ostream& out);
  int Error() const { return file_.Error(); }
  // The bytes held so far, in memory and in the file.
  std::uint64_t Size() const { return file_.Size() + static_cast<std::uint64_t>(pptr() - pbase()); }

 protected:
  int_type overflow(int_type c) override;

 private:
  std::vector<char> buffer_;
  TempFile file_;
};

// A queue of draws: the oldest ones in memory, a long backlog in a temporary file.
class DrawQueue {
 public:
  // False when the temporary file failed (Error() tells why); the value is lost then.
  bool Push(double value);
  // False when the queue is empty or the temporary file failed.
  bool Pop(double& value);
  int Error() const { return file_.Error(); }

 private:
  bool Refill();

  std::deque<double> front_;
  // Values after those in the file, not yet written to it.
  std::vector<double> back_;
  TempFile file_;
  std::uint64_t readOffset_ = 0;
};

}  // namespace karu::lab
