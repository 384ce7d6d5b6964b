// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TimeHistogram.h"

#include <algorithm>
#include <bit>

namespace karu::lab {

namespace {

// Sets accuracy and memory together: one bit more halves a bucket's width and nearly doubles the
// table.
constexpr int kSubBits = 7;
constexpr std::uint64_t kSub = std::uint64_t{1} << kSubBits;
// Durations from 2^40 ns (about 18 minutes) on share the last bucket; the maximum stays exact.
constexpr int kTopBit = 40;
constexpr std::uint64_t kLargest = (std::uint64_t{1} << kTopBit) - 1;
// One row of 128 for the values below 128 and one for each top bit from 7 to 39: 34 * 128 = 4352
// buckets. kLargest falls in the last, 4351.
constexpr std::size_t kBuckets = (kTopBit - kSubBits + 1) * kSub;

// The top bit picks the row and the 7 bits below it the place in it. For 1000 ns top is 9 and
// shift 2; 1000 >> 2 is 250, so the bucket is 3 * 128 + 122 = 506.
std::size_t BucketOf(std::uint64_t ns) {
  ns = std::min(ns, kLargest);
  if (ns < kSub) return static_cast<std::size_t>(ns);
  const int top = static_cast<int>(std::bit_width(ns)) - 1;
  const int shift = top - kSubBits;
  return static_cast<std::size_t>(shift + 1) * kSub +
         static_cast<std::size_t>((ns >> shift) - kSub);
}

// Undoes BucketOf: bucket 506 is in octave 3, 4 ns wide from 1000 to 1003, with its middle at
// 1001.5.
double MiddleOf(std::size_t bucket) {
  if (bucket < kSub) return static_cast<double>(bucket);
  const std::size_t octave = bucket / kSub;
  const std::uint64_t width = std::uint64_t{1} << (octave - 1);
  const std::uint64_t lowest = (kSub + bucket % kSub) * width;
  return static_cast<double>(lowest) + static_cast<double>(width - 1) / 2;
}

}  // namespace

void TimeHistogram::Add(std::chrono::nanoseconds took) {
  const std::int64_t ns = std::max<std::int64_t>(took.count(), 0);
  if (buckets_.empty()) buckets_.assign(kBuckets, 0);
  ++buckets_[BucketOf(static_cast<std::uint64_t>(ns))];
  // Before the first duration min_ is a placeholder 0, which would otherwise stay the minimum for
  // good.
  min_ = count_ == 0 ? ns : std::min(min_, ns);
  max_ = count_ == 0 ? ns : std::max(max_, ns);
  ++count_;
}

void TimeHistogram::Merge(const TimeHistogram& other) {
  // An empty histogram may have no buckets to read, and its 0 minimum must not count.
  if (other.count_ == 0) return;
  if (buckets_.empty()) buckets_.assign(kBuckets, 0);
  for (std::size_t i = 0; i < kBuckets; ++i) buckets_[i] += other.buckets_[i];
  min_ = count_ == 0 ? other.min_ : std::min(min_, other.min_);
  max_ = count_ == 0 ? other.max_ : std::max(max_, other.max_);
  // Comes last, as the two lines above test the old count.
  count_ += other.count_;
}

// Needs at least one duration counted, or buckets_ may be empty; MedianNanoseconds returns early
// for that.
double TimeHistogram::ValueAt(std::uint64_t rank) const {
  std::uint64_t below = 0;
  for (std::size_t i = 0; i < kBuckets; ++i) {
    below += buckets_[i];
    if (rank < below) {
      // A single duration of 1000 ns thus reads as 1000, not 1001.5.
      return std::clamp(MiddleOf(i), static_cast<double>(min_), static_cast<double>(max_));
    }
  }
  return static_cast<double>(max_);
}

double TimeHistogram::MedianNanoseconds() const {
  if (count_ == 0) return 0;
  // Ranks start at 0: five durations use rank 2, four use ranks 1 and 2.
  const std::uint64_t middle = count_ / 2;
  if (count_ % 2 == 1) return ValueAt(middle);
  return (ValueAt(middle - 1) + ValueAt(middle)) / 2;
}

}  // namespace karu::lab
