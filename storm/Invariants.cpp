// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Invariants.h"

#include <algorithm>

#include "Failure.h"
#include "board/Texts.h"
#include "com/Levels.h"
#include "items/ItemKinds.h"

namespace karu::storm {

namespace {

// Compares what the game's window shows with what the rules say it should show, and throws a
// Failure through Fail at the first difference. CheckAlways asks for plausible values alone.
// CheckPreGame compares with fixed opening values, and CheckRunning works the expected counts,
// lists, turn and message out again from the position on the board. The form is read and not
// changed; the one thing written is the GameTrack, where CheckItems keeps the item squares.
// CheckRunning trusts `track.moves`, so the caller has to count a move before asking for the
// check.
std::string Hex(Colour colour) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "0x";
  // Goes from the top four bits down and keeps leading zeros, so 255 becomes 0x0000FF. Bits above
  // the lowest 24 are not printed.
  for (int shift = 20; shift >= 0; shift -= 4) text += kDigits[(colour >> shift) & 0xF];
  return text;
}

// Accepts 0 to 64 without a leading zero: "7" and "64" pass, while "07", "65" and the empty text
// fail. The length and digit tests come first, so std::stoi gets one or two digits and cannot
// throw.
bool IsCountText(const std::string& text) {
  if (text.empty() || text.size() > 2) return false;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  return (text.size() == 1 || text[0] != '0') && std::stoi(text) <= 64;
}

void CheckMessage(const Form1& form, const std::pair<std::string, Colour>& expected,
                  const char* when) {
  const LiveBoard& board = form.Module().Board();
  if (board.MessageText() != expected.first || board.MessageBackground() != expected.second) {
    Fail(check::kMessage, std::string(when) + ": message '" + board.MessageText() + "' on " +
                              Hex(board.MessageBackground()) + ", expected '" + expected.first +
                              "' on " + Hex(expected.second));
  }
}

// The first call in a game stores the squares and tests their places; later calls just compare
// with the stored array. A fresh GameTrack at the next start makes it learn them again.
void CheckItems(const Form1& form, GameTrack& track) {
  const auto& items = form.Module().intItem;
  if (track.itemsKnown) {
    if (items != track.items) Fail(check::kItems, "the item squares moved during a game");
    return;
  }
  track.items = items;
  track.itemsKnown = true;
  // Square 1 lies in the second ring and can't meet an edge square, so 2 and 3 are the one pair
  // that has to be compared.
  if (!OnItemRing(items[1]) || !OnItemEdge(items[2]) || !OnItemEdge(items[3]) ||
      items[2] == items[3]) {
    Fail(check::kItems, "item squares " + std::to_string(items[1]) + ", " +
                            std::to_string(items[2]) + ", " + std::to_string(items[3]));
  }
}

}  // namespace

// After a pass the text names the side that passed, but the background stays the colour of the
// side now to move.
std::pair<std::string, Colour> TurnMessage(int side, bool afterPass) {
  if (side == Code(kWhite)) {
    return {afterPass ? text::kBlackPassedWhiteTurn : text::kWhiteTurn, kWhiteColour};
  }
  return {afterPass ? text::kWhitePassedBlackTurn : text::kBlackTurn, kBlackColour};
}

std::pair<std::string, Colour> ResultMessage(const Position& position) {
  const int black = CountStones(position, Code(kBlack));
  const int white = CountStones(position, Code(kWhite));
  // A side without stones is tested before the totals are compared; otherwise 0 black against 40
  // white would be taken for an ordinary white win.
  if (black == 0) return {text::kWhitePerfect, kWhiteColour};
  if (white == 0) return {text::kBlackPerfect, kBlackColour};
  if (white < black) return {text::kBlackWins, kBlackColour};
  if (white > black) return {text::kWhiteWins, kWhiteColour};
  return {text::kDraw, kPromptColour};
}

