// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every text the game shows, in one place, as UTF-8.
namespace karu::text {

inline constexpr const char* kStone = "●";
inline constexpr const char* kNoStone = "";

inline constexpr const char* kCaption = "カルネドラ";

// Message line.
inline constexpr const char* kPrompt = "設定を選択後〔ゲーム開始〕ボタンを押して下さい";
inline constexpr const char* kBlackTurn = "黒の番です";
inline constexpr const char* kWhiteTurn = "白の番です";
inline constexpr const char* kBlackPassedWhiteTurn = "黒はパスにより白の番です";
inline constexpr const char* kWhitePassedBlackTurn = "白はパスにより黒の番です";
inline constexpr const char* kRefused = "そこには置けません";
inline constexpr const char* kBlackWins = "黒の勝利です！";
inline constexpr const char* kWhiteWins = "白の勝利です！";
inline constexpr const char* kDraw = "引き分けです";
inline constexpr const char* kWhitePerfect = "白の完全勝利です！";
inline constexpr const char* kBlackPerfect = "黒の完全勝利です！";

// Item kinds: the entry of the item kind lists, and the message line while the effect acts.
inline constexpr const char* kItemNone = "なし";
inline constexpr const char* kItemCorner = "コーナー";
inline constexpr const char* kItemSquare = "スクウェア";
inline constexpr const char* kItemMulti = "マルチ";
inline constexpr const char* kItemCross = "クロス";
inline constexpr const char* kItemReverse = "リバース";
inline constexpr const char* kItemRandom = "ランダム";
inline constexpr const char* kCornerAttack = "コーナーアタック！";
inline constexpr const char* kSquareAttack = "スクウェアアタック！";
inline constexpr const char* kMultiAttack = "マルチアタック！";
inline constexpr const char* kCrossAttack = "クロスアタック！";
inline constexpr const char* kReverseAttack = "リバースアタック！";

// The entries of the level list.
inline constexpr const char* kLevel1 = "レベル１";
inline constexpr const char* kLevel2 = "レベル２";
inline constexpr const char* kLevel3 = "レベル３";
inline constexpr const char* kLevel4 = "レベル４";
inline constexpr const char* kLevel5 = "レベル５";

// Player name labels.
inline constexpr const char* kNameBlack = "黒";
inline constexpr const char* kNameWhite = "白";
inline constexpr const char* kName1PBlack = "黒：１Ｐ";
inline constexpr const char* kName2PWhite = "白：２Ｐ";
inline constexpr const char* kNameComBlack = "黒：ＣＯＭ";
inline constexpr const char* kName1PWhite = "白：１Ｐ";
inline constexpr const char* kNameComWhite = "白：ＣＯＭ";

// What assistive tools call a square (its row and column, then what stands on it) and a count
// (its side, then the number). Indexed by stone or side code: none, black, white.
inline constexpr const char* kRowSuffix = "行";
inline constexpr const char* kColumnSuffix = "列";
inline constexpr const char* kStoneNames[3] = {"なし", "黒", "白"};
// What assistive tools call the frame of the computer's settings and its level list, which show
// no caption.
inline constexpr const char* kFraComName = "ＣＯＭ設定";
inline constexpr const char* kCboCPUName = "ＣＯＭのレベル";

// Buttons, frames and options.
inline constexpr const char* kCmdStart = "ゲーム開始(&S)";
inline constexpr const char* kCmdRetry = "リトライ(&R)";
inline constexpr const char* kCmdEnd = "ゲーム終了(&E)";
inline constexpr const char* kFraSettei = "設定";
inline constexpr const char* kOptAite[2] = {"1ＰｖｓＣＯＭ", "1Ｐｖｓ2Ｐ"};
inline constexpr const char* kOptCpu[2] = {"ＣＯＭ先攻", "ＣＯＭ後攻"};
inline constexpr const char* kLabel1 = "中：";
inline constexpr const char* kLabel2 = "外１：";
inline constexpr const char* kLabel3 = "外２：";

// Font families the window asks for first.
inline constexpr const char* kFontGothic = "ＭＳ Ｐゴシック";
inline constexpr const char* kFontMincho = "ＭＳ 明朝";

}  // namespace karu::text
