// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "TimeHistogram.h"

namespace karu::lab::test {
namespace {

using std::chrono::nanoseconds;

// Adds the durations one at a time in the given order; the tests use it for whole lists and for
// the parts to be merged.
TimeHistogram Of(const std::vector<std::int64_t>& ns) {
  TimeHistogram histogram;
  for (std::int64_t value : ns) histogram.Add(nanoseconds(value));
  return histogram;
}

// Durations spread evenly over the powers of ten from 10 ns to 10 s, as choices of every level
// together are.
std::vector<std::int64_t> Spread(std::size_t count, std::uint64_t seed) {
  // A seed repeats its list within one standard library, but the distribution's values may differ
  // in another. The tests therefore compute their expectations from the list itself.
  std::mt19937_64 engine(seed);
  std::uniform_real_distribution<double> exponent(1.0, 10.0);
  std::vector<std::int64_t> ns(count);
  // An exponent of 3.5, for example, gives 3162 ns.
  for (std::int64_t& value : ns) value = std::llround(std::pow(10.0, exponent(engine)));
  return ns;
}

// The median as a sorted copy gives it, negative durations counted as 0.
double ExactMedian(std::vector<std::int64_t> ns) {
  // The list is taken by value, so clamping and sorting leave the caller's copy alone. It must not
  // be empty, since the middle element is read.
  for (std::int64_t& value : ns) value = std::max<std::int64_t>(value, 0);
  std::sort(ns.begin(), ns.end());
  const std::size_t middle = ns.size() / 2;
  if (ns.size() % 2 == 1) return static_cast<double>(ns[middle]);
  // For {5, 8} middle is 1, and the result is 13 / 2 = 6.5; adding as doubles keeps the half.
  return (static_cast<double>(ns[middle - 1]) + static_cast<double>(ns[middle])) / 2;
}

TEST(LabTimeHistogram, TheMedianIsWithinItsBucketAndTheMaximumIsExact) {
  constexpr std::int64_t kHour = 3'600'000'000'000;
  struct Case {
    const char* name;
    std::vector<std::int64_t> ns;
  };
  const Case cases[] = {
      {"one duration", {1'234'567}},
      {"two short ones are averaged", {5, 8}},
      {"nanoseconds below 128 are exact", {100, 127, 3, 64, 90}},
      {"around the first split", {127, 128, 129, 255, 256, 257, 300}},
      {"a negative one counts as 0", {-5, 3, 10}},
      {"a longest beyond the buckets stays exact", {40, 41, kHour}},
      {"an odd count over every scale", Spread(10'001, 1)},
      {"an even count over every scale", Spread(10'000, 2)},
      {"one slow choice among fast ones", {60, 61, 59, 60, 60, 62, 4'000'000'000}},
  };
  for (const Case& c : cases) {
    const TimeHistogram histogram = Of(c.ns);
    const double exact = ExactMedian(c.ns);
    EXPECT_EQ(histogram.Count(), c.ns.size()) << c.name;
    EXPECT_EQ(histogram.Max().count(),
              std::max<std::int64_t>(0, *std::max_element(c.ns.begin(), c.ns.end())))
        << c.name;
    // The allowed error is relative. At 1,234,567 ns it is about 4,822 ns, but below 128 ns it is
    // under half a nanosecond, so a neighbouring whole value would fail.
    EXPECT_NEAR(histogram.MedianNanoseconds(), exact, exact / 256) << c.name;
  }
  EXPECT_EQ(Of({5, 8}).MedianNanoseconds(), 6.5);
  // A single duration must come back exactly, which is stricter than the bound in the loop.
  EXPECT_EQ(Of({1'234'567}).MedianNanoseconds(), 1'234'567.0);
}

TEST(LabTimeHistogram, NothingCountedReadsAsZero) {
  const TimeHistogram empty;
  EXPECT_EQ(empty.Count(), 0u);
  EXPECT_EQ(empty.Max().count(), 0);
  EXPECT_EQ(empty.MedianNanoseconds(), 0.0);
}

TEST(LabTimeHistogram, MergedPartsGiveWhatTheWholeGives) {
  const std::vector<std::int64_t> all = Spread(3'001, 3);
  const TimeHistogram whole = Of(all);
  // The threads' parts: uneven, one of them empty, the longest in the last one.
  TimeHistogram merged;
  // Empty parts are merged both into an empty histogram and into a filled one; neither may disturb
  // the count, maximum or median.
  merged.Merge(TimeHistogram{});
  merged.Merge(Of({all.begin(), all.begin() + 1000}));
  merged.Merge(TimeHistogram{});
  merged.Merge(Of({all.begin() + 1000, all.end()}));
  EXPECT_EQ(merged.Count(), whole.Count());
  EXPECT_EQ(merged.Max(), whole.Max());
  // Exact equality is meant here: merging may add no error beyond that of the buckets.
  EXPECT_EQ(merged.MedianNanoseconds(), whole.MedianNanoseconds());

  // The maximum must also carry over when the target has none of its own yet.
  TimeHistogram intoEmpty;
  intoEmpty.Merge(Of({7, 9, 2'000}));
  EXPECT_EQ(intoEmpty.Count(), 3u);
  EXPECT_EQ(intoEmpty.Max().count(), 2'000);
  EXPECT_EQ(intoEmpty.MedianNanoseconds(), 9.0);
}

}  // namespace
}  // namespace karu::lab::test