int ComputerSide(const Form1& form) {
  const Form1Controls& c = form.State();
  if (!c.optAite[0]) return 0;
  return Code(c.optCPU[0] ? kBlack : kWhite);
}

void CheckAlways(const Form1& form) {
  const Module1& m = form.Module();
  const LiveBoard& board = m.Board();
  for (int n : kAllSquares) {
    const std::string_view caption = board.Caption(n);
    if (caption != text::kStone && caption != text::kNoStone) {
      Fail(check::kCaption,
           "square " + std::to_string(n) + " shows '" + std::string(caption) + "'");
    }
    const Colour colour = board.TextColour(n);
    if (colour != kBlackColour && colour != kWhiteColour) {
      Fail(check::kColour, "square " + std::to_string(n) + " in " + Hex(colour));
    }
  }
  for (Side side : {kBlack, kWhite}) {
    if (!IsCountText(board.CountText(side))) {
      Fail(check::kCountText, "count '" + board.CountText(side) + "'");
    }
  }
  if (m.intPass < 0 || m.intPass > 2) {
    Fail(check::kPassRange, "intPass " + std::to_string(m.intPass));
  }
  if (m.blnTrial) Fail(check::kTrial, "blnTrial is true outside a level's choice");
  if (m.intTurn < 0 || m.intTurn > 2) Fail(check::kTurn, "intTurn " + std::to_string(m.intTurn));

  const Form1Controls& c = form.State();
  if (c.optAite[0] == c.optAite[1] || c.optCPU[0] == c.optCPU[1] || !IsLevelIndex(c.cboCPU) ||
      std::any_of(c.cboItem.begin(), c.cboItem.end(),
                  [](int k) { return !items::IsItemKindIndex(k); })) {
    Fail(check::kSettings, "a setting out of its range");
  }
  if (c.fraComVisible == c.optAite[1]) {
    Fail(check::kSettings, "the computer settings shown for two people, or hidden for one");
  }
}

void CheckPreGame(const Form1& form) {
  const Form1Controls& c = form.State();
  const LiveBoard& board = form.Module().Board();
  if (!c.fraSetteiEnabled || !c.cmdStartEnabled) {
    Fail(check::kPreGame, "settings or start button locked before a game");
  }
  const Position position = Position::Of(board);
  if (position != Position::Opening()) {
    Fail(check::kPreGame, "board before a game: " + position.Rows("/"));
  }
  if (board.CountText(kBlack) != "2" || board.CountText(kWhite) != "2") {
    Fail(check::kPreGame,
         "counts before a game: " + board.CountText(kBlack) + " and " + board.CountText(kWhite));
  }
  if (c.lblNkuro != text::kNameBlack || c.lblNsiro != text::kNameWhite) {
    Fail(check::kPreGame, "names before a game: " + c.lblNkuro + " and " + c.lblNsiro);
  }
  if (board.MessageText() != text::kPrompt || board.MessageBackground() != kPromptColour) {
    Fail(check::kPreGame, "message before a game: '" + board.MessageText() + "' on " +
                              Hex(board.MessageBackground()));
  }
}

