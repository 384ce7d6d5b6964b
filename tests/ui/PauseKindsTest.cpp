// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Input delivered to the headless game during each kind of pause: the computer's opening move,
// its answer to a person's move, and both event phases of an item effect.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "board/Texts.h"
#include "items/ItemKinds.h"
#include "support/BoardRows.h"
#include "support/Fakes.h"
#include "support/PauseCases.h"
#include "ui/Form1.h"

namespace karu::test {
namespace {

// Runs one action in the first processing of events after a given number of blocking waits
// from when it was armed.
class PausePump : public EventPump {
 public:
  void ProcessEvents(std::int64_t) override {
    if (!action_ || sleeps < armedAt_ + waitsBefore_) return;
    auto action = std::move(action_);
    action_ = nullptr;
    action();
  }
  void Sleep(std::int64_t) override { ++sleeps; }
  void Wake() override { ++woken; }

  void Arm(int waitsBefore, std::function<void()> action) {
    armedAt_ = sleeps;
    waitsBefore_ = waitsBefore;
    action_ = std::move(action);
  }
  bool Armed() const { return static_cast<bool>(action_); }

  int sleeps = 0;
  int woken = 0;

 private:
  std::function<void()> action_;
  int armedAt_ = 0;
  int waitsBefore_ = 0;
};

// What the game shows, and whose turn it is.
struct Shown {
  Rows stones;
  std::string black, white, message, blackName, whiteName;
  Colour messageBack;
  Side turn;
  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* out) {
  for (const std::string& row : s.stones) *out << row << ' ';
  *out << s.black << '/' << s.white << ' ' << s.message << ' ' << s.messageBack << ' '
       << s.blackName << '/' << s.whiteName << " turn " << Code(s.turn);
}

struct PauseGame {
  PauseGame() { form.Load(); }

  Shown Read() const {
    return {ReadRows(board),           board.CountText(kBlack),      board.CountText(kWhite),
            board.MessageText(),       form.State().lblNkuro,        form.State().lblNsiro,
            board.MessageBackground(), AsSide(form.Module().intTurn)};
  }

  SeededRandom random{20261220};
  // Every reading passes a whole pause: an event pause processes events once, a blocking one
  // sleeps once.
  FakeClock clock{0, 1000};
  PausePump pump;
  LiveBoard board;
  Form1 form{board, random, clock, pump};
};

// The settings a person chooses for the case.
void ChooseSettings(PauseGame& g, Pause pause) {
  const bool item = pause == Pause::kItemMessage || pause == Pause::kItemApplied;
  for (int n = 1; n <= 3; ++n)
    g.form.UserSelectCboItem(n, item ? items::ItemKind::kReverse : items::ItemKind::kNone);
  // The computer plays black unless it is to answer black's move; items in a two-person game.
  if (pause == Pause::kComputerAnswer) g.form.UserSelectOptCPU(1);
  if (item) g.form.UserSelectOptAite(1);
}

// Starts the game and makes the move whose pause the case is about, with `action` armed to run
// in that pause; returns once the move chain has run to its end.
void PlayIntoThePause(PauseGame& g, const PauseCase& c, std::function<void()> action) {
  if (c.pause == Pause::kOpening) {
    if (action) g.pump.Arm(c.waitsBefore, std::move(action));
    g.form.UserClickStart();
    return;
  }
  g.form.UserClickStart();
  if (c.pause != Pause::kComputerAnswer) g.form.Module().intItem = {0, 35, 35, 35};
  if (action) g.pump.Arm(c.waitsBefore, std::move(action));
  g.form.UserClickSquare(35);
}

// Checks that the game shows the pause the case is about, then acts.
std::function<void()> DuringPause(PauseGame& g, const PauseCase& c, std::function<void()> act) {
  return [&g, &c, act = std::move(act)] {
    const Shown shown = g.Read();
    EXPECT_TRUE(g.form.Module().pauses.InPause()) << c.name;
    EXPECT_EQ(shown.stones, c.stones) << c.name;
    EXPECT_EQ(shown.message, c.message) << c.name;
    EXPECT_EQ(shown.black, c.blackCount) << c.name;
    act();
  };
}

// The squares `side` could play on the rows.
std::vector<std::int16_t> LegalSquares(const Rows& rows, char side) {
  const char other = side == 'X' ? 'O' : 'X';
  const auto at = [&rows](int column, int row) {
    return column < 1 || column > 8 || row < 1 || row > 8 ? '#' : rows[row - 1][column - 1];
  };
  std::vector<std::int16_t> squares;
  for (std::int16_t n : kAllSquares) {
    if (at(n % 10, n / 10) != '.') continue;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        int column = n % 10 + dx;
        int row = n / 10 + dy;
        int passed = 0;
        for (; at(column, row) == other; column += dx, row += dy) ++passed;
        if ((dx != 0 || dy != 0) && passed > 0 && at(column, row) == side) {
          if (squares.empty() || squares.back() != n) squares.push_back(n);
        }
      }
    }
  }
  return squares;
}

