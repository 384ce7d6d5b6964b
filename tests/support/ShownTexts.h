// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "ui/Form1.h"

// Every text the window can show, written out character by character, and for each message a
// situation that shows it. The tests compare what the window and the headless game really show
// with this table, so that a changed character in any of the game's texts fails a test.
namespace karu::test::shown {

inline constexpr const char* kCaption = "カルネドラ";
inline constexpr const char* kStone = "●";
// The faces the window asks for first.
inline constexpr const char* kFontGothic = "ＭＳ Ｐゴシック";
inline constexpr const char* kFontMincho = "ＭＳ 明朝";

struct ControlText {
  const char* control;
  const char* text;
};

// The controls' captions in a window just loaded, access keys included.
inline constexpr ControlText kCaptions[] = {
    {"cmdStart", "ゲーム開始(&S)"},
    {"cmdRetry", "リトライ(&R)"},
    {"cmdEnd", "ゲーム終了(&E)"},
    {"fraSettei", "設定"},
    {"optAite(0)", "1ＰｖｓＣＯＭ"},
    {"optAite(1)", "1Ｐｖｓ2Ｐ"},
    {"optCPU(0)", "ＣＯＭ先攻"},
    {"optCPU(1)", "ＣＯＭ後攻"},
    {"Label1", "中："},
    {"Label2", "外１："},
    {"Label3", "外２："},
    {"lblNkuro", "黒"},
    {"lblNsiro", "白"},
};

inline constexpr const char* kLevels[] = {"レベル１", "レベル２", "レベル３", "レベル４",
                                          "レベル５"};
inline constexpr const char* kItemKinds[] = {"なし",   "コーナー", "スクウェア", "マルチ",
                                             "クロス", "リバース", "ランダム"};

// The name labels once a game starts, by the opponent option and the computer's side option.
struct StartNames {
  int aite;
  int cpu;
  const char* black;
  const char* white;
};
inline constexpr StartNames kStartNames[] = {{1, 0, "黒：１Ｐ", "白：２Ｐ"},
                                             {1, 1, "黒：１Ｐ", "白：２Ｐ"},
                                             {0, 0, "黒：ＣＯＭ", "白：１Ｐ"},
                                             {0, 1, "黒：１Ｐ", "白：ＣＯＭ"}};

// A message and how a game just loaded comes to show it: set up through the handlers (and the
// board, for a position), then a person's click on the square, if any. An item's message shows
// while its effect pauses; every other one stays on the line when the click is handled.
struct Message {
  const char* name;
  const char* text;
  void (*setUp)(Form1& form);
  std::int16_t square;
  bool duringPause;
};

const std::vector<Message>& Messages();

}  // namespace karu::test::shown