// The locked settings are tested first because ComputerSide reads them. A game without moves is
// compared with the fixed opening and returns early, so the recount and the candidate lists are
// checked from the first move on.
void CheckRunning(const Form1& form, GameTrack& track, bool topLevel) {
  const Form1Controls& c = form.State();
  const Module1& m = form.Module();
  const LiveBoard& board = m.Board();
  if (c.fraSetteiEnabled || c.cmdStartEnabled) {
    Fail(check::kSettings, "settings or start button open during a game");
  }
  const int computer = ComputerSide(form);
  const std::pair<std::string, std::string> names =
      computer == 0              ? std::pair{text::kName1PBlack, text::kName2PWhite}
      : computer == Code(kBlack) ? std::pair{text::kNameComBlack, text::kName1PWhite}
                                 : std::pair{text::kName1PBlack, text::kNameComWhite};
  if (c.lblNkuro != names.first || c.lblNsiro != names.second) {
    Fail(check::kNames, "names " + c.lblNkuro + " and " + c.lblNsiro);
  }
  CheckItems(form, track);

  const Position position = Position::Of(board);
  if (track.moves == 0) {
    if (position != Position::Opening() || board.CountText(kBlack) != "2" ||
        board.CountText(kWhite) != "2" || m.intTurn != Code(kBlack) || m.intPass != 0) {
      Fail(check::kMove, "a game without a move: " + position.Rows("/"));
    }
    // A refused click replaces the text, so the turn message can't be expected then; the
    // background must still be that of black, who is to move.
    if (board.MessageText() != text::kRefused) {
      CheckMessage(form, TurnMessage(Code(kBlack), false), "at the start");
    } else if (board.MessageBackground() != kBlackColour) {
      Fail(check::kMessage, "a refusal on the wrong background");
    }
    // A computer playing black moves inside the start handler, so once that has returned the move
    // count can't still be 0.
    if (topLevel && computer == Code(kBlack)) Fail(check::kComputer, "the computer did not open");
    return;
  }

  const int black = CountStones(position, Code(kBlack));
  const int white = CountStones(position, Code(kWhite));
  if (board.CountText(kBlack) != std::to_string(black) ||
      board.CountText(kWhite) != std::to_string(white)) {
    Fail(check::kRecount, "counts " + board.CountText(kBlack) + " and " + board.CountText(kWhite) +
                              " on " + position.Rows("/"));
  }
  if (m.intTurn != Code(kBlack) && m.intTurn != Code(kWhite)) {
    Fail(check::kTurn, "intTurn " + std::to_string(m.intTurn) + " during a game");
  }
  // A list is two-digit numbers run together: 35 and 46, both of class 5, give "3546" in entry 5.
  // The comparison covers entry 0 too, which must stay empty, though the failure text starts at 1.
  const std::array<std::string, 9> lists = CandidateLists(position, m.intTurn);
  if (m.strCand != lists) {
    std::string got;
    for (int k = 1; k <= 8; ++k) got += " " + std::to_string(k) + ":" + m.strCand[k];
    Fail(check::kCandidates, "candidate lists" + got + " for side " + std::to_string(m.intTurn) +
                                 " on " + position.Rows("/"));
  }
  const bool turnCanMove = !LegalSquares(position, m.intTurn).empty();
  const bool otherCanMove = !LegalSquares(position, Code(Opponent(AsSide(m.intTurn)))).empty();
  const bool over = m.intPass == 2;
  // The game must be over exactly when neither side can move, and in a running game the side to
  // move must have a move. If it has none but the other side has, the turn should already have
  // gone over, so intPass 1 fails there through the second half.
  if (over != (!turnCanMove && !otherCanMove) || (!over && !turnCanMove)) {
    Fail(check::kTurn, "intPass " + std::to_string(m.intPass) + " with side " +
                           std::to_string(m.intTurn) + " to move on " + position.Rows("/"));
  }
  if (over) {
    CheckMessage(form, ResultMessage(position), "after the game");
  } else {
    const std::pair<std::string, Colour> turn = TurnMessage(m.intTurn, m.intPass > 0);
    if (board.MessageText() != text::kRefused) {
      CheckMessage(form, turn, "during the game");
    } else if (board.MessageBackground() != turn.second) {
      Fail(check::kMessage, "a refusal on the wrong background");
    }
  }
  // Inside a pause a pending computer move is normal, hence `topLevel`. A finished game is left
  // out because intTurn may still name the computer. With two people `computer` is 0 and matches
  // neither side.
  if (topLevel && !over && computer == m.intTurn) {
    Fail(check::kComputer, "the computer's move is still pending once every handler returned");
  }
}

}  // namespace karu::storm
