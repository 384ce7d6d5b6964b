// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "StormEvent.h"

namespace karu::storm {
namespace {

// Checks the text form of storm events in both directions: a list is written and parsed back to
// equal events, and malformed words make the parser return no list at all.
TEST(EventText, EveryKindReadsBackAsWritten) {
  const std::vector<StormEvent> events = {
      {EventKind::kSquare, 35, 0, -1},    {EventKind::kStart, 0, 0, 0},
      {EventKind::kRetry, 0, 0, 12},      {EventKind::kEnd},
      {EventKind::kClose, 0, 0, 3},       {EventKind::kOptAite, 1},
      {EventKind::kOptCPU, 0, 0, 1},      {EventKind::kCboCPU, 4},
      {EventKind::kCboItem, 2, 6, 7},     {EventKind::kSquare, 44, 0, -1, true},
      {EventKind::kRetry, 0, 0, -1, true}};
  const std::string text = FormatEvents(events);
  // The event {kCboItem, 2, 6, 7} becomes i2=6@7: square, choice, then the last number after @. A
  // last number of -1 writes no @, and a true flag adds ~.
  EXPECT_EQ(text, "q35 s@0 r@12 e x@3 a1 c0@1 l4 i2=6@7 q44~ r~");
  EXPECT_EQ(ParseEvents(text), events);
  EXPECT_EQ(ParseEvents("  q11\n\tr  "),
            (std::vector<StormEvent>{{EventKind::kSquare, 11}, {EventKind::kRetry}}));
}

TEST(EventText, MalformedWordsAreRejected) {
  // These include missing numbers (q, s@, i2=), trailing letters (q3x), an unknown kind (z1) and a
  // doubled mark (q35~~).
  for (const char* text : {"q", "q3x", "z1", "i2", "i=3", "i2=", "s1", "s@", "s@-1", "q35@x", "@2",
                           "q99999", "~", "q~4", "s@2~", "q35~~"}) {
    EXPECT_FALSE(ParseEvents(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace karu::storm
