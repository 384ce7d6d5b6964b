// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>

#include "com/Levels.h"
#include "items/ItemKinds.h"
#include "support/Game.h"
#include "support/ShownTexts.h"

namespace karu::test {
namespace {

using items::ItemKind;

// A kind shows a message exactly when it has an effect, and ランダム draws only such kinds.
TEST(ItemKinds, AnEffectGoesWithItsMessage) {
  for (const items::ItemKindEntry& entry : items::kItemKinds) {
    SCOPED_TRACE(entry.listText);
    EXPECT_EQ(entry.effect == nullptr, entry.message == nullptr);
    EXPECT_TRUE(!entry.drawn || entry.effect != nullptr);
  }
  EXPECT_EQ(items::EntryOf(ItemKind::kNone).effect, nullptr);
  EXPECT_EQ(items::EntryOf(ItemKind::kRandom).effect, nullptr);
}

// The lists begin with the entries the window has always shown, character by character, in that
// order; a kind or level added later comes after them.
TEST(ItemKinds, TheListsBeginWithTheShownEntries) {
  ASSERT_GE(std::size(items::kItemKinds), std::size(shown::kItemKinds));
  for (std::size_t i = 0; i < std::size(shown::kItemKinds); ++i) {
    EXPECT_EQ(std::string(items::kItemKinds[i].listText), shown::kItemKinds[i]) << i;
  }
  ASSERT_GE(std::size(kLevels), std::size(shown::kLevels));
  for (std::size_t i = 0; i < std::size(shown::kLevels); ++i) {
    EXPECT_EQ(std::string(kLevels[i].listText), shown::kLevels[i]) << i;
  }
}

// "ランダム" on an item square draws truncated(r * n) among the n kinds it may draw, in list
// order: over the draws every such kind fires, and only those.
TEST(ItemKinds, RandomDrawsEveryKindItMay) {
  std::set<std::string> expected;
  for (const items::ItemKindEntry& entry : items::kItemKinds) {
    if (entry.drawn) expected.insert(entry.message);
  }
  std::set<std::string> fired;
  for (int k = 0; k < items::kDrawnCount; ++k) {
    // The middle of the k-th of n equal parts of [0, 1), and the corner effect's own draw.
    Game game({(k + 0.5) / items::kDrawnCount, 0.0});
    game.form.UserSelectCboItem(3, ItemKind::kRandom);
    game.m.intItem = {0, 23, 12, 84};
    game.m.intPos = 84;
    game.m.intTurn = Code(kBlack);
    game.m.items.FireItem();
    EXPECT_EQ(game.board.MessageText(), items::MessageOf(items::DrawnKind(k))) << k;
    fired.insert(game.board.MessageText());
  }
  EXPECT_EQ(fired, expected);
}

}  // namespace
}  // namespace karu::test
