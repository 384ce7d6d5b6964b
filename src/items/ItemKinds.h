// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <optional>

#include "board/LiveBoard.h"
#include "board/Random.h"
#include "board/Side.h"
#include "board/Texts.h"
#include "items/ItemEffects.h"

namespace karu::items {

// The entries of the item kind lists, by list index: the order of kItemKinds below.
enum class ItemKind : int {
  kNone,
  kCorner,
  kSquare,
  kMulti,
  kCross,
  kReverse,
  kRandom,
};

// What an item does when its square is played; played is the square just taken.
using Effect = void (*)(LiveBoard& board, RandomSource& random, Side side, int played);

struct ItemKindEntry {
  ItemKind kind;
  const char* listText;  // its entry in the item kind lists
  const char* message;   // the message line while the effect acts; nullptr without an effect
  Effect effect;         // nullptr: playing the square does nothing more
  bool drawn;            // whether ランダム may draw it
};

// Every item kind, in list order. ランダム draws one of the kinds marked drawn, each equally
// likely; its own entry has no effect of its own.
inline constexpr std::array kItemKinds = {
    ItemKindEntry{ItemKind::kNone, text::kItemNone, nullptr, nullptr, false},
    ItemKindEntry{ItemKind::kCorner, text::kItemCorner, text::kCornerAttack,
                  [](LiveBoard& board, RandomSource& random, Side side, int /*played*/) {
                    CornerAttack(board, random, side);
                  },
                  true},
    ItemKindEntry{ItemKind::kSquare, text::kItemSquare, text::kSquareAttack,
                  [](LiveBoard& board, RandomSource& /*random*/, Side side, int played) {
                    SquareAttack(board, side, played);
                  },
                  true},
    ItemKindEntry{ItemKind::kMulti, text::kItemMulti, text::kMultiAttack,
                  [](LiveBoard& board, RandomSource& /*random*/, Side side, int played) {
                    MultiAttack(board, side, played);
                  },
                  true},
    ItemKindEntry{ItemKind::kCross, text::kItemCross, text::kCrossAttack,
                  [](LiveBoard& board, RandomSource& /*random*/, Side side, int played) {
                    CrossAttack(board, side, played);
                  },
                  true},
    ItemKindEntry{ItemKind::kReverse, text::kItemReverse, text::kReverseAttack,
                  [](LiveBoard& board, RandomSource& /*random*/, Side /*side*/, int /*played*/) {
                    ReverseAttack(board);
                  },
                  true},
    ItemKindEntry{ItemKind::kRandom, text::kItemRandom, nullptr, nullptr, false},
};

inline constexpr int kItemKindCount = static_cast<int>(kItemKinds.size());
// How many kinds ランダム draws from.
inline constexpr int kDrawnCount = [] {
  int count = 0;
  for (const ItemKindEntry& entry : kItemKinds) count += entry.drawn ? 1 : 0;
  return count;
}();

// The table is indexed by kind, none draws nothing, and ランダム has something to draw: a kind it
// draws shows a message. (That a message goes with an effect is checked by a test: a function
// pointer is no constant expression under the sanitizers.)
constexpr bool TableWellFormed() {
  for (std::size_t i = 0; i < kItemKinds.size(); ++i) {
    const ItemKindEntry& entry = kItemKinds[i];
    if (static_cast<std::size_t>(entry.kind) != i || entry.listText == nullptr) return false;
    if (entry.drawn && entry.message == nullptr) return false;
  }
  return kDrawnCount > 0 && kItemKinds[0].message == nullptr && !kItemKinds[0].drawn;
}
static_assert(TableWellFormed());

constexpr int Index(ItemKind kind) { return static_cast<int>(kind); }
constexpr bool IsItemKindIndex(int index) { return index >= 0 && index < kItemKindCount; }
// The kind of a list index; none for an index no entry has.
constexpr std::optional<ItemKind> KindAt(int index) {
  if (!IsItemKindIndex(index)) return std::nullopt;
  return static_cast<ItemKind>(index);
}
constexpr const ItemKindEntry& EntryOf(ItemKind kind) {
  assert(IsItemKindIndex(Index(kind)));
  return kItemKinds[static_cast<std::size_t>(kind)];
}
constexpr const char* MessageOf(ItemKind kind) { return EntryOf(kind).message; }

// The entries of the item kind lists, in order.
constexpr std::array<const char*, kItemKinds.size()> ListTexts() {
  std::array<const char*, kItemKinds.size()> texts{};
  for (std::size_t i = 0; i < kItemKinds.size(); ++i) texts[i] = kItemKinds[i].listText;
  return texts;
}

// The k-th of the kinds ランダム draws from, in list order.
constexpr ItemKind DrawnKind(int k) {
  assert(k >= 0 && k < kDrawnCount);
  for (const ItemKindEntry& entry : kItemKinds) {
    if (entry.drawn && k-- == 0) return entry.kind;
  }
  return ItemKind::kNone;
}

// The whole part of r * k: for r in [0, 1) each of 0..k-1 is equally likely, and r * k never
// rounds up to k.
inline int Truncated(double r, int k) { return static_cast<int>(r * k); }

// The effect of the kind; a kind without one does nothing.
void ApplyItem(ItemKind kind, LiveBoard& board, RandomSource& random, Side side, int played);

}  // namespace karu::items
