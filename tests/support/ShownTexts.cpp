// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ShownTexts.h"

#include "support/BoardRows.h"

namespace karu::test::shown {
namespace {

void NoItems(Form1& form) {
  for (int item = 1; item <= 3; ++item) form.UserSelectCboItem(item, 0);
}

void TwoPlayers(Form1& form) {
  NoItems(form);
  form.UserSelectOptAite(1);
  form.UserClickStart();
}

void WhiteToMove(Form1& form) {
  TwoPlayers(form);
  form.UserClickSquare(35);
}

void Place(Form1& form, const Rows& rows) {
  PlaceRows(form.Board(), rows);
  WriteCountsFromBoard(form.Board());
}

// Item square 1 on 35, of the given kind; black's 35 fires it.
template <int kKind>
void ItemOn35(Form1& form) {
  NoItems(form);
  form.UserSelectCboItem(1, kKind);
  form.UserSelectOptAite(1);
  form.UserClickStart();
  form.Module().intItem[1] = 35;
}

// Black's 14 takes 12 and 13: white's one stone left, 82, has no move; black's 83 takes it.
void WhiteWillPass(Form1& form) {
  TwoPlayers(form);
  Place(form, {"XOO.....", "........", "........", "........", "........", "........", "........",
               "XO......"});
}

// The same with the colours changed, white to move.
void BlackWillPass(Form1& form) {
  WhiteToMove(form);
  Place(form, {"OXX.....", "........", "........", "........", "........", "........", "........",
               "OX......"});
}

// Black's 14 takes white's last stones.
void BlackWillWipeOut(Form1& form) {
  TwoPlayers(form);
  Place(form, {"XOO.....", "........", "........", "........", "........", "........", "........",
               "........"});
}

void WhiteWillWipeOut(Form1& form) {
  WhiteToMove(form);
  Place(form, {"OXX.....", "........", "........", "........", "........", "........", "........",
               "........"});
}

// After the move on 41 every empty square lies in column 4 and neither side can play: the
// mover ends with 24 stones against 32.
void MoverWillLose(Form1& form) {
  TwoPlayers(form);
  Place(form, {"XXX.OOOO", "XXX.OOOO", "XXX.OOOO", ".OX.OOOO", "XXX.OOOO", "XXX.OOOO", "XXX.OOOO",
               "XXX.OOOO"});
}

// The same with the colours changed, white moving: the mover ends with 32 against 24.
void MoverWillWin(Form1& form) {
  WhiteToMove(form);
  Place(form, {"OOO.XXXX", "OOO.XXXX", "OOO.XXXX", ".XO.XXXX", "OOO.XXXX", "OOO.XXXX", "OOO.XXXX",
               "OOO.XXXX"});
}

// Black's 11 takes 12 and fills the board: 32 stones each.
void BoardWillFillEvenly(Form1& form) {
  TwoPlayers(form);
  Place(form, {".OXXXXXX", "XXOOOOOO", "XXXXXXXX", "XXXXXXXX", "XXXXXXOO", "OOOOOOOO", "OOOOOOOO",
               "OOOOOOOO"});
}

}  // namespace

const std::vector<Message>& Messages() {
  static const std::vector<Message> kMessages = {
      {"prompt", "設定を選択後〔ゲーム開始〕ボタンを押して下さい", [](Form1&) {}, 0, false},
      {"black's turn", "黒の番です", TwoPlayers, 0, false},
      {"white's turn", "白の番です", TwoPlayers, 35, false},
      {"refusal", "そこには置けません", TwoPlayers, 11, false},
      {"white passes", "白はパスにより黒の番です", WhiteWillPass, 14, false},
      {"black passes", "黒はパスにより白の番です", BlackWillPass, 14, false},
      {"black wins", "黒の勝利です！", MoverWillWin, 41, false},
      {"white wins", "白の勝利です！", MoverWillLose, 41, false},
      {"draw", "引き分けです", BoardWillFillEvenly, 11, false},
      {"black's perfect win", "黒の完全勝利です！", BlackWillWipeOut, 14, false},
      {"white's perfect win", "白の完全勝利です！", WhiteWillWipeOut, 14, false},
      {"corner item", "コーナーアタック！", ItemOn35<1>, 35, true},
      {"square item", "スクウェアアタック！", ItemOn35<2>, 35, true},
      {"multi item", "マルチアタック！", ItemOn35<3>, 35, true},
      {"cross item", "クロスアタック！", ItemOn35<4>, 35, true},
      {"reverse item", "リバースアタック！", ItemOn35<5>, 35, true},
  };
  return kMessages;
}

}  // namespace karu::test::shown
