// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace karu::lab {

// Durations counted in buckets of a fixed number, so that a run of a billion games takes no
// more memory than a run of ten. Below 128 ns every nanosecond has a bucket of its own; above,
// each power of two is split into 128 buckets, so a bucket's middle is within 1/256 (0.4 %) of
// every duration in it. The longest duration is kept exactly.
class TimeHistogram {
 public:
  // A negative duration counts as 0.
  void Add(std::chrono::nanoseconds took);
  void Merge(const TimeHistogram& other);

  std::uint64_t Count() const { return count_; }
  // Both 0 while nothing is counted.
  std::chrono::nanoseconds Max() const { return std::chrono::nanoseconds(max_); }
  // The middle duration, or the mean of the two middle ones for an even count, each read as the
  // middle of its bucket and never outside the shortest and longest durations counted.
  double MedianNanoseconds() const;

 private:
  // The duration with this rank (from 0) in the sorted order, as its bucket's middle.
  double ValueAt(std::uint64_t rank) const;

  // Empty until the first duration arrives: a level that never plays costs nothing.
  std::vector<std::uint64_t> buckets_;
  std::uint64_t count_ = 0;
  std::int64_t min_ = 0;
  std::int64_t max_ = 0;
};

}  // namespace karu::lab
