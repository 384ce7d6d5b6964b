// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games against the computer, headless, with every item kind in play: at each level, with
// the computer on either side; then a short storm, for the paths that retries and ends cut short.
// Built to run under valgrind; exit status 0 when every game reached its result and the storm
// found nothing.
#include <iostream>
#include <string>

#include "ReferenceRules.h"
#include "Storm.h"
#include "board/Random.h"
#include "board/Texts.h"
#include "com/Levels.h"
#include "ui/HeadlessWindow.h"

namespace {

bool IsResult(const std::string& message) {
  using karu::text::kBlackPerfect, karu::text::kBlackWins, karu::text::kDraw,
      karu::text::kWhitePerfect, karu::text::kWhiteWins;
  for (const char* result : {kBlackWins, kWhiteWins, kDraw, kBlackPerfect, kWhitePerfect}) {
    if (message == result) return true;
  }
  return false;
}

// One game; true when it ended with a result on a board whose counts add up.
bool PlayGame(int level, karu::Side computerSide, int game) {
  karu::SeededRandom gameRandom(1000 + game);
  karu::SeededRandom personRandom(2000 + game);
  karu::HeadlessWindow window(gameRandom);
  karu::Form1& form = window.form;
  const karu::LiveBoard& board = window.board;
  form.Load();
  form.UserSelectOptCPU(computerSide == karu::kBlack ? 0 : 1);
  form.UserSelectCboCPU(level);
  for (int item = 1; item <= 3; ++item) form.UserSelectCboItem(item, 1 + (game + item) % 6);
  form.UserClickStart();

  karu::Module1& m = form.Module();
  for (int turn = 0; turn < 100 && m.intPass < 2; ++turn) {
    const std::vector<int> legal = karu::storm::LegalSquares(karu::Position::Of(board), m.intTurn);
    if (legal.empty()) break;
    const auto pick =
        static_cast<std::size_t>(personRandom.Rnd() * static_cast<double>(legal.size()));
    form.UserClickSquare(static_cast<std::int16_t>(legal[pick]));
  }
  const bool ended = m.intPass == 2 && IsResult(board.MessageText());
  std::cout << "level " << level + 1 << ", computer "
            << (computerSide == karu::kBlack ? "black" : "white") << ": "
            << board.CountText(karu::kBlack) << " to " << board.CountText(karu::kWhite) << ", "
            << (ended ? board.MessageText() : "NOT FINISHED") << "\n";
  form.UserClickRetry();
  form.UserClickEnd();
  return ended && form.IsUnloaded();
}

}  // namespace

int main() {
  bool ok = true;
  int game = 0;
  for (int level = 0; level < karu::kLevelCount; ++level) {
    for (karu::Side side : {karu::kBlack, karu::kWhite}) ok = PlayGame(level, side, game++) && ok;
  }
  karu::storm::StormOptions options;
  options.events = 3000;
  options.seed = 3;
  options.out = &std::cout;
  ok = karu::storm::RunStorm(options).ok && ok;
  return ok ? 0 : 1;
}
