// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/qt/FontFilePages.h"

namespace karu::test {
namespace {

const std::size_t kPage = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
const std::size_t kLength = 64 * kPage;

// A file of kLength bytes, each page filled with its own number, removed when done. A font
// file begins with a TrueType tag.
class PatternFile {
 public:
  explicit PatternFile(bool font) {
    const char* tmp = std::getenv("TMPDIR");
    path_ = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/karu-pages-XXXXXX";
    fd_ = mkstemp(path_.data());
    std::vector<unsigned char> page(kPage);
    for (std::size_t i = 0; i < kLength / kPage; ++i) {
      std::fill(page.begin(), page.end(), static_cast<unsigned char>(i));
      if (i == 0 && font) std::copy(kTrueType.begin(), kTrueType.end(), page.begin());
      EXPECT_EQ(write(fd_, page.data(), kPage), static_cast<ssize_t>(kPage));
    }
  }
  ~PatternFile() {
    close(fd_);
    unlink(path_.c_str());
  }
  PatternFile(const PatternFile&) = delete;
  PatternFile& operator=(const PatternFile&) = delete;

  // The whole file, every page read.
  unsigned char* Map(int protection) const {
    void* at = mmap(nullptr, kLength, protection, MAP_PRIVATE, fd_, 0);
    EXPECT_NE(at, MAP_FAILED);
    auto* bytes = static_cast<unsigned char*>(at);
    unsigned sum = 0;
    for (std::size_t i = kPage; i < kLength; i += kPage) sum += bytes[i];
    EXPECT_EQ(sum, 64U * 63U / 2U);
    return bytes;
  }

 private:
  static constexpr std::array<unsigned char, 4> kTrueType{0x00, 0x01, 0x00, 0x00};
  std::string path_;
  int fd_ = -1;
};

// How many of the mapping's pages are resident in the process.
std::size_t ResidentPages(const unsigned char* at) {
  const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  std::vector<std::uint64_t> entries(kLength / kPage);
  const auto bytes = static_cast<ssize_t>(entries.size() * sizeof(std::uint64_t));
  EXPECT_EQ(pread(pagemap, entries.data(), static_cast<std::size_t>(bytes),
                  static_cast<off_t>(reinterpret_cast<std::uintptr_t>(at) / kPage * 8)),
            bytes);
  close(pagemap);
  std::size_t resident = 0;
  for (std::uint64_t entry : entries) resident += (entry >> 63) & 1U;
  return resident;
}

bool ReadsAsTheFile(const unsigned char* at) {
  for (std::size_t i = kPage; i < kLength; i += kPage) {
    if (at[i] != static_cast<unsigned char>(i / kPage)) return false;
  }
  return true;
}

// Every font file mapped is searched for.
constexpr int kAll = 1000;

TEST(FontFilePages, AFontFileMappedReadOnlyGoesBackAndReadsTheSameAfter) {
  const PatternFile file(true);
  unsigned char* font = file.Map(PROT_READ);
  ASSERT_EQ(ResidentPages(font), kLength / kPage);
  EXPECT_GE(qt::ReturnFontFilePages(kAll), static_cast<long>(kLength));
  EXPECT_EQ(ResidentPages(font), 0U);
  EXPECT_TRUE(ReadsAsTheFile(font));
  munmap(font, kLength);
}

TEST(FontFilePages, OtherFilesAndFontFilesTheProcessCanWriteOrHasChangedStay) {
  const PatternFile plain(false);
  const PatternFile font(true);
  unsigned char* other = plain.Map(PROT_READ);
  unsigned char* writable = font.Map(PROT_READ | PROT_WRITE);
  writable[kPage] = 0xAA;
  // Written, then made read-only: its changed page is in no file.
  unsigned char* changed = font.Map(PROT_READ | PROT_WRITE);
  changed[2 * kPage] = 0xBB;
  ASSERT_EQ(mprotect(changed, kLength, PROT_READ), 0);
  qt::ReturnFontFilePages(kAll);
  EXPECT_EQ(ResidentPages(other), kLength / kPage);
  EXPECT_TRUE(ReadsAsTheFile(other));
  EXPECT_EQ(ResidentPages(writable), kLength / kPage);
  EXPECT_EQ(writable[kPage], 0xAA);
  EXPECT_EQ(ResidentPages(changed), kLength / kPage);
  EXPECT_EQ(changed[2 * kPage], 0xBB);
  for (unsigned char* at : {other, writable, changed}) munmap(at, kLength);
}

}  // namespace
}  // namespace karu::test
