// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClickCheck.h"

#include <optional>

#include "Failure.h"
#include "board/Texts.h"
#include "items/ItemKinds.h"

namespace karu::storm {

namespace {

// The board after the item effect of `kind`, from the board after the plain move; for the corner
// effect, whose corner is drawn at random, the board must match one of the four.
bool EffectMatches(int kind, const ClickRecord& record, const Position& plain,
                   const Position& after) {
  using items::ItemKind;
  const int mover = record.turn;
  Position expected = plain;
  switch (items::KindAt(kind).value_or(ItemKind::kNone)) {
    case ItemKind::kCorner: {
      int changed = 0;
      for (int n : kAllSquares) {
        if (after[n] == plain[n]) continue;
        if (!IsCorner(n) || after[n] != StoneOf(AsSide(mover))) return false;
        ++changed;
      }
      return changed <= 1;
    }
    case ItemKind::kSquare:
    case ItemKind::kMulti:
    case ItemKind::kCross: {
      const std::array<bool, 100> area = ItemArea(kind, record.n);
      for (int n : kAllSquares) {
        if (area[n] && expected[n] != Stone::kEmpty) expected.Set(n, StoneOf(AsSide(mover)));
      }
      break;
    }
    case ItemKind::kReverse:
      for (int n : kAllSquares) {
        if (expected[n] != Stone::kEmpty) {
          expected.Set(n, StoneOf(Opponent(SideOf(expected[n]))));
        }
      }
      break;
    case ItemKind::kNone:
    case ItemKind::kRandom:
      break;
    default:
      // A kind added to the table after these has no reference here yet: the invariants that
      // hold for every move still check its click, the board's change goes unchecked.
      return true;
  }
  return after == expected;
}

// The kind that fires on the record's square: 0 when it is no item square or its list shows none.
int FiringKind(const ClickRecord& record) {
  for (int item = 1; item <= 3; ++item) {
    if (record.items[item] != record.n) continue;
    const int listed = record.kinds[item - 1];
    if (listed == items::Index(items::ItemKind::kNone)) return listed;
    if (listed == items::Index(items::ItemKind::kRandom)) {
      const std::optional<items::ItemKind> shown = items::KindAt(record.shownKind);
      if (!shown || !items::EntryOf(*shown).drawn) {
        Fail(check::kEffect, "the random item on " + std::to_string(record.n) + " named no kind");
      }
      return record.shownKind;
    }
    if (record.shownKind != listed) {
      Fail(check::kEffect, "item kind " + std::to_string(listed) + " on " +
                               std::to_string(record.n) + " showed the message of kind " +
                               std::to_string(record.shownKind));
    }
    return listed;
  }
  if (record.shownKind != 0) {
    Fail(check::kEffect, "an item message on " + std::to_string(record.n) + ", no item square");
  }
  return 0;
}

void ExpectMessage(const Form1& form, const std::pair<std::string, Colour>& expected,
                   const char* when) {
  const LiveBoard& board = form.Module().Board();
  if (board.MessageText() != expected.first || board.MessageBackground() != expected.second) {
    Fail(check::kMessage,
         std::string(when) + ": '" + board.MessageText() + "', expected '" + expected.first + "'");
  }
}

}  // namespace

// Must run before the click is handled, because VerifyClick compares the later state with this
// copy. The shown kind stays 0 here and has to be filled in while the click runs.
ClickRecord RecordClick(const Form1& form, std::int16_t n) {
  const Module1& m = form.Module();
  const LiveBoard& board = m.Board();
  ClickRecord record;
  record.n = n;
  record.before = Position::Of(board);
  // The square test comes before the board lookup, so a number that is no square is never used as
  // an index.
  record.processed =
      !form.State().fraSetteiEnabled && IsSquare(n) && record.before[n] == Stone::kEmpty;
  record.turn = m.intTurn;
  record.legal = record.processed && IsLegal(record.before, m.intTurn, n);
  record.pass = m.intPass;
  record.countBlack = board.CountText(kBlack);
  record.countWhite = board.CountText(kWhite);
  record.cand = m.strCand;
  record.message = board.MessageText();
  record.background = board.MessageBackground();
  record.items = m.intItem;
  for (int item = 1; item <= 3; ++item) record.kinds[item - 1] = form.CboItemIndex(item);
  return record;
}

// Sorts the click into ignored, refused or played, and returns early for the first two with an
// outcome whose flags are all false. A failed check is reported through Fail.
ClickOutcome VerifyClick(const ClickRecord& record, const Form1& form) {
  const Module1& m = form.Module();
  const LiveBoard& board = m.Board();
  const Position after = Position::Of(board);
  const std::string where = "click on " + std::to_string(record.n);

  // Candidates and message are left out here because the branches below treat them differently: an
  // ignored click must keep its message, a refused one must keep its candidates but may change the
  // message.
  const bool unchangedState =
      after == record.before && m.intTurn == record.turn && m.intPass == record.pass &&
      board.CountText(kBlack) == record.countBlack && board.CountText(kWhite) == record.countWhite;
  if (!record.processed) {
    if (!unchangedState || board.MessageText() != record.message ||
        board.MessageBackground() != record.background) {
      Fail(check::kIgnored, where + " should change nothing");
    }
    return {};
  }

  if (!record.legal) {
    if (!unchangedState || m.strCand != record.cand) {
      Fail(check::kMove, where + " is refused and should change nothing but the message");
    }
    const bool over = record.pass >= 2 ||
                      CountStones(after, Code(kBlack)) + CountStones(after, Code(kWhite)) >= 64;
    if (over) {
      ExpectMessage(form, ResultMessage(after), "a refused click after the game");
    } else {
      // The refusal replaces the text alone, so the colour recorded before the click is still
      // expected.
      ExpectMessage(form, {text::kRefused, record.background}, "a refused click");
    }
    return {};
  }

  // The plain move is worked out first and the item effect judged against it, so a wrong effect
  // can be told from a wrong move: kind 0 reports the move check, any other kind the effect check.
  const Position plain = Play(record.before, record.turn, record.n);
  const int kind = FiringKind(record);
  if (!EffectMatches(kind, record, plain, after)) {
    Fail(kind == 0 ? check::kMove : check::kEffect,
         where + " (item kind " + std::to_string(kind) + ") by side " +
             std::to_string(record.turn) + " on " + record.before.Rows("/") + " gave " +
             after.Rows("/") + ", the move alone gives " + plain.Rows("/"));
  }

  // The turn is worked out on the board after the item effect, which can open or close moves. If
  // the opponent can move, the turn passes with 0. If only the mover can, the mover keeps it with
  // 1. If neither can, it stays with the mover and the value is 2.
  const int other = Code(Opponent(AsSide(record.turn)));
  int turn = other;
  int pass = 0;
  if (LegalSquares(after, other).empty()) {
    turn = record.turn;
    pass = LegalSquares(after, record.turn).empty() ? 2 : 1;
  }
  if (m.intTurn != turn || m.intPass != pass) {
    Fail(check::kTurn, where + ": side " + std::to_string(m.intTurn) + " to move with intPass " +
                           std::to_string(m.intPass) + ", expected side " + std::to_string(turn) +
                           " with " + std::to_string(pass));
  }
  if (board.CountText(kBlack) != std::to_string(CountStones(after, Code(kBlack))) ||
      board.CountText(kWhite) != std::to_string(CountStones(after, Code(kWhite)))) {
    Fail(check::kRecount, where + ": counts " + board.CountText(kBlack) + " and " +
                              board.CountText(kWhite) + " on " + after.Rows("/"));
  }
  // The lists must belong to the side expected to move next, which after a pass is the mover
  // again.
  if (m.strCand != CandidateLists(after, turn)) {
    Fail(check::kCandidates, where + ": the candidate lists miss the legal squares");
  }
  if (pass == 2) {
    ExpectMessage(form, ResultMessage(after), "the end of the game");
  } else {
    ExpectMessage(form, TurnMessage(turn, pass == 1), "the turn change");
  }
  return {true, pass == 1, pass == 2};
}

}  // namespace karu::storm
