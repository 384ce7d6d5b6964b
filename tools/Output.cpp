// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace karu::lab {

namespace {
constexpr std::size_t kBufferBytes = 65536;
// Draws kept in memory before a backlog goes to the temporary file, and the size of one piece
// of it.
constexpr std::size_t kDrawsInMemory = 65536;
constexpr std::size_t kDrawsPerPiece = 8192;

// Writes all of it, as often as write(2) asks; false with errno set on a failure.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t count = write(fd, data, size);
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += count;
    size -= static_cast<std::size_t>(count);
  }
  return true;
}

std::string TempFolder() {
  const char* folder = std::getenv("TMPDIR");
  return folder != nullptr && *folder != '\0' ? folder : P_tmpdir;
}

int OpenUnnamed() {
  const std::string folder = TempFolder();
  const int fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  // EOPNOTSUPP comes from a file system without O_TMPFILE, EISDIR from a kernel that does not know
  // the flag. Any other error goes back to the caller with errno set.
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return fd;
  // A file system without unnamed files: a named one, unlinked at once.
  std::string name = folder + "/karunedora-lab-XXXXXX";
  // mkostemp puts the chosen name in place of the X's, so the string must be writable and unlink
  // sees the real name. The unlinked file lives on until its descriptor is closed.
  const int named = mkostemp(name.data(), O_CLOEXEC);
  if (named >= 0) unlink(name.c_str());
  return named;
}
}  // namespace

FileOutput::FileOutput(int fd) : fd_(fd), buffer_(kBufferBytes) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

// Resetting the pointers first only marks the buffer as empty; its bytes stay in place for
// WriteAll. After an earlier error they are dropped, and error_ keeps the first errno value.
bool FileOutput::Drain() {
  const auto size = static_cast<std::size_t>(pptr() - pbase());
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  if (error_ != 0) return false;
  if (!WriteAll(fd_, buffer_.data(), size)) {
    error_ = errno;
    return false;
  }
  return true;
}

// A successful drain leaves the whole buffer free, so c fits. When c is eof there is no character
// to store, and not_eof turns it into a value that means success.
FileOutput::int_type FileOutput::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int FileOutput::sync() { return Drain() ? 0 : -1; }

TempFile::~TempFile() {
  if (fd_ >= 0) close(fd_);
}

bool TempFile::Write(const char* data, std::size_t size) {
  if (error_ != 0) return false;
  if (fd_ < 0) {
    fd_ = OpenUnnamed();
    if (fd_ < 0) {
      error_ = errno;
      return false;
    }
  }
  // The seek matters after Clear, since ftruncate leaves the file offset where it was: after 65536
  // bytes and a Clear, the next write would otherwise begin at 65536, behind a gap of zeros.
  if (lseek(fd_, static_cast<off_t>(size_), SEEK_SET) < 0 || !WriteAll(fd_, data, size)) {
    error_ = errno;
    return false;
  }
  size_ += size;
  return true;
}

void TempFile::Clear() {
  if (fd_ >= 0 && ftruncate(fd_, 0) != 0 && error_ == 0) error_ = errno;
  size_ = 0;
}

std::ptrdiff_t TempFile::Read(std::uint64_t offset, char* data, std::size_t size) {
  if (error_ != 0) return -1;
  if (offset >= size_) return 0;
  for (;;) {
    const ssize_t count = pread(fd_, data, size, static_cast<off_t>(offset));
    if (count >= 0) return count;
    if (errno != EINTR) break;
  }
  error_ = errno;
  return -1;
}

HeldOutput::HeldOutput() : buffer_(kBufferBytes) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

// The file is made only once the buffer overflows, so short output stays in memory. With no sync
// of its own, this class releases nothing when the stream is flushed. After a failed write the
// pointers stay as they are.
HeldOutput::int_type HeldOutput::overflow(int_type c) {
  if (!file_.Write(pbase(), static_cast<std::size_t>(pptr() - pbase()))) {
    return traits_type::eof();
  }
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

bool HeldOutput::Release(std::ostream& out) {
  std::vector<char> piece(kBufferBytes);
  for (std::uint64_t offset = 0; offset < file_.Size();) {
    const std::ptrdiff_t count = file_.Read(offset, piece.data(), piece.size());
    if (count <= 0) return false;
    out.write(piece.data(), count);
    offset += static_cast<std::uint64_t>(count);
  }
  out.write(pbase(), pptr() - pbase());
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return file_.Error() == 0;
}

bool DrawQueue::Push(double value) {
  // Draws leave in the order front_, file_, back_, so a new one may enter front_ only while
  // nothing waits behind it, or it would overtake older ones. With no Pop in between, draws 1 to
  // 65536 stay in front_, and draw 73728 fills back_ and sends the first piece to the file.
  if (back_.empty() && file_.Size() == 0 && front_.size() < kDrawsInMemory) {
    front_.push_back(value);
    return true;
  }
  back_.push_back(value);
  if (back_.size() < kDrawsPerPiece) return true;
  const bool written =
      file_.Write(reinterpret_cast<const char*>(back_.data()), back_.size() * sizeof(double));
  back_.clear();
  return written;
}

bool DrawQueue::Refill() {
  if (file_.Size() > 0) {
    std::vector<double> piece(kDrawsPerPiece);
    const std::ptrdiff_t count = file_.Read(readOffset_, reinterpret_cast<char*>(piece.data()),
                                            piece.size() * sizeof(double));
    if (count <= 0 || count % static_cast<std::ptrdiff_t>(sizeof(double)) != 0) return false;
    readOffset_ += static_cast<std::uint64_t>(count);
    // Once all pieces are read the file is emptied, so that its space is used again and Push can
    // return to front_ when back_ is empty too.
    if (readOffset_ == file_.Size()) {
      file_.Clear();
      readOffset_ = 0;
    }
    front_.insert(front_.end(), piece.begin(),
                  piece.begin() + count / static_cast<std::ptrdiff_t>(sizeof(double)));
    return true;
  }
  // With nothing left in the file, the draws in back_ are the next oldest.
  front_.insert(front_.end(), back_.begin(), back_.end());
  back_.clear();
  return !front_.empty();
}

bool DrawQueue::Pop(double& value) {
  if (front_.empty() && !Refill()) return false;
  value = front_.front();
  front_.pop_front();
  return true;
}

}  // namespace karu::lab
