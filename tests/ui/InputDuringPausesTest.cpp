// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "board/Texts.h"
#include "items/ItemKinds.h"
#include "support/BoardRows.h"
#include "support/Fakes.h"
#include "ui/Form1.h"

namespace karu::test {
namespace {

constexpr int kDirections[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                   {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

// The first square `side` may play on the board as it stands; 0 when none.
std::int16_t FirstLegal(const LiveBoard& board, Side side) {
  const Stone own = side == kBlack ? Stone::kBlack : Stone::kWhite;
  const Stone other = side == kBlack ? Stone::kWhite : Stone::kBlack;
  for (int n : kAllSquares) {
    if (board.HasStone(n)) continue;
    for (const auto& d : kDirections) {
      int c = n % 10 + d[0];
      int r = n / 10 + d[1];
      int passed = 0;
      while (c >= 1 && c <= 8 && r >= 1 && r <= 8 && board.Read(r * 10 + c) == other) {
        c += d[0];
        r += d[1];
        ++passed;
      }
      if (passed > 0 && c >= 1 && c <= 8 && r >= 1 && r <= 8 && board.Read(r * 10 + c) == own) {
        return static_cast<std::int16_t>(n);
      }
    }
  }
  return 0;
}

int Stones(const LiveBoard& board) { return board.ReadCount(kBlack) + board.ReadCount(kWhite); }

// Hands input over as a window system does. A click made while a pause blocks is stamped with
// that moment and arrives only at the next processing of events: a pause's, or the top level's
// once the running handler has returned. The person clicks blind on the square they expect to
// play: one the side to move may play when the click arrives.
class PersonPump : public EventPump {
 public:
  explicit PersonPump(FakeClock& clock) : clock_(clock) {}

  void ProcessEvents(std::int64_t) override {
    Arrive(true);
    while (!duringPause.empty()) {
      auto input = std::move(duringPause.front());
      duringPause.pop_front();
      input();
    }
  }
  void Sleep(std::int64_t) override {
    if (++sleeps == clickInSleep) madeAt_.push_back(clock_.now_);
  }
  // Once no handler runs.
  void AtTopLevel() { Arrive(false); }

  Form1* form = nullptr;
  // The blocking wait, counted from the first, during which the person clicks.
  int clickInSleep = 0;
  std::deque<std::function<void()>> duringPause;
  int sleeps = 0;
  // Where each click made while blocked arrived.
  std::vector<bool> arrivedInPause;

 private:
  void Arrive(bool inPause) {
    for (std::int64_t madeAt : madeAt_) {
      arrivedInPause.push_back(inPause);
      const std::int16_t n = FirstLegal(form->Board(), AsSide(form->Module().intTurn));
      ASSERT_NE(n, 0);
      form->UserClickSquare(n, madeAt);
    }
    madeAt_.clear();
  }
  FakeClock& clock_;
  std::vector<std::int64_t> madeAt_;
};

struct PersonGame {
  PersonGame() {
    pump.form = &form;
    form.Load();
  }

  SeededRandom random{20261220};
  // Every reading passes a whole pause: a 50 ms pause processes events once, a blocking one
  // sleeps once.
  FakeClock clock{0, 1000};
  PersonPump pump{clock};
  LiveBoard board;
  Form1 form{board, random, clock, pump};
};

// A person clicks while the game is blocked: the click arrives after the wait and is dropped,
// by the form's own rule, in the window, the headless flow and the storm alike. The same click
// made once the game has caught up is played.
TEST(InputDuringPauses, AClickMadeWhileAPauseBlocksIsDropped) {
  struct Case {
    const char* name;
    // 0: two persons with an item on 35; 1: the computer plays black; 2: white.
    int computer;
    int clickInSleep;
    bool arrivesInPause;
    int stones;
    const char* message;
  };
  const Case cases[] = {
      {"the computer's opening", 1, 1, false, 5, text::kWhiteTurn},
      {"the computer's answer", 2, 1, false, 6, text::kBlackTurn},
      // The click arrives in the effect's second pause.
      {"an item effect's first wait", 0, 1, true, 6, text::kWhiteTurn},
      {"an item effect's second wait", 0, 2, false, 6, text::kWhiteTurn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PersonGame game;
    Form1& form = game.form;
    if (c.computer > 0) {
      form.UserSelectOptCPU(c.computer - 1);
      for (int item = 1; item <= 3; ++item) form.UserSelectCboItem(item, items::ItemKind::kNone);
    } else {
      form.UserSelectOptAite(1);
      // A corner for the item: a stone more, on a square nobody plays here.
      for (int item = 1; item <= 3; ++item) form.UserSelectCboItem(item, items::ItemKind::kCorner);
    }
    game.pump.clickInSleep = c.clickInSleep;
    form.UserClickStart();
    if (c.computer == 0) form.Module().intItem = {0, 35, 35, 35};
    if (c.computer != 1) form.UserClickSquare(35, game.clock.now_);
    const Rows before = ReadRows(game.board);
    game.pump.AtTopLevel();

    ASSERT_EQ(game.pump.arrivedInPause, std::vector<bool>{c.arrivesInPause});
    EXPECT_EQ(ReadRows(game.board), before);
    EXPECT_EQ(Stones(game.board), c.stones);
    EXPECT_EQ(game.board.MessageText(), c.message);

    const std::int16_t legal = FirstLegal(game.board, AsSide(form.Module().intTurn));
    ASSERT_NE(legal, 0);
    form.UserClickSquare(legal, game.clock.now_);
    EXPECT_TRUE(game.board.HasStone(legal));
  }
}

// Clicks queued one behind the other while the game is idle: a refused click pauses nothing,
// so the legal click behind it, made at the same moment, is played. Against the computer the
// two are made after the chain of its answer has ended, and the same holds.
TEST(InputDuringPauses, ALegalClickQueuedBehindARefusedOneIsPlayed) {
  for (bool computer : {false, true}) {
    SCOPED_TRACE(computer ? "against the computer" : "two persons");
    PersonGame game;
    Form1& form = game.form;
    for (int item = 1; item <= 3; ++item) form.UserSelectCboItem(item, items::ItemKind::kNone);
    if (computer) {
      form.UserSelectOptCPU(1);
    } else {
      form.UserSelectOptAite(1);
    }
    form.UserClickStart();
    if (computer) {
      form.UserClickSquare(35, game.clock.now_);
      ASSERT_EQ(Stones(game.board), 6);
    }
    game.pump.AtTopLevel();
    const std::int16_t legal = FirstLegal(game.board, AsSide(form.Module().intTurn));
    ASSERT_NE(legal, 0);
    const std::int64_t madeAt = game.clock.now_;
    const int stones = Stones(game.board);

    form.UserClickSquare(11, madeAt);
    ASSERT_EQ(game.board.MessageText(), text::kRefused);
    form.UserClickSquare(legal, madeAt);

    EXPECT_TRUE(game.board.HasStone(legal));
    EXPECT_GT(Stones(game.board), stones);
  }
}

// An auto-clicker's backlog: retry and start by turns, all delivered by the one processing call
// of the computer's opening pause. Each start waits for the abandoned pause to return and then
// starts its game from the top level, and the next retry ends that game's opening: handlers nest
// two deep at most, whatever the length of the backlog, and the last click decides what is shown.
TEST(InputDuringPauses, ABacklogOfStartsAndRetriesRunsWithoutNesting) {
  for (int pairs : {1, 3000}) {
    for (bool endsWithRetry : {false, true}) {
      SCOPED_TRACE(std::to_string(pairs) + (endsWithRetry ? " ending in a retry" : ""));
      PersonGame game;
      Form1& form = game.form;
      for (int i = 0; i < pairs; ++i) {
        game.pump.duringPause.push_back([&form] { form.UserClickRetry(); });
        game.pump.duringPause.push_back([&form] { form.UserClickStart(); });
      }
      if (endsWithRetry) game.pump.duringPause.push_back([&form] { form.UserClickRetry(); });
      form.UserClickStart();

      EXPECT_EQ(form.MaxInputDepth(), 2);
      EXPECT_FALSE(form.Module().pauses.InPause());
      // Only the last game's opening got past its pause.
      EXPECT_EQ(game.pump.sleeps, endsWithRetry ? 0 : 1);
      EXPECT_EQ(form.State().fraSetteiEnabled, endsWithRetry);
      const int stones = game.board.ReadCount(kBlack) + game.board.ReadCount(kWhite);
      EXPECT_EQ(stones, endsWithRetry ? 4 : 5);
      EXPECT_EQ(game.board.MessageText(), endsWithRetry ? text::kPrompt : text::kWhiteTurn);
    }
  }
}

// Input other than a square click that arrives while an abandoned pause returns keeps its order:
// a setting chosen after the retry is there when the next start reads it.
TEST(InputDuringPauses, InputAfterARetryInAPauseKeepsItsOrder) {
  PersonGame game;
  Form1& form = game.form;
  game.pump.duringPause.push_back([&form] { form.UserClickRetry(); });
  game.pump.duringPause.push_back([&form] { form.UserSelectOptAite(1); });
  game.pump.duringPause.push_back([&form] { form.UserClickStart(); });
  game.pump.duringPause.push_back([&form] { form.UserClickSquare(35); });
  form.UserClickStart();
  // A two-person game runs, black to move: the square click arrived inside the pause and was
  // dropped; the start ran after the setting.
  EXPECT_TRUE(form.State().optAite[1]);
  EXPECT_FALSE(form.State().fraSetteiEnabled);
  EXPECT_EQ(ReadRows(game.board), (Rows{"........", "........", "........", "...XO...", "...OX...",
                                        "........", "........", "........"}));
  EXPECT_EQ(game.board.MessageText(), text::kBlackTurn);
}

// While the window works off a backlog, input waits, and what a later input makes moot is
// dropped: a flood of starts and retries leaves a short queue and ends as it would have run one
// by one; a square click runs after what waits; the close box ends the program at once.
TEST(InputDuringPauses, HeldInputIsKeptShortAndEndsAsItWouldHaveRun) {
  using Input = std::function<void(Form1&)>;
  const Input start = [](Form1& f) { f.UserClickStart(); };
  const Input retry = [](Form1& f) { f.UserClickRetry(); };
  const Input twoPeople = [](Form1& f) { f.UserSelectOptAite(1); };
  const Input computer = [](Form1& f) { f.UserSelectOptAite(0); };
  const Input square = [](Form1& f) { f.UserClickSquare(35); };
  struct Case {
    const char* what;
    std::vector<Input> before;  // repeated 3000 times
    std::vector<Input> after;
  };
  const Case cases[] = {
      {"a flood of starts and retries", {start, retry}, {}},
      {"a flood ending in a start", {start, retry}, {start}},
      {"settings between the clicks",
       {twoPeople, start, retry, computer, start, retry},
       {twoPeople}},
      {"a square click after the flood", {start, retry}, {twoPeople, start, square}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PersonGame held;
    PersonGame oneByOne;
    held.form.HoldInput(true);
    for (PersonGame* game : {&held, &oneByOne}) {
      for (int i = 0; i < 3000; ++i) {
        for (const Input& input : c.before) input(game->form);
      }
      for (const Input& input : c.after) input(game->form);
    }
    // Nothing ran but what a square click ran before it; then all of it, at once.
    held.form.HoldInput(false);
    EXPECT_LE(held.form.Module().pauses.PausesBegun(), 2U);
    // The computer's opening is drawn at random: the same number of stones of each side.
    EXPECT_EQ(held.board.ReadCount(kBlack), oneByOne.board.ReadCount(kBlack));
    EXPECT_EQ(held.board.ReadCount(kWhite), oneByOne.board.ReadCount(kWhite));
    EXPECT_EQ(held.board.MessageText(), oneByOne.board.MessageText());
    EXPECT_EQ(held.form.State().optAite, oneByOne.form.State().optAite);
    EXPECT_EQ(held.form.State().fraSetteiEnabled, oneByOne.form.State().fraSetteiEnabled);
    EXPECT_EQ(held.form.State().lblNkuro, oneByOne.form.State().lblNkuro);
  }

  PersonGame game;
  game.form.HoldInput(true);
  for (int i = 0; i < 3000; ++i) {
    game.form.UserClickStart();
    game.form.UserClickRetry();
  }
  game.form.UserClose();
  EXPECT_TRUE(game.form.IsUnloaded());
  EXPECT_EQ(game.form.Module().pauses.PausesBegun(), 0U);
}

// Of the choices that wait, one undoes only an earlier choice of the same control: the same item
// list, not another. Each list keeps its own last choice.
TEST(InputDuringPauses, WaitingChoicesAreMergedPerList) {
  using items::ItemKind;
  PersonGame game;
  game.form.HoldInput(true);
  game.form.UserSelectCboItem(1, ItemKind::kCross);
  game.form.UserSelectCboItem(1, ItemKind::kReverse);
  game.form.UserSelectCboItem(2, ItemKind::kCross);
  game.form.UserSelectCboItem(3, ItemKind::kNone);
  game.form.UserSelectCboItem(3, ItemKind::kMulti);
  game.form.UserSelectCboCPU(0);
  game.form.UserSelectCboCPU(4);
  EXPECT_EQ(game.form.State().cboItem, (std::array<int, 3>{1, 2, 3})) << "nothing ran yet";
  game.form.HoldInput(false);
  EXPECT_EQ(game.form.State().cboItem,
            (std::array<int, 3>{items::Index(ItemKind::kReverse), items::Index(ItemKind::kCross),
                                items::Index(ItemKind::kMulti)}));
  EXPECT_EQ(game.form.State().cboCPU, 4);
}

}  // namespace
}  // namespace karu::test
