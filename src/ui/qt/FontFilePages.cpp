// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/FontFilePages.h"

#if defined(__linux__)
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#endif

namespace karu::qt {

#if defined(__linux__)

namespace {

// The first four bytes of a TrueType, OpenType or collection file.
bool StartsAFontFile(const unsigned char* bytes) {
  constexpr std::array<std::array<unsigned char, 4>, 5> kTags{{
      {0x00, 0x01, 0x00, 0x00},
      {'t', 'r', 'u', 'e'},
      {'O', 'T', 'T', 'O'},
      {'t', 't', 'c', 'f'},
      {'t', 'y', 'p', '1'},
  }};
  return std::any_of(kTags.begin(), kTags.end(), [bytes](const std::array<unsigned char, 4>& tag) {
    return std::memcmp(bytes, tag.data(), tag.size()) == 0;
  });
}

// Whether every resident page of [begin, end) is the file's own: none changed by the process,
// none swapped out. False where the system does not tell.
bool HoldsOnlyFilePages(int pagemap, std::uintptr_t begin, std::uintptr_t end,
                        std::uintptr_t page) {
  constexpr std::uint64_t kPresent = std::uint64_t{1} << 63;
  constexpr std::uint64_t kSwapped = std::uint64_t{1} << 62;
  constexpr std::uint64_t kFileOrShared = std::uint64_t{1} << 61;
  std::vector<std::uint64_t> entries(512);
  for (std::uintptr_t at = begin; at < end;) {
    const std::size_t pages = std::min<std::size_t>(entries.size(), (end - at) / page);
    const std::size_t bytes = pages * sizeof(std::uint64_t);
    if (pread(pagemap, entries.data(), bytes,
              static_cast<off_t>(at / page * sizeof(std::uint64_t))) !=
        static_cast<ssize_t>(bytes)) {
      return false;
    }
    for (std::size_t i = 0; i < pages; ++i) {
      const std::uint64_t entry = entries[i];
      if ((entry & kSwapped) != 0) return false;
      if ((entry & kPresent) != 0 && (entry & kFileOrShared) == 0) return false;
    }
    at += pages * page;
  }
  return true;
}

}  // namespace

long ReturnFontFilePages(int files) {
  std::FILE* maps = std::fopen("/proc/self/maps", "re");
  if (maps == nullptr) return 0;
  const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  long returned = 0;
  int found = 0;
  char line[4096];
  while (pagemap >= 0 && found < files && std::fgets(line, sizeof line, maps) != nullptr) {
    // "begin-end perms offset device inode path", in hexadecimal but for the inode.
    char* at = nullptr;
    const auto begin = static_cast<std::uintptr_t>(std::strtoull(line, &at, 16));
    if (*at != '-') continue;
    const auto end = static_cast<std::uintptr_t>(std::strtoull(at + 1, &at, 16));
    // Read-only and private, from the start of a file: its first bytes can be read here.
    if (std::strncmp(at, " r--p ", 6) != 0) continue;
    if (std::strtoull(at + 6, &at, 16) != 0 || *at != ' ') continue;
    // Past the device to the inode, which only a file has.
    at = std::strchr(at + 1, ' ');
    if (at == nullptr || std::strtoull(at + 1, &at, 10) == 0) continue;
    while (*at == ' ') ++at;
    if (*at != '/' || end - begin < 4) continue;
    if (!StartsAFontFile(reinterpret_cast<const unsigned char*>(begin))) continue;
    ++found;
    if (!HoldsOnlyFilePages(pagemap, begin, end, page)) continue;
    // Unchanged pages of a mapping that cannot be written: dropping them loses nothing.
    if (madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED) == 0) {
      returned += static_cast<long>(end - begin);
    }
  }
  if (pagemap >= 0) close(pagemap);
  std::fclose(maps);
  return returned;
}

#else

long ReturnFontFilePages(int /*files*/) { return 0; }

#endif

}  // namespace karu::qt