int Stones(const Shown& shown) { return std::stoi(shown.black) + std::stoi(shown.white); }

// A person never plays the computer's stone or moves in the middle of an item effect: the move
// runs on as if nobody had clicked.
TEST(PauseKinds, SquareClicksDuringEveryPauseAreDropped) {
  for (const PauseCase& c : kPauses) {
    PauseGame undisturbed;
    ChooseSettings(undisturbed, c.pause);
    PlayIntoThePause(undisturbed, c, nullptr);
    ASSERT_EQ(Stones(undisturbed.Read()), c.stonesAfter) << c.name;

    PauseGame g;
    ChooseSettings(g, c.pause);
    // Every square either side could play.
    PlayIntoThePause(g, c, DuringPause(g, c, [&g] {
                       const Rows shown = ReadRows(g.board);
                       for (char side : {'X', 'O'}) {
                         for (std::int16_t n : LegalSquares(shown, side)) g.form.UserClickSquare(n);
                       }
                     }));
    ASSERT_FALSE(g.pump.Armed()) << c.name << ": the pause was never reached";
    EXPECT_EQ(g.Read(), undisturbed.Read()) << c.name;
    EXPECT_EQ(g.pump.sleeps, undisturbed.pump.sleeps) << c.name;
    EXPECT_FALSE(g.form.Module().pauses.InPause()) << c.name;
  }
}

// A retry resets the window at once and ends the interrupted move: no effect, no turn change and
// no computer stone act on the reset board, and the settings stay as chosen. The next game then
// runs as usual.
TEST(PauseKinds, RetryDuringEveryPauseResetsAtOnceAndNothingOfTheMoveFollows) {
  for (const PauseCase& c : kPauses) {
    PauseGame g;
    ChooseSettings(g, c.pause);
    const Form1Controls chosen = g.form.State();
    int waitsAtRetry = -1;
    // The window as before a game; the turn stays where the interrupted move had it.
    Shown reset = {kOpening,         "2",           "2",      text::kPrompt, text::kNameBlack,
                   text::kNameWhite, kPromptColour, AsSide(0)};
    PlayIntoThePause(g, c, DuringPause(g, c, [&] {
                       reset.turn = AsSide(g.form.Module().intTurn);
                       g.form.UserClickRetry();
                       waitsAtRetry = g.pump.sleeps;
                       EXPECT_EQ(g.Read(), reset) << c.name << ", at once";
                     }));
    ASSERT_FALSE(g.pump.Armed()) << c.name << ": the pause was never reached";
    EXPECT_EQ(g.Read(), reset) << c.name;
    EXPECT_EQ(g.pump.sleeps, waitsAtRetry) << c.name << ": no blocking wait after the retry";
    EXPECT_GE(g.pump.woken, 1) << c.name << ": the pause's wait is ended";
    EXPECT_FALSE(g.form.Module().pauses.InPause()) << c.name;
    const Form1Controls& after = g.form.State();
    EXPECT_TRUE(after.fraSetteiEnabled) << c.name;
    EXPECT_TRUE(after.cmdStartEnabled) << c.name;
    EXPECT_EQ(after.optAite, chosen.optAite) << c.name;
    EXPECT_EQ(after.optCPU, chosen.optCPU) << c.name;
    EXPECT_EQ(after.cboCPU, chosen.cboCPU) << c.name;
    EXPECT_EQ(after.cboItem, chosen.cboItem) << c.name;

    PlayIntoThePause(g, c, nullptr);
    EXPECT_EQ(Stones(g.Read()), c.stonesAfter) << c.name << ", the next game";
  }
}

// The end button and the close box end the program in every state: nothing of the move acts
// after the request, no effect, no turn change, no stone and no further wait.
TEST(PauseKinds, EndAndCloseDuringEveryPauseStopTheMoveThere) {
  for (const PauseCase& c : kPauses) {
    for (bool closeBox : {false, true}) {
      const std::string name = std::string(c.name) + (closeBox ? ", close box" : ", end button");
      PauseGame g;
      ChooseSettings(g, c.pause);
      Shown atRequest;
      int waitsAtRequest = -1;
      PlayIntoThePause(g, c, DuringPause(g, c, [&] {
                         atRequest = g.Read();
                         waitsAtRequest = g.pump.sleeps;
                         if (closeBox) {
                           g.form.UserClose();
                         } else {
                           g.form.UserClickEnd();
                         }
                         EXPECT_TRUE(g.form.IsUnloaded()) << name << ", at once";
                       }));
      ASSERT_FALSE(g.pump.Armed()) << name << ": the pause was never reached";
      EXPECT_TRUE(g.form.IsUnloaded()) << name;
      EXPECT_EQ(g.Read(), atRequest) << name;
      EXPECT_EQ(g.pump.sleeps, waitsAtRequest) << name;
    }
  }
}

}  // namespace
}  // namespace karu::test
